#include "game/sandbox/PresenceStep.h"

#include <utility>

#include "game/sandbox/UndoHistory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ragbox {

PresenceStep::PresenceStep(UndoHistory& history, Kind kind, std::string what,
                           std::vector<Ref<GameObject>> objects)
    : history_(history), kind_(kind), what_(std::move(what)), objects_(std::move(objects)) {}

void PresenceStep::undo() {
    kind_ == Kind::Spawn ? takeOut() : bringBack();
}
void PresenceStep::redo() {
    kind_ == Kind::Spawn ? bringBack() : takeOut();
}

// A spawn forgotten while undone, or a delete forgotten while done, leaves its objects in the
// stash with no step left to bring them back.
void PresenceStep::forget(bool applied) {
    const bool out = kind_ == Kind::Spawn ? !applied : applied;
    if (out) destroyAll();
}

void PresenceStep::takeOut() {
    UndoHistory* history = history_.get();
    if (!history) return;
    for (const Ref<GameObject>& ref : objects_) {
        if (GameObject* object = ref.get()) history->stash(*object);
    }
}

void PresenceStep::bringBack() {
    UndoHistory* history = history_.get();
    if (!history) return;
    for (const Ref<GameObject>& ref : objects_) {
        if (GameObject* object = ref.get()) history->unstash(*object);
    }
}

void PresenceStep::destroyAll() {
    for (const Ref<GameObject>& ref : objects_) {
        if (GameObject* object = ref.get()) object->scene().destroy(*object);
    }
}

}  // namespace ragbox

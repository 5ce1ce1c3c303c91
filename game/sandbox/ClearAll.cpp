#include "game/sandbox/ClearAll.h"

#include <memory>
#include <vector>

#include "game/sandbox/PresenceStep.h"
#include "game/sandbox/Spawnable.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ClearAll::Ask() {
    showQuestion(true);
}
void ClearAll::Cancel() {
    showQuestion(false);
}

void ClearAll::showQuestion(bool shown) {
    require(confirmPanel, "confirmPanel").setActive(shown);
}

// A spawnable thing inside another (a prop a human carries) goes with the outer one.
bool ClearAll::outermostSpawnable(const GameObject& object) {
    if (!object.getComponent<Spawnable>()) return false;
    for (const GameObject* up = object.parent(); up; up = up->parent()) {
        if (up->getComponent<Spawnable>()) return false;
    }
    return true;
}

void ClearAll::Confirm() {
    showQuestion(false);
    std::vector<Ref<GameObject>> cleared;
    for (GameObject* object : scene().objectsInHierarchyOrder()) {
        if (object->activeInHierarchy() && outermostSpawnable(*object))
            cleared.push_back(Ref<GameObject>(*object));
    }
    lastCleared = static_cast<int>(cleared.size());
    UndoHistory* history = UndoHistory::of(engine());
    if (!history) {
        for (const Ref<GameObject>& object : cleared) destroy(*object.get());
        return;
    }
    for (const Ref<GameObject>& object : cleared) history->stash(*object.get());
    history->record(std::make_unique<PresenceStep>(*history, PresenceStep::Kind::Delete,
                                                   "Clear all", std::move(cleared)));
}

void ClearAll::describe(TypeBuilder<ClearAll>& t) {
    t.field("confirmPanel", &ClearAll::confirmPanel)
        .field("lastCleared", &ClearAll::lastCleared)
        .op("Ask", &ClearAll::Ask)
        .op("Confirm", &ClearAll::Confirm)
        .op("Cancel", &ClearAll::Cancel);
}

}  // namespace ragbox

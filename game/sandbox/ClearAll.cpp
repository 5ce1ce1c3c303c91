/*
 * Asks before clearing, then gathers the spawned root objects and either stashes them as one undo
 * step or, with no undo history, destroys them.
 */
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

void ClearAll::Confirm() {
    showQuestion(false);
    // The objects are gathered first and removed afterwards, so the walk over the scene's roots is
    // not disturbed. Inactive roots are passed over and do not count.
    std::vector<Ref<GameObject>> cleared;
    for (GameObject* root : scene().roots()) {
        if (root->activeSelf() && root->getComponent<Spawnable>())
            cleared.push_back(Ref<GameObject>(*root));
    }
    // Counted before the list is moved into the undo step, which leaves it unusable here.
    lastCleared = static_cast<int>(cleared.size());
    UndoHistory* history = UndoHistory::of(engine());
    if (!history) {
        for (const Ref<GameObject>& object : cleared) destroy(*object.get());
        return;
    }
    // Every object is stashed before the step that refers to them is recorded.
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

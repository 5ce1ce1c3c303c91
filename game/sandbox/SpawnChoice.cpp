/*
 * Writes this entry's template into the shared inspector and derives the mark from the inspector's
 * current selection, keeping no chosen flag that could fall out of step.
 */
#include "game/sandbox/SpawnChoice.h"

#include "game/library/spawning/ReportMissing.h"
#include "game/sandbox/Inspector.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SpawnChoice::Choose() {
    reportMissing(*this, [this] {
        require(inspector, "inspector").selectedSpawnObject = spawnObject;
        showMark();
    });
}

void SpawnChoice::onEnable() {
    showMark();
}

// Late, so that a choice made by another entry in this frame's ticks is already shown.
void SpawnChoice::onLateFrame() {
    showMark();
}

void SpawnChoice::showMark() {
    GameObject* mark = chosenMark.get();
    const Inspector* target = inspector.get();
    if (!mark || !target) return;
    // An entry without a template never counts as chosen, even when the inspector has no selection
    // and the two references would compare equal.
    const bool chosen = spawnObject && target->selectedSpawnObject == spawnObject;
    // Runs every late frame, so it switches the mark only on a change.
    if (mark->activeSelf() != chosen) mark->setActive(chosen);
}

void SpawnChoice::describe(TypeBuilder<SpawnChoice>& t) {
    t.field("inspector", &SpawnChoice::inspector)
        .field("spawnObject", &SpawnChoice::spawnObject)
        .field("chosenMark", &SpawnChoice::chosenMark)
        .op("Choose", &SpawnChoice::Choose);
}

}  // namespace ragbox

/*
 * Polls one button every frame and answers a press by spawning at this object's current pose.
 */
#include "game/library/spawning/SpawnOnButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void SpawnOnButton::onFrame() {
    if (!input().getButtonDown(buttonName)) return;
    // Looked up only after the button test, so an unset template stays unnoticed until a press.
    spawn(require(objectToSpawn, "objectToSpawn"), transform().position(), transform().rotation());
}

void SpawnOnButton::describe(TypeBuilder<SpawnOnButton>& t) {
    t.field("objectToSpawn", &SpawnOnButton::objectToSpawn)
        .field("buttonName", &SpawnOnButton::buttonName);
}

}  // namespace ragbox

/*
 * Switches a list of behaviours from the state of a button polled in every frame, with
 * componentsActive remembering that a release still has to be handled.
 */
#include "game/library/interaction/ActivateBehavioursOnButton.h"

#include "game/library/interaction/BehaviourList.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void ActivateBehavioursOnButton::onFrame() {
    if (input().getButton(buttonName)) {
        // Every frame, so that a behaviour switched off by something else comes back.
        setAllEnabled(componentsToActivate, true);
        componentsActive = true;
    } else if (componentsActive) {
        // Reached only in the first frame after a release, so behaviours enabled by something else
        // while the button is up stay enabled, and before the first press the list is left as it
        // was.
        setAllEnabled(componentsToActivate, false);
        componentsActive = false;
    }
}

void ActivateBehavioursOnButton::describe(TypeBuilder<ActivateBehavioursOnButton>& t) {
    t.field("componentsToActivate", &ActivateBehavioursOnButton::componentsToActivate)
        .field("buttonName", &ActivateBehavioursOnButton::buttonName)
        .field("componentsActive", &ActivateBehavioursOnButton::componentsActive);
}

}  // namespace ragbox

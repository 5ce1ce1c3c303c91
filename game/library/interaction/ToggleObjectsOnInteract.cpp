/*
 * Turns one interaction into a single flag flip, then one pass over the list that writes the flag
 * to the objects.
 */
#include "game/library/interaction/ToggleObjectsOnInteract.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ToggleObjectsOnInteract::InteractEvent() {
    activeNow = !activeNow;
    for (const Ref<GameObject>& object : objectsToToggle) {
        // A reference that yields null is skipped, so the objects after it still get the new
        // state.
        if (GameObject* target = object.get()) target->setActive(activeNow);
    }
}

void ToggleObjectsOnInteract::describe(TypeBuilder<ToggleObjectsOnInteract>& t) {
    t.field("objectsToToggle", &ToggleObjectsOnInteract::objectsToToggle)
        .field("activeNow", &ToggleObjectsOnInteract::activeNow)
        .op("InteractEvent", &ToggleObjectsOnInteract::InteractEvent);
}

}  // namespace ragbox

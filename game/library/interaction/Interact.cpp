/*
 * Casts a ray each frame, keeps the result in displayInteract for the GUI, and on a button press
 * messages the object hit. The static calls act on the instance that started last and set its
 * interactDisabled flag, which onFrame reads to suppress both prompt and press. Blocking takes
 * effect at once, while unblocking goes through a delayed call by name.
 */
#include "game/library/interaction/Interact.h"

#include "game/library/interaction/BehaviourList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Gui.h"

namespace ragbox {

void Interact::onStart() {
    Instance = this;
}

void Interact::onFrame() {
    RaycastHit hit;
    bool seen = Physics::raycast(engine(), transform().position(), transform().forward(), hit,
                                 distance, layerMask);
    displayInteract = seen && !interactDisabled;
    // The early return also guards hit.collider, which is used only after the ray struck
    // something.
    if (!displayInteract || !input().getButtonDown(buttonName)) return;
    hit.collider->gameObject().sendMessageUpwards("InteractEvent");
}

void Interact::onGui() {
    if (displayInteract) Gui::label(engine(), "Press Fire1 to Interact");
}

void Interact::DisableControl() {
    Interact* instance = Instance.get();
    if (!instance) return;
    setAllEnabled(instance->controlsToDisableDuringInteract, false);
    instance->interactDisabled = true;
}

void Interact::EnableControl() {
    Interact* instance = Instance.get();
    if (!instance) return;
    setAllEnabled(instance->controlsToDisableDuringInteract, true);
    // The controls are back at once, but the flag stays set until the delay ends: with 0.1 s, a
    // press 0.05 s after this call still does nothing.
    instance->invoke("InteractDisabledFalse", instance->reinteractDelay);
}

void Interact::InteractDisabledFalse() {
    if (Interact* instance = Instance.get()) instance->interactDisabled = false;
}

void Interact::describe(TypeBuilder<Interact>& t) {
    t.field("distance", &Interact::distance)
        .field("layerMask", &Interact::layerMask)
        .field("buttonName", &Interact::buttonName)
        .field("controlsToDisableDuringInteract", &Interact::controlsToDisableDuringInteract)
        .field("reinteractDelay", &Interact::reinteractDelay)
        .field("displayInteract", &Interact::displayInteract)
        .field("interactDisabled", &Interact::interactDisabled)
        .op("InteractDisabledFalse", &Interact::InteractDisabledFalse)
        .op("DisableControl", &Interact::disableControlOperation)
        .op("EnableControl", &Interact::enableControlOperation);
}

}  // namespace ragbox

/*
 * Moves control between the player object and a list of vehicle behaviours. InteractEvent enters
 * and onFrame exits through leave; activeNow tells which side has control, and changed_ stops one
 * press from doing both.
 */
#include "game/library/interaction/SwitchToVehicleOnInteract.h"

#include "game/library/interaction/BehaviourList.h"
#include "game/library/spawning/ReportMissing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SwitchToVehicleOnInteract::onStart() {
    player = scene().findWithTag("Player");
    setAllEnabled(vehicleBehaviours, false);
}

void SwitchToVehicleOnInteract::InteractEvent() {
    if (activeNow || changed_.changedThisFrame(input())) return;
    reportMissing(*this, [this] {
        // Without a player the call ends here, before the state changes or the controls come on.
        GameObject& driver = require(player, "player");
        activeNow = true;
        changed_.mark(input());
        setAllEnabled(vehicleBehaviours, true);
        driver.setActive(false);
    });
}

void SwitchToVehicleOnInteract::onFrame() {
    if (!activeNow || changed_.changedThisFrame(input()) || !input().getButtonDown(escapeKey))
        return;
    leave();
}

void SwitchToVehicleOnInteract::leave() {
    // Resolved first, so a missing exit point ends the call with activeNow still true and a later
    // press can try again.
    Transform& exit = require(exitPoint, "exitPoint");
    activeNow = false;
    changed_.mark(input());
    setAllEnabled(vehicleBehaviours, false);
    // The player object may be gone by now; the vehicle's controls are switched off even then.
    if (GameObject* driver = player.get()) {
        // Placed while still inactive, so the player is already at the exit pose when it becomes
        // active.
        driver->transform().setPositionAndRotation(exit.position(), exit.rotation());
        driver->setActive(true);
    }
}

void SwitchToVehicleOnInteract::describe(TypeBuilder<SwitchToVehicleOnInteract>& t) {
    t.field("vehicleBehaviours", &SwitchToVehicleOnInteract::vehicleBehaviours)
        .field("exitPoint", &SwitchToVehicleOnInteract::exitPoint)
        .field("escapeKey", &SwitchToVehicleOnInteract::escapeKey)
        .field("activeNow", &SwitchToVehicleOnInteract::activeNow)
        .field("player", &SwitchToVehicleOnInteract::player)
        .op("InteractEvent", &SwitchToVehicleOnInteract::InteractEvent);
}

}  // namespace ragbox

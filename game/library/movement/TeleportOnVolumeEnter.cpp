/*
 * Shifts the entering object by the difference between the target's and the portal's positions:
 * with the portal at x 10 and the target at x 50, an object entering at x 9 lands at 49.
 */
#include "game/library/movement/TeleportOnVolumeEnter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace ragbox {

void TeleportOnVolumeEnter::onTriggerEntered(Collider& other) {
    // Looked up on entry, so a missing target shows only when something enters.
    Transform& destination = require(target, "target");
    Transform& entering = other.gameObject().transform();
    entering.setPosition(destination.position() + (entering.position() - transform().position()));
}

void TeleportOnVolumeEnter::describe(TypeBuilder<TeleportOnVolumeEnter>& t) {
    t.field("target", &TeleportOnVolumeEnter::target);
}

}  // namespace ragbox

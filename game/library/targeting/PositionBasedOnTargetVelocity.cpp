/*
 * Extrapolates a body's motion in a straight line, leaving gravity and other forces out.
 */
#include "game/library/targeting/PositionBasedOnTargetVelocity.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void PositionBasedOnTargetVelocity::onPhysicsTick() {
    Rigidbody& body = require(target, "target");
    // A body at the origin moving at (4, 0, 0) with time 0.5 gives (2, 0, 0).
    transform().setPosition(body.position() + body.velocity() * time);
}

void PositionBasedOnTargetVelocity::describe(TypeBuilder<PositionBasedOnTargetVelocity>& t) {
    t.field("target", &PositionBasedOnTargetVelocity::target)
        .field("time", &PositionBasedOnTargetVelocity::time);
}

}  // namespace ragbox

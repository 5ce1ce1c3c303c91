/*
 * Drives a rigid body towards a target with a force in every physics tick. The offset to the
 * target becomes a wanted velocity, and push() derives the force from that and the body's current
 * velocity.
 */
#include "game/library/forces/FollowPositionPhysics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void FollowPositionPhysics::onPhysicsTick() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    // The target is required only after a body is found, so an object without one never reports a
    // missing target.
    Vector3 goal = require(target, "target").position();
    body->addForce(servoForce(transform().position(), body->velocity(), goal), ForceMode::Force);
}

Vector3 FollowPositionPhysics::servoForce(const Vector3& position, const Vector3& velocity,
                                          const Vector3& targetPosition) const {
    return push(wantedVelocity(targetPosition - position), velocity);
}

void FollowPositionPhysics::describe(TypeBuilder<FollowPositionPhysics>& t) {
    PhysicsServo::describe(t);
}

}  // namespace ragbox

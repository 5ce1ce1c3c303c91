#pragma once
// Steers its rigid body towards `target`'s position with a proportional velocity servo in
// every physics tick: the wanted velocity grows with the distance (capped at `maxVel`), and a
// continuous force (capped at `maxForce`) closes the gap to it.
#include "game/library/forces/PhysicsServo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

/// The servo's error is the distance to the target (units), its push a force.
class FollowPositionPhysics : public Behaviour, public PhysicsServo {
public:
    void onPhysicsTick() override;
    static void describe(TypeBuilder<FollowPositionPhysics>& t);

    /// The continuous force that the servo adds for a body at `position` moving at `velocity`.
    Vector3 servoForce(const Vector3& position, const Vector3& velocity,
                       const Vector3& targetPosition) const;
};

}  // namespace ragbox

#pragma once
// Steers its rigid body towards `target`'s position with a proportional velocity servo in
// every physics tick: the wanted velocity grows with the distance (capped at `maxVel`), and a
// continuous force (capped at `maxForce`) closes the gap to it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class FollowPositionPhysics : public Behaviour {
public:
    /// Wanted speed per unit of distance, 1/s.
    float toVel = 2.5f;
    /// Largest wanted speed, units/s.
    float maxVel = 15;
    /// Largest force added per physics tick.
    float maxForce = 40;
    /// Force per unit of velocity error.
    float gain = 5;
    /// Where the body is steered; required.
    Ref<Transform> target;

    void onPhysicsTick() override;
    static void describe(TypeBuilder<FollowPositionPhysics>& t);

    /// The continuous force that the servo adds for a body at `position` moving at `velocity`.
    Vector3 servoForce(const Vector3& position, const Vector3& velocity,
                       const Vector3& targetPosition) const;
};

}  // namespace ragbox

#pragma once
// Turns its rigid body towards `target`'s world rotation with torques in every physics tick.
// The misalignment of the forward and up axes gives a wanted angular velocity (each axis pair
// contributes the arcsine of the length of its cross product, so the correction folds back
// beyond 90 degrees and vanishes at 180); the inertia tensor turns it into a torque, and the
// difference from the current angular velocity, times `gain` and capped at `maxForce`, is
// added as a continuous torque.
//
// Arcsine guard: rounding can make a cross product of two unit axes slightly longer than 1;
// its length is clamped to 1 before the arcsine, so a right-angle misalignment gives exactly
// pi/2 and never NaN.
#include "game/library/forces/PhysicsServo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

/// The servo's error is the misalignment (radians), its push a torque.
class FollowRotationPhysics : public Behaviour, public PhysicsServo {
public:
    /// At the start step, make the body's inertia a unit sphere centred on its origin, so that
    /// every axis answers the torque alike.
    bool forceSphericalTensor = false;

    void onStart() override;
    void onPhysicsTick() override;
    static void describe(TypeBuilder<FollowRotationPhysics>& t);

    /// Adds the torque that turns the body towards `desired` (a world rotation). Also callable
    /// directly to steer towards any rotation.
    void UpdateAngularVelocity(const Quaternion& desired);
    /// The wanted angular velocity (rad/s, world axes) of an object at `current` that should
    /// reach `desired`, before the inertia and damping terms.
    Vector3 desiredAngularVelocity(const Quaternion& current, const Quaternion& desired) const;

private:
    /// The torque for the wanted angular velocity `wanted`, damped and capped.
    Vector3 torqueFor(const Rigidbody& body, const Vector3& wanted) const;
};

}  // namespace ragbox

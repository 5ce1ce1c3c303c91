#pragma once
// The proportional velocity servo that the physics followers share: an error (a distance, or
// a misalignment in radians) asks for a velocity that grows with it up to `maxVel`, and the
// push that closes the gap between what is asked and what the body does grows with that gap,
// times `gain`, up to `maxForce`. The followers differ only in what they measure and push
// (FollowPositionPhysics a force, FollowRotationPhysics a torque).
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

class Transform;

struct PhysicsServo {
    /// Wanted velocity per unit of error, 1/s.
    float toVel = 2.5f;
    /// Largest wanted velocity.
    float maxVel = 15;
    /// Largest push added per physics tick.
    float maxForce = 40;
    /// Push per unit of velocity error.
    float gain = 5;
    /// What is followed; required.
    Ref<Transform> target;

    /// The velocity asked for at `error`, capped at maxVel.
    Vector3 wantedVelocity(const Vector3& error) const;
    /// The push from `actual` towards `demanded`, capped at maxForce.
    Vector3 push(const Vector3& demanded, const Vector3& actual) const;

    /// The servo's fields, in this order, for a follower type `T`.
    template <class T>
    static void describe(TypeBuilder<T>& t) {
        t.field("toVel", static_cast<float T::*>(&PhysicsServo::toVel))
            .field("maxVel", static_cast<float T::*>(&PhysicsServo::maxVel))
            .field("maxForce", static_cast<float T::*>(&PhysicsServo::maxForce))
            .field("gain", static_cast<float T::*>(&PhysicsServo::gain))
            .field("target", static_cast<Ref<Transform> T::*>(&PhysicsServo::target));
    }
};

}  // namespace ragbox

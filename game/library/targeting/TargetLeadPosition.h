#pragma once
// Places this object (a marker) where a projectile fired from the main camera at
// `projectileVelocity` can meet the rigid body `target`, every physics tick. The shooter's
// motion counts through the rigid body on the main camera's object; a camera without one is
// taken as standing still.
//
// With no intercept ahead in time the marker goes to target position − target velocity
// (one second behind the target), the place τ = −1 gives.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class TargetLeadPosition : public Behaviour {
public:
    /// The body being led (required).
    Ref<Rigidbody> target;
    /// Speed of the projectile in units per second.
    float projectileVelocity = 1;

    /// The time τ > 0 at which a projectile of `muzzleSpeed` fired now meets a target at
    /// `delta` moving at `relativeVelocity`, |delta + relativeVelocity·τ| = muzzleSpeed·τ; the
    /// earliest one when there are two. −1 when there is none: no real root, or every root at
    /// or before now (a target faster than the projectile moving away), so the result is
    /// never a time in the past nor an infinite one (equal speeds, moving away).
    static float AimAhead(const Vector3& delta, const Vector3& relativeVelocity, float muzzleSpeed);

    void onPhysicsTick() override;
    static void describe(TypeBuilder<TargetLeadPosition>& t);
};

}  // namespace ragbox

/*
 * Scales an error or a velocity gap and clamps the result's length: with the defaults, errors
 * beyond 6 reach the velocity cap and gaps beyond 8 the push cap.
 */
#include "game/library/forces/PhysicsServo.h"

#include "platform/math/VectorMath.h"

namespace ragbox {

Vector3 PhysicsServo::wantedVelocity(const Vector3& error) const {
    return vec::clampMagnitude(toVel * error, maxVel);
}

Vector3 PhysicsServo::push(const Vector3& demanded, const Vector3& actual) const {
    return vec::clampMagnitude(gain * (demanded - actual), maxForce);
}

}  // namespace ragbox

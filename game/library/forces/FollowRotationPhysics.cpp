/*
 * Steers in every physics tick from the target's rotation to a wanted angular velocity and from
 * that to a torque on the object's own body. desiredAngularVelocity measures the misalignment and
 * torqueFor weighs the result by the body's inertia, while the speed and torque limits come from
 * PhysicsServo. The start step may replace the body's inertia beforehand; since torqueFor reads it
 * afresh on each call, the two share no other state.
 */
#include "game/library/forces/FollowRotationPhysics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

/// The rotation vector that turns `from` onto `to` for angles up to 90 degrees: the cross
/// product's direction times the arcsine of its (clamped) length.
Vector3 axisCorrection(const Vector3& from, const Vector3& to) {
    Vector3 c = glm::cross(from, to);
    float angle = std::asin(std::min(glm::length(c), 1.0f));
    // Vectors 30 degrees apart give a length of 0.5 and an angle of 0.524 rad; 150 degrees apart
    // gives the same 0.524.
    return vec::normalized(c) * angle;
}

/// The engine's approximate vector inequality with zero.
bool nonZero(const Vector3& v) {
    // This compares the squared length, so the threshold is a length of 1e-5.
    return glm::dot(v, v) >= 1e-10f;
}

}  // namespace

void FollowRotationPhysics::onStart() {
    if (!forceSphericalTensor) return;
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    // With no tensor rotation and a tensor of ones, the inertia scaling in torqueFor returns the
    // wanted velocity unchanged.
    body->setInertiaTensorRotation(kIdentityRotation);
    body->setInertiaTensor(Vector3(1));
    body->setCenterOfMass(Vector3(0));
}

void FollowRotationPhysics::onPhysicsTick() {
    Quaternion desired = require(target, "target").rotation();
    UpdateAngularVelocity(desired);
}

void FollowRotationPhysics::UpdateAngularVelocity(const Quaternion& desired) {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    Vector3 wanted = desiredAngularVelocity(transform().rotation(), desired);
    Vector3 torque = torqueFor(*body, wanted);
    if (nonZero(torque)) body->addTorque(torque, ForceMode::Force);
}

Vector3 FollowRotationPhysics::desiredAngularVelocity(const Quaternion& current,
                                                      const Quaternion& desired) const {
    // A turn about one of the two axes shows only in the other pair, while a pitch moves both and
    // counts twice: 30 degrees of yaw give 0.524 rad, 30 degrees of pitch 1.047 rad.
    Vector3 w = axisCorrection(current * axis::forward, desired * axis::forward) +
                axisCorrection(current * axis::up, desired * axis::up);
    return wantedVelocity(w);
}

Vector3 FollowRotationPhysics::torqueFor(const Rigidbody& body, const Vector3& wanted) const {
    // The tensor holds moments about the body's principal axes, so the velocity is rotated into
    // that frame, scaled per axis and rotated back to world axes.
    Quaternion frame = transform().rotation() * body.inertiaTensorRotation();
    Vector3 inPrincipalAxes = rotation::inverse(frame) * wanted;
    Vector3 torque = frame * (body.inertiaTensor() * inPrincipalAxes);
    return push(torque, body.angularVelocity());
}

void FollowRotationPhysics::describe(TypeBuilder<FollowRotationPhysics>& t) {
    PhysicsServo::describe(t);
    t.field("forceSphericalTensor", &FollowRotationPhysics::forceSphericalTensor);
}

}  // namespace ragbox

/*
 * The hinge is a six-degree Bullet constraint with every axis locked except rotation about its
 * frame's X. Setters clean and store the settings, then call settingsChanged, which runs configure
 * on a live constraint; a constraint built later gets the same stored values. Bullet's angle runs
 * opposite to the joint's, so configure negates angles and speeds going in and angle negates on
 * the way out.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BulletConvert.h"

namespace ragbox {
namespace {

// Needed before the clamping in setSpring, because std::max(NaN, 0.0f) returns NaN.
bool finiteSpring(const JointSpring& s) {
    return std::isfinite(s.spring) && std::isfinite(s.damper) && std::isfinite(s.targetPosition);
}

}  // namespace

void HingeJoint::describe(TypeBuilder<HingeJoint>& t) {
    t.property("useLimits", &HingeJoint::useLimits, &HingeJoint::setUseLimits)
        .property("limits", &HingeJoint::limits, &HingeJoint::setLimits)
        .property("useSpring", &HingeJoint::useSpring, &HingeJoint::setUseSpring)
        .property("spring", &HingeJoint::spring, &HingeJoint::setSpring)
        .property("useMotor", &HingeJoint::useMotor, &HingeJoint::setUseMotor)
        .property("motor", &HingeJoint::motor, &HingeJoint::setMotor);
}

void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    settingsChanged();
}

void HingeJoint::setLimits(const JointLimits& limits) {
    // Limits may come in either order: min 90 and max -30 are stored as -30 to 90. Values outside
    // the half turn are cut, so -200 becomes -180.
    limits_.min = std::clamp(std::min(limits.min, limits.max), -180.0f, 180.0f);
    limits_.max = std::clamp(std::max(limits.min, limits.max), -180.0f, 180.0f);
    limits_.bounciness = std::clamp(limits.bounciness, 0.0f, 1.0f);
    settingsChanged();
}

void HingeJoint::setUseSpring(bool use) {
    useSpring_ = use;
    settingsChanged();
}

void HingeJoint::setSpring(const JointSpring& spring) {
    if (!finiteSpring(spring)) {
        log().error("'" + gameObject().path() + "': refused a non-finite hinge spring");
        return;
    }
    spring_ = JointSpring{std::max(spring.spring, 0.0f), std::max(spring.damper, 0.0f),
                          spring.targetPosition};
    settingsChanged();
}

void HingeJoint::setUseMotor(bool use) {
    useMotor_ = use;
    settingsChanged();
}

void HingeJoint::setMotor(const JointMotor& motor) {
    motor_ = motor;
    // A negative force becomes 0; the direction comes from the sign of targetVelocity.
    motor_.force = std::max(motor.force, 0.0f);
    settingsChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& connected,
                                                              const btTransform& connectedFrame,
                                                              btRigidBody& own,
                                                              const btTransform& ownFrame) {
    // The connected body is Bullet's body A and this one is body B. configure, angle and velocity
    // rely on that order and on this exact constraint type.
    auto hinge = std::make_unique<btGeneric6DofSpring2Constraint>(connected, own, connectedFrame,
                                                                  ownFrame, RO_XYZ);
    // Equal lower and upper limits lock an axis, so the two frame origins are held together.
    hinge->setLinearLowerLimit(btVector3(0, 0, 0));
    hinge->setLinearUpperLimit(btVector3(0, 0, 0));
    return hinge;
}

void HingeJoint::configure(btTypedConstraint& constraint) {
    auto& hinge = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    // Bullet measures the connected frame against this body's, the opposite of the angle
    // this joint reports, so limits and targets change sign on the way in. Lower above upper
    // leaves an axis free in Bullet's six-degree joint.
    btVector3 lower(useLimits_ ? -glm::radians(limits_.max) : 1.0f, 0, 0);
    // Negating also swaps the ends: limits of -30 to 90 give a lower of -90 and an upper of 30
    // degrees, which keeps lower below upper.
    btVector3 upper(useLimits_ ? -glm::radians(limits_.min) : -1.0f, 0, 0);
    // Y and Z are 0 in both vectors, which locks them and leaves X as the only turning axis.
    hinge.setAngularLowerLimit(lower);
    hinge.setAngularUpperLimit(upper);
    // Index 3 is rotation about X, after the three linear axes 0 to 2. The switches are written
    // even when off, so that a live constraint drops a spring or motor that was turned off.
    hinge.setBounce(3, limits_.bounciness);
    hinge.enableSpring(3, useSpring_);
    hinge.setStiffness(3, spring_.spring);
    hinge.setDamping(3, spring_.damper);
    hinge.setEquilibriumPoint(3, -glm::radians(spring_.targetPosition));
    hinge.enableMotor(3, useMotor_);
    hinge.setTargetVelocity(3, -glm::radians(motor_.targetVelocity));
    hinge.setMaxMotorForce(3, motor_.force);
}

float HingeJoint::angle() const {
    auto* hinge = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
    if (!hinge) return 0;
    // Refreshes the cached frames and angles from the bodies' current poses; without it the result
    // could date from the last solve.
    hinge->calculateTransforms();
    return -glm::degrees(hinge->getAngle(0));
}

float HingeJoint::velocity() const {
    auto* hinge = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
    if (!hinge) return 0;
    hinge->calculateTransforms();
    // Column 0 of this body's joint frame is the hinge axis in world space.
    btVector3 axis = hinge->getCalculatedTransformB().getBasis().getColumn(0);
    btVector3 relative =
        hinge->getRigidBodyB().getAngularVelocity() - hinge->getRigidBodyA().getAngularVelocity();
    // No sign change here, because the difference is already this body's spin minus the connected
    // one's.
    return glm::degrees(relative.dot(axis));
}

}  // namespace ragbox

/*
 * Maps a twist range and two swing limits onto Bullet's cone-twist constraint. Bullet's twist
 * limit is symmetric about the frames' zero, so an uneven range is split: connectedTwistDegrees
 * supplies its middle and configure its half width. Setters that can shift that middle or an axis
 * therefore report framesChanged, while the swing setters need only settingsChanged.
 */
#include "platform/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"

namespace ragbox {
namespace {

float clampDegrees(float degrees, float lo, float hi) {
    return std::clamp(degrees, lo, hi);
}

}  // namespace

void CharacterJoint::describe(TypeBuilder<CharacterJoint>& t) {
    t.property("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::setSwingAxis)
        .property("lowTwistLimit", &CharacterJoint::lowTwistLimit,
                  &CharacterJoint::setLowTwistLimit)
        .property("highTwistLimit", &CharacterJoint::highTwistLimit,
                  &CharacterJoint::setHighTwistLimit)
        .property("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::setSwing1Limit)
        .property("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::setSwing2Limit);
}

void CharacterJoint::setSwingAxis(const Vector3& axis) {
    // A zero axis gives no direction to build a frame from, so anything shorter than 1e-6 is
    // refused and the previous axis stays. Accepted axes are stored as given, not normalized.
    if (!vec::isFinite(axis) || glm::length(axis) < 1e-6f) {
        log().error("'" + gameObject().path() + "': refused a zero or non-finite swing axis");
        return;
    }
    swingAxis_ = axis;
    framesChanged();
}

void CharacterJoint::setLowTwistLimit(const SoftJointLimit& limit) {
    lowTwist_ = limit;
    // Only the angle is clamped; the limit's other fields are kept as passed.
    lowTwist_.limit = clampDegrees(limit.limit, -180, 180);
    framesChanged();
}

void CharacterJoint::setHighTwistLimit(const SoftJointLimit& limit) {
    highTwist_ = limit;
    highTwist_.limit = clampDegrees(limit.limit, -180, 180);
    framesChanged();
}

void CharacterJoint::setSwing1Limit(const SoftJointLimit& limit) {
    swing1_ = limit;
    swing1_.limit = clampDegrees(limit.limit, 0, 180);
    settingsChanged();
}

void CharacterJoint::setSwing2Limit(const SoftJointLimit& limit) {
    swing2_ = limit;
    swing2_.limit = clampDegrees(limit.limit, 0, 180);
    settingsChanged();
}

// Middle of the twist range: the defaults -20 and 70 give (-20 + 70) / 2 = 25. Limits set in the
// wrong order yield the same middle.
float CharacterJoint::connectedTwistDegrees() const {
    float lo = std::min(lowTwist_.limit, highTwist_.limit);
    float hi = std::max(lowTwist_.limit, highTwist_.limit);
    return (lo + hi) * 0.5f;
}

std::unique_ptr<btTypedConstraint> CharacterJoint::makeConstraint(btRigidBody& connected,
                                                                  const btTransform& connectedFrame,
                                                                  btRigidBody& own,
                                                                  const btTransform& ownFrame) {
    return std::make_unique<btConeTwistConstraint>(connected, own, connectedFrame, ownFrame);
}

void CharacterJoint::configure(btTypedConstraint& constraint) {
    auto& cone = static_cast<btConeTwistConstraint&>(constraint);
    // Half the range, since Bullet applies it to both sides of zero: |70 - (-20)| / 2 = 45, which
    // around the middle of 25 restores -20 to 70.
    float twistSpan = std::abs(highTwist_.limit - lowTwist_.limit) * 0.5f;
    // Bullet's first swing span turns about the frame's z axis and the second about y; the
    // frame's y axis is swingAxis, about which swing1 turns.
    cone.setLimit(glm::radians(swing2_.limit), glm::radians(swing1_.limit),
                  glm::radians(twistSpan));
}

}  // namespace ragbox

/*
 * Turns one Euler angle of a bone into the target of a hinge's spring, once per frame tick. The
 * tick picks the axis, reads the bone and the hinge's current limits, and lets a static function
 * that touches no state work out the angle.
 */
#include "game/bodies/HingeJointTarget.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/HingeJoint.h"

namespace ragbox {

void HingeJointTarget::onFrame() {
    HingeJoint* joint = hj.get();
    int axisIndex = chosenAxis();
    // Checked before the bone is required, so a hinge or axis left unset never demands a target.
    if (!joint || axisIndex < 0) return;
    JointSpring spring = joint->spring();
    float bone = require(target, "target").localEulerAngles()[axisIndex];
    JointLimits limits = joint->limits();
    float angle = targetAngle(bone, invert, limits.min, limits.max);
    // Stiffness and damping go back unchanged; only the target angle is replaced.
    joint->setSpring(JointSpring{spring.spring, spring.damper, angle});
}

float HingeJointTarget::targetAngle(float boneDegrees, bool invert, float lowerLimit,
                                    float upperLimit) {
    // A bone at 350 becomes -10, or 10 when inverted; with limits of -45 and 45 both lie within
    // -40 to 40 and pass unchanged.
    float angle = boneDegrees > 180 ? boneDegrees - 360 : boneDegrees;  // into (-180, 180]
    if (invert) angle = -angle;
    // Tested lower bound first, so limits closer together than the two margins still give a
    // defined answer (std::clamp would not).
    float lowest = lowerLimit + kLimitMargin, highest = upperLimit - kLimitMargin;
    // Limits of 0 and 6 give lowest 5 and highest 1, so an angle of 3 returns 5.
    if (angle < lowest) return lowest;
    return angle > highest ? highest : angle;
}

int HingeJointTarget::chosenAxis() const {
    if (x) return 0;
    if (y) return 1;
    if (z) return 2;
    return -1;
}

void HingeJointTarget::describe(TypeBuilder<HingeJointTarget>& t) {
    t.field("hj", &HingeJointTarget::hj)
        .field("target", &HingeJointTarget::target)
        .field("x", &HingeJointTarget::x)
        .field("y", &HingeJointTarget::y)
        .field("z", &HingeJointTarget::z)
        .field("invert", &HingeJointTarget::invert);
}

}  // namespace ragbox

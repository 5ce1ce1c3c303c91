#pragma once
// Lets a physics hinge chase the angle of an animated bone: in every frame tick the hinge's
// spring target becomes the bone's local angle on one axis, kept 5 degrees inside the hinge's
// limits.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class HingeJoint;

class HingeJointTarget : public Behaviour {
public:
    /// How far inside its limits the hinge is driven, in degrees.
    static constexpr float kLimitMargin = 5;

    /// The joint to drive; when unset the behaviour does nothing.
    Ref<HingeJoint> hj;
    /// The bone whose angle is followed; required once hj and an axis are set.
    Ref<Transform> target;
    /// The axis of target to follow; the first one set in the order x, y, z wins.
    bool x = false;
    bool y = false;
    bool z = false;
    /// Follow the negated angle.
    bool invert = false;

    void onFrame() override;
    static void describe(TypeBuilder<HingeJointTarget>& t);

    /// The spring target for a bone angle in [0, 360) and the hinge's limits, in degrees.
    static float targetAngle(float boneDegrees, bool invert, float lowerLimit, float upperLimit);

private:
    /// Index of the followed axis (0, 1, 2), or -1 when none is set.
    int chosenAxis() const;
};

}  // namespace ragbox

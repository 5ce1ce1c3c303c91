#pragma once
// Turns its rigid body in zero gravity from two input axes: in every physics tick the
// horizontal axis yaws it about its own up axis and the vertical axis pitches it (a positive
// value lifts the nose), each with a torque of `force` per unit of deflection.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class ZeroGRotation : public Behaviour {
public:
    /// Axis that pitches about the object's right axis.
    std::string verticalAxisName = "Mouse Y";
    /// Axis that yaws about the object's up axis.
    std::string horizontalAxisName = "Mouse X";
    /// Torque per unit of axis deflection.
    float force = 10;
    /// How the torques act on the body.
    ForceMode forceMode = ForceMode::Force;

    void onPhysicsTick() override;
    static void describe(TypeBuilder<ZeroGRotation>& t);
};

}  // namespace ragbox

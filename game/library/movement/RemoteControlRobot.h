#pragma once
// Drives like a tank from the two stick axes: "Vertical" moves along the own forward axis
// (backwards when negative), then "Horizontal" turns about the own up axis.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RemoteControlRobot : public Behaviour {
public:
    /// Units per second at full "Vertical" deflection.
    float speed = 5;
    /// Degrees per second at full "Horizontal" deflection.
    float rotationSpeed = 60;

    void onFrame() override;
    static void describe(TypeBuilder<RemoteControlRobot>& t);
};

}  // namespace ragbox

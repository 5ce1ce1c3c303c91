#pragma once
// Flies its rigid body in zero gravity from two input axes: in every physics tick the stick's
// direction, in the object's own horizontal plane, times `force` is added to the body. Only
// the direction counts: any deflection gives the full force, none gives no force.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class ZeroGMovement : public Behaviour {
public:
    /// Axis that drives along the object's forward axis.
    std::string forwardAxisName = "Vertical";
    /// Axis that drives along the object's right axis.
    std::string horizontalAxisName = "Horizontal";
    /// Size of the push for any deflection.
    float force = 10;
    /// How the push acts on the body.
    ForceMode forceMode = ForceMode::Force;

    void onPhysicsTick() override;
    static void describe(TypeBuilder<ZeroGMovement>& t);
};

}  // namespace ragbox

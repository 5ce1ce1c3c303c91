#pragma once
// Walks on the world's ground plane from two input axes: `horizontalAxis` along world X,
// `verticalAxis` along world Z, whatever way the object faces. Only the stick's direction
// counts: any deflection, however small, moves at the full `speed`; a stick at rest stays.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveOnAxisInput : public Behaviour {
public:
    /// Axis that moves along world X.
    std::string horizontalAxis = "Horizontal";
    /// Axis that moves along world Z.
    std::string verticalAxis = "Vertical";
    /// Units per second for any deflection.
    float speed = 1;

    void onFrame() override;
    static void describe(TypeBuilder<MoveOnAxisInput>& t);
};

}  // namespace ragbox

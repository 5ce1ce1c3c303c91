#pragma once
// Rises and sinks along its own up axis with the "Vertical" axis: one unit per second at full
// deflection, proportionally slower in between.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveUpDown : public Behaviour {
public:
    void onFrame() override;
};

}  // namespace ragbox

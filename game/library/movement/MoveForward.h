#pragma once
// Drifts steadily along its own forward axis, `speed` units per second of game time.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveForward : public Behaviour {
public:
    /// Units per second along the own forward axis.
    float speed = 1;

    void onFrame() override;
    static void describe(TypeBuilder<MoveForward>& t);
};

}  // namespace ragbox

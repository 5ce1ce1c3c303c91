#pragma once
// Snaps back to where it started once it has been pushed `distanceToReset` or further away
// (exactly that far counts). Only the position is restored: velocity and rotation are left
// as they are, so a falling body keeps falling from its start and snaps back again.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ResetPosition : public Behaviour {
public:
    /// Distance from the start that sends the object back.
    float distanceToReset = 5;
    /// The position at start (internal state).
    Vector3 startPosition{0};

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<ResetPosition>& t);
};

}  // namespace ragbox

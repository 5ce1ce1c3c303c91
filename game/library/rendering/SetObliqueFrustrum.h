#pragma once
// Shears its own camera's frustum sideways and up or down without turning the camera (a
// portal or a split view looking off-centre): row 0, column 2 of the projection becomes
// `horizontalOblique` and row 1, column 2 `verticalOblique`. Applied at the start step, and
// again every frame tick while `setEveryFrame` is on.
//
// Writing the projection makes it custom: from then on changes of the camera's field of view
// or aspect no longer reach it, and nothing here puts it back.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SetObliqueFrustrum : public Behaviour {
public:
    float horizontalOblique = 0;
    float verticalOblique = 0;
    /// Re-applies the fields every frame tick (so they can be animated).
    bool setEveryFrame = false;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<SetObliqueFrustrum>& t);

    /// Applies the two values to the own camera's projection at once. Not a named operation:
    /// named calls carry at most one argument.
    void SetObliqueness(float horizontal, float vertical);
};

}  // namespace ragbox

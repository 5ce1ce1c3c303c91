#pragma once
// Hidden unless observed: the renderer on this object is on in a frame tick only when the
// named message "Observed" arrived since the previous one. A sight that stops observing it
// (out of range, disabled, destroyed) therefore hides it at its next frame tick. Each
// observation writes "Observed" to the debug log. Depending on which frame tick runs first,
// the renderer follows the sight in the same frame or in the next.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class FogOfWarVisibility : public Behaviour {
public:
    /// Set by Observed, cleared by every frame tick (internal state).
    bool observed = false;

    /// Answers the named message "Observed".
    void Observed();

    void onFrame() override;
    static void describe(TypeBuilder<FogOfWarVisibility>& t);
};

}  // namespace ragbox

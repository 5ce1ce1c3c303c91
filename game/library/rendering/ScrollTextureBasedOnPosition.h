#pragma once
// Ties its own renderer's main texture offset to where the object is: offset = (world x x
// `scrollSpeedX`, world y x `scrollSpeedY`), so a textured card slid across the scene looks
// like a window onto a fixed pattern. World z plays no part, and the offset is not wrapped
// (it is exactly proportional to the position). Uses the renderer's own material instance.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ScrollTextureBasedOnPosition : public Behaviour {
public:
    /// Texture units per scene unit along world x.
    float scrollSpeedX = 1;
    /// Texture units per scene unit along world y.
    float scrollSpeedY = 1;

    void onFrame() override;
    static void describe(TypeBuilder<ScrollTextureBasedOnPosition>& t);
};

}  // namespace ragbox

#pragma once
// Scales a low-resolution display (a canvas or a quad showing `screenVerticalPixels` rows)
// so that every virtual pixel covers a whole number of screen pixels. With `preferUncropped`
// the whole picture stays visible, possibly inside borders (floor of the ratio); without it
// the screen is filled and the edges are cropped (ceiling). Recomputed only when the screen
// height or the preference changes; the first frame tick always applies.
//
// On a screen shorter than `screenVerticalPixels` with `preferUncropped` the factor is 0 and
// the object is scaled to nothing, as the rule gives. A `screenVerticalPixels` of 0 or less
// has no meaningful ratio (it would scale the object by NaN), so nothing is applied then.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PixelPerfectScale : public Behaviour {
public:
    /// Rows of virtual pixels shown.
    int screenVerticalPixels = 256;
    /// Whole picture visible (true) or screen filled (false).
    bool preferUncropped = true;
    /// Screen height last applied (internal).
    float screenPixelsY = 0;
    /// `preferUncropped` last applied (internal).
    bool currentCropped = false;

    void onFrame() override;
    static void describe(TypeBuilder<PixelPerfectScale>& t);

    /// The uniform scale for a screen `screenHeight` pixels tall.
    static float scaleFactor(float screenHeight, int virtualRows, bool uncropped);
};

}  // namespace ragbox

/*
 * Compares the screen height and the crop preference with the pair last applied, and sets a new
 * uniform scale only when one of them differs.
 */
#include "game/library/rendering/PixelPerfectScale.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void PixelPerfectScale::onFrame() {
    const float height = static_cast<float>(screen().height());
    if (height == screenPixelsY && currentCropped == preferUncropped) return;
    // Leaves before the pair is stored, so the scale is still applied on the first tick after the
    // row count becomes positive.
    if (screenVerticalPixels <= 0) return;
    screenPixelsY = height;
    currentCropped = preferUncropped;
    transform().setLocalScale(Vector3(scaleFactor(height, screenVerticalPixels, preferUncropped)));
}

float PixelPerfectScale::scaleFactor(float screenHeight, int virtualRows, bool uncropped) {
    const float ratio = screenHeight / static_cast<float>(virtualRows);
    // For 1080 screen pixels and 256 rows the ratio is 4.21875: uncropped gives 4 / 4.21875 =
    // 0.948, cropped gives 5 / 4.21875 = 1.185.
    return (uncropped ? std::floor(ratio) : std::ceil(ratio)) / ratio;
}

void PixelPerfectScale::describe(TypeBuilder<PixelPerfectScale>& t) {
    t.field("screenVerticalPixels", &PixelPerfectScale::screenVerticalPixels)
        .field("preferUncropped", &PixelPerfectScale::preferUncropped)
        .field("screenPixelsY", &PixelPerfectScale::screenPixelsY)
        .field("currentCropped", &PixelPerfectScale::currentCropped);
}

}  // namespace ragbox

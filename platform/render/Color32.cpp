/*
 * Converts colours between float channels, 8-bit channels and one packed integer.
 */
#include "platform/render/Color32.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

uint8_t toByte(float channel) {
    // NaN is caught first because clamp would let it through.
    float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // Rounds to nearest, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Color32 toColor32(const Color& c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Color toColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

uint32_t packColor32(const Color32& c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

}  // namespace ragbox

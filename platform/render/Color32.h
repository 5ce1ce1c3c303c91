#pragma once
// An 8-bit-per-channel RGBA colour, the storage format of texture pixels and of particles'
// start colours.
#include <cstdint>

#include "platform/math/Types.h"

namespace ragbox {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

/// `c` with each channel clamped to [0, 1] and rounded to 8 bits.
Color32 toColor32(const Color& c);
/// Each channel divided by 255.
Color toColor(const Color32& c);
/// Packs r, g, b, a into one integer (r in the lowest byte), for exact-colour lookups.
uint32_t packColor32(const Color32& c);

}  // namespace ragbox

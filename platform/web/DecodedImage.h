#pragma once
// A decoded picture as plain data, for a texture to wrap: RGBA8 pixels, rows from the bottom
// row up (the engine's texture convention).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ragbox {

struct DecodedImage {
    /// Size in pixels (0 × 0 while nothing is decoded).
    int width = 0;
    int height = 0;
    /// width × height × 4 bytes, row by row starting with the bottom row.
    std::vector<std::uint8_t> rgba;

    /// The four bytes of the pixel `x` from the left and `y` from the bottom.
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    bool empty() const { return width == 0 || height == 0; }

    /// What a failed download yields: 2×2 pixels, magenta at the bottom left and top right,
    /// black at the other two corners, all opaque — unmistakable on any model.
    static DecodedImage placeholder();
};

}  // namespace ragbox

#pragma once
// Pictures the web tests serve, written with stb_image_write so that nothing is fetched or
// copied from elsewhere.
#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ragbox::test {

inline const std::uint8_t kRed[4] = {255, 0, 0, 255};
inline const std::uint8_t kBlue[4] = {0, 0, 255, 255};

/// A PNG of `width` × `height` pixels: the top row red, every other row blue.
inline std::string makePng(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < height; ++row) {  // PNG rows run from the top
        const std::uint8_t* colour = row == 0 ? kRed : kBlue;
        for (int x = 0; x < width; ++x) pixels.insert(pixels.end(), colour, colour + 4);
    }
    std::string png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

}  // namespace ragbox::test

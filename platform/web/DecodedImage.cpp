/*
 * Builds the fallback picture by appending four pixels, bottom row first, sixteen bytes in all.
 */
#include "platform/web/DecodedImage.h"

namespace ragbox {

DecodedImage DecodedImage::placeholder() {
    constexpr std::uint8_t m[4] = {255, 0, 255, 255};
    constexpr std::uint8_t k[4] = {0, 0, 0, 255};
    DecodedImage image{2, 2, {}};
    for (const std::uint8_t* p : {m, k, k, m}) image.rgba.insert(image.rgba.end(), p, p + 4);
    return image;
}

}  // namespace ragbox

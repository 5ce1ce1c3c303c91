/*
 * Has the codec decode the bytes, then reverses the rows in place so that the codec's first row
 * ends up last.
 */
#include "platform/web/ImageDecoder.h"

#include <algorithm>

#include "platform/image/StbImageCodec.h"

namespace ragbox {

std::optional<DecodedImage> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                 std::size_t maxPixels, std::string& error) {
    RgbaPixels pixels;
    if (!StbImageCodec::decode(bytes, maxPixels, StbImageCodec::kMaxSide, pixels, error))
        return std::nullopt;
    DecodedImage image{pixels.width, pixels.height, std::move(pixels.rgba)};
    flipRows(image);
    return image;
}

void ImageDecoder::flipRows(DecodedImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // The indices close in from both ends and stop once they meet: at height 5, rows 0 and 4 swap,
    // then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.rgba.begin() + top * stride, image.rgba.begin() + (top + 1) * stride,
                         image.rgba.begin() + bottom * stride);
    }
}

}  // namespace ragbox

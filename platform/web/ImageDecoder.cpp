/*
 * Decodes PNG and JPEG bytes into bottom-up RGBA pixels through stb_image. Signature, byte count
 * and header dimensions are checked before any pixel is decoded, so an oversized picture is
 * refused without allocating its pixels. The decoded rows are then copied and flipped in place.
 */
#include "platform/web/ImageDecoder.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace ragbox {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

// Lets unique_ptr hand the pixels back to stb_image's own release function on every path out of
// decode().
struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

// stb_image reads further formats; this check keeps them away from it.
bool ImageDecoder::hasKnownSignature(std::span<const std::uint8_t> bytes) {
    return startsWith(bytes, kPngSignature) || startsWith(bytes, kJpegSignature);
}

std::optional<DecodedImage> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                 std::size_t maxPixels, std::string& error) {
    if (!withinLimits(bytes, maxPixels, error)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 forces four channels whatever the file holds, while `channels` receives the
    // file's own count. The copy below must therefore use 4. The narrowing of the size relies on
    // the INT_MAX check in withinLimits().
    std::unique_ptr<stbi_uc, StbFree> data(stbi_load_from_memory(
        bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
    if (!data) {
        error = "the image data is damaged";
        return std::nullopt;
    }
    DecodedImage image{width, height, {}};
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image.rgba.assign(data.get(), data.get() + pixels * 4);
    // stb_image delivers the top row first, while DecodedImage starts with the bottom one.
    flipRows(image);
    return image;
}

bool ImageDecoder::withinLimits(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                std::string& error) {
    if (!hasKnownSignature(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the data is not a PNG or JPEG image";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                               &channels)) {
        error = "the image header is damaged";
        return false;
    }
    // Multiplied as size_t because the product can exceed an int: 65536x65536 is 4294967296. Under
    // a limit of 16777216, 4096x4096 passes and 5000x4000 is refused.
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || pixels > maxPixels) {
        error = "the image is " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, more than the limit of " + std::to_string(maxPixels);
        return false;
    }
    return true;
}

void ImageDecoder::flipRows(DecodedImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Swaps pairs of rows from the outside in. With three rows, 0 and 2 change places and the
    // middle one stays; a single row is left alone.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.rgba.begin() + top * stride, image.rgba.begin() + (top + 1) * stride,
                         image.rgba.begin() + bottom * stride);
    }
}

}  // namespace ragbox

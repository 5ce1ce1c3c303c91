#pragma once
// Decodes downloaded bytes into a DecodedImage. Downloaded data is untrusted: only PNG and
// JPEG are accepted (recognised by their signatures, so stb_image never guesses at other
// formats), and the pixel count in the header is checked before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/web/DecodedImage.h"

namespace ragbox {

class ImageDecoder {
public:
    /// The image in `bytes`, or nothing with `error` set. Safe to call from any thread.
    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes,
                                              std::size_t maxPixels, std::string& error);

private:
    static bool hasKnownSignature(std::span<const std::uint8_t> bytes);
    /// Checks the signature and the header's size before any pixel is decoded.
    static bool withinLimits(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                             std::string& error);
    static void flipRows(DecodedImage& image);
};

}  // namespace ragbox

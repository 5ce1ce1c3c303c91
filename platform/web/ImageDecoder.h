#pragma once
// Decodes downloaded bytes into a DecodedImage. Downloaded data is untrusted: StbImageCodec
// accepts only PNG and JPEG (recognised by their signatures), checks the pixel count in the
// header before anything is decoded and caps what the decoder may allocate.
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
    static void flipRows(DecodedImage& image);
};

}  // namespace ragbox

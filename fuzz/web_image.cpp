// Fuzzes the decoding of a downloaded image as ImageDownload does it once the transfer has
// ended: the body (at most the download's byte cap) goes to ImageDecoder with the
// download's pixel cap. No network: the bytes are the body.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// a refusal without a reason, and an accepted image that is empty, over the pixel cap or
// whose pixels do not match its size.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "platform/web/DownloadLimits.h"
#include "platform/web/ImageDecoder.h"

namespace {

constexpr const char* kTarget = "web_image";

void checkImage(const ragbox::DecodedImage& image, size_t maxPixels) {
    const auto pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.width <= 0 || image.height <= 0) {
        ragbox::fuzz::FuzzCheck::finding(kTarget, "an accepted image is empty");
    }
    if (pixels > maxPixels) ragbox::fuzz::FuzzCheck::finding(kTarget, "an image over the cap");
    if (image.rgba.size() != pixels * 4) {
        ragbox::fuzz::FuzzCheck::finding(kTarget, "the pixels do not match the size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ragbox::DownloadLimits limits;
    if (size > limits.maxBytes) return 0;  // the transfer cuts such a body off
    std::string error;
    const std::optional<ragbox::DecodedImage> image =
        ragbox::ImageDecoder::decode(std::span<const uint8_t>(data, size), limits.maxPixels, error);
    if (!image) {
        if (error.empty()) ragbox::fuzz::FuzzCheck::finding(kTarget, "a refusal without a reason");
        return 0;
    }
    checkImage(*image, limits.maxPixels);
    return 0;
}

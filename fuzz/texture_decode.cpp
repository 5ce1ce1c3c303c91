// Fuzzes the decoding of a texture file as RenderAssets does it once ContentFile has read the
// bytes: Texture2D::decode with its default pixel cap, whatever the file was called. The
// decoder (platform/image/StbImageCodec.cpp) is compiled with the fuzzer's instrumentation,
// so coverage reaches inside it.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// a refusal without a reason, an accepted texture over the side limit, and pixels that do not
// match the size.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/FuzzCheck.h"
#include "platform/render/Texture2D.h"

namespace {

constexpr const char* kTarget = "texture_decode";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > ragbox::Texture2D::kMaxFileBytes) return 0;  // ContentFile refuses such a file
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    const auto texture = ragbox::Texture2D::decode(bytes, error);
    if (!texture) {
        if (error.empty()) ragbox::fuzz::FuzzCheck::finding(kTarget, "a refusal without a reason");
        return 0;
    }
    if (texture->width() > ragbox::Texture2D::kMaxSide ||
        texture->height() > ragbox::Texture2D::kMaxSide) {
        ragbox::fuzz::FuzzCheck::finding(kTarget, "a texture over the side limit");
    }
    if (texture->getPixels32().size() != size_t(texture->width()) * size_t(texture->height())) {
        ragbox::fuzz::FuzzCheck::finding(kTarget, "the pixels do not match the size");
    }
    return 0;
}

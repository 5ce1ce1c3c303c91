#pragma once
// Decodes PNG and JPEG bytes into RGBA8 pixels with stb_image's decoder, compiled in our own
// translation unit: every other format stb_image knows is left out, its asserts make the
// decode fail instead of ending the process, and every allocation it makes is zeroed and
// counted against a budget derived from the image's header. Input is treated as hostile.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ragbox {

/// Decoded pixels: width × height × 4 bytes, rows top first (as the file stores them).
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class StbImageCodec {
public:
    enum class Format { Unknown, Png, Jpeg };
    /// The longest side the decoder itself accepts (its STBI_MAX_DIMENSIONS).
    static constexpr int kMaxSide = 16384;

    /// The format named by the first bytes of `bytes`, whatever the file is called.
    static Format sniff(std::span<const std::uint8_t> bytes);
    /// Decodes `bytes` when they are a PNG or JPEG of at most `maxPixels` pixels and each
    /// side at most `maxSide`; false with `error` set (a reason, no file name) otherwise.
    /// Safe to call from several threads at once.
    static bool decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels, int maxSide,
                       RgbaPixels& out, std::string& error);
    /// Bytes the decoder may hold at once for an image of `pixels` pixels: enough for a
    /// 16-bit RGBA PNG with its inflate buffer, far below what a lying header could ask for.
    static std::size_t allocationBudget(std::size_t pixels);
};

}  // namespace ragbox

// The image decoder against the inputs that once aborted, hung or exhausted the process. They
// are seeds of the fuzz corpus fuzz/corpus/texture_decode/, so the fuzzer starts from them too.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/image/StbImageCodec.h"
#include "platform/render/Texture2D.h"
#include "platform/web/ImageDecoder.h"

namespace ragbox {
namespace {

std::vector<std::uint8_t> seed(const std::string& name) {
    std::ifstream in(std::string(RAGBOX_SOURCE_DIR) + "/fuzz/corpus/texture_decode/" + name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Refusal {
    const char* seed;
    const char* reason;  // a fragment of the error
};

class HostileImageTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(HostileImageTest, IsRefusedWithAReasonByTexturesAndDownloads) {
    const std::vector<std::uint8_t> bytes = seed(GetParam().seed);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    EXPECT_EQ(Texture2D::decode(bytes, error), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    std::string downloadError;
    EXPECT_FALSE(ImageDecoder::decode(bytes, 4096u * 4096u, downloadError));
    EXPECT_NE(downloadError.find(GetParam().reason), std::string::npos) << downloadError;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, HostileImageTest,
    ::testing::Values(
        // Radiance HDR under a .png name: stb would read it, and its run-length decoder
        // spun for ever on this one.
        Refusal{"hdr_named_png.png", "not a PNG or JPEG"},
        // 3 x 18 pixels, but an IDAT chunk that claims 2 GiB: the buffer for the claim is
        // past what the header's size allows.
        Refusal{"png_claims_2gib_idat.png", "more memory than its size allows"},
        Refusal{"png_idat_claim_oom.png", "more memory than its size allows"},
        // Huffman counts adding up past 256: this decoder writes past its tables.
        Refusal{"jpeg_huffman_table_overflow.jpg", "more than 256 codes"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name = info.param.seed;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ImageCodec, DecodesTheValidSeedsWhicheverWayTheyAreNamed) {
    for (const char* name : {"grey_3x2.png", "colour_16x16.jpg", "grey_8x8.jpg"}) {
        RgbaPixels pixels;
        std::string error;
        ASSERT_TRUE(StbImageCodec::decode(seed(name), 1u << 20, 64, pixels, error))
            << name << error;
        EXPECT_EQ(pixels.rgba.size(), std::size_t(pixels.width) * pixels.height * 4) << name;
    }
    EXPECT_EQ(StbImageCodec::sniff(seed("colour_16x16.jpg")), StbImageCodec::Format::Jpeg);
    EXPECT_EQ(StbImageCodec::sniff(seed("hdr_named_png.png")), StbImageCodec::Format::Unknown);
}

TEST(ImageCodec, RefusesImagesPastThePixelOrSideLimitBeforeDecoding) {
    const std::vector<std::uint8_t> jpeg = seed("colour_16x16.jpg");  // 16 x 16
    RgbaPixels pixels;
    std::string error;
    EXPECT_FALSE(StbImageCodec::decode(jpeg, 255, 64, pixels, error));
    EXPECT_NE(error.find("16x16 pixels"), std::string::npos) << error;
    EXPECT_FALSE(StbImageCodec::decode(jpeg, 1u << 20, 15, pixels, error));
    EXPECT_TRUE(StbImageCodec::decode(jpeg, 256, 16, pixels, error)) << error;
}

// Damaged scans that stb decodes on through undefined ground, each from zeroed memory now:
// - a Huffman table the file never defines: stb read the table's memory as it found it, which
//   the system's build left uninitialised, so the process read garbage indices and crashed or
//   aborted in stb's own assert, or decoded differently with the heap's contents;
// - a scan whose bit count goes negative, after which stb shifts a byte by more than 31 (the
//   sanitized builds stopped there; the processor masks the shift, as the release build does).
// Each decodes or is refused with a reason, and the same way every time.
TEST(ImageCodec, DamagedScansDecodeTheSameEveryTime) {
    for (const char* name : {"jpeg_undefined_huffman_table.jpg", "jpeg_negative_bit_count.jpg"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> jpeg = seed(name);
        RgbaPixels first, second;
        std::string error;
        const bool decoded = StbImageCodec::decode(jpeg, 1u << 20, 64, first, error);
        {
            std::vector<std::uint8_t> noise(1 << 20, 0xA5);  // leaves its pattern in freed memory
            EXPECT_EQ(noise[12345], 0xA5);
        }
        EXPECT_EQ(StbImageCodec::decode(jpeg, 1u << 20, 64, second, error), decoded);
        EXPECT_EQ(first.rgba, second.rgba);
        EXPECT_TRUE(decoded || !error.empty());
    }
}

}  // namespace
}  // namespace ragbox

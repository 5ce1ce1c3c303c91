/*
 * Pins down the pixel order and the limits of textures from three sources: decoded image bytes,
 * colours set by hand, and recipes. Images are encoded in memory, so no picture files are needed.
 * PNG data starts with the top row while textures start with the bottom one, and the tests use
 * pixels that differ from each other so that a flipped or swapped axis shows.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "RenderFixture.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadContext.h"
#include "platform/core/LoadError.h"
#include "platform/render/TextureRecipes.h"

namespace ragbox::test {
namespace {

// Expects width * height * 4 bytes of RGBA. The callback gets `out` as its context and appends, so
// the result is right however many pieces the encoder hands over.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& topRowFirst) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                          static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 4, topRowFirst.data(), width * 4);
    return out;
}

TEST(RenderTexture, DecodedPixelsRunInRowsFromTheBottomRow) {
    // Written top row first: red, green over blue, white (3 x 2 with a distinct last column).
    std::vector<uint8_t> image = {255, 0, 0,   255, 0,   255, 0,   255, 9, 9, 9, 255,
                                  0,   0, 255, 255, 255, 255, 255, 255, 7, 7, 7, 128};
    std::string error;
    auto texture = Texture2D::decode(encodePng(3, 2, image), error);
    ASSERT_NE(texture, nullptr) << error;
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    const std::vector<Color32>& pixels = texture->getPixels32();
    // Pixel n is column n % width of row n / width, row 0 at the bottom.
    EXPECT_EQ(pixels[0], (Color32{0, 0, 255, 255}));
    // Index 1 is column 1 of row 0, the white pixel in the second row of the list above.
    EXPECT_EQ(pixels[1], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(pixels[2], (Color32{7, 7, 7, 128}));
    // 3 % 3 = 0 and 3 / 3 = 1, so this is the first column of the upper row, which was written
    // first.
    EXPECT_EQ(pixels[3], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels[5], (Color32{9, 9, 9, 255}));
    EXPECT_EQ(texture->getPixel(1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_FLOAT_EQ(texture->getPixels()[2].a, 128 / 255.0f);
}

TEST(RenderTexture, DecodeRefusesWhatIsNotAnImageOrTooLarge) {
    std::string error;
    EXPECT_EQ(Texture2D::decode({'h', 'e', 'l', 'l', 'o'}, error), nullptr);
    EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;
    // Emptied so that the next check cannot pass on the message left by the previous failure.
    error.clear();
    EXPECT_EQ(Texture2D::decode({}, error), nullptr);
    EXPECT_FALSE(error.empty());
    std::vector<uint8_t> pixels(64 * 64 * 4, 200);
    error.clear();
    // 64 * 64 is 4096 pixels, well over the limit of 1000 passed here, though the image itself is
    // valid.
    EXPECT_EQ(Texture2D::decode(encodePng(64, 64, pixels), error, 1000), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(RenderTexture, SettingPixelsKeepsSizeAndMarksAChange) {
    Texture2D texture(2, 2);
    uint64_t before = texture.version();
    // Three colours cannot fill 2 x 2 pixels, so the call is refused.
    EXPECT_FALSE(texture.setPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(
        texture.setPixels32({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}));
    // Column 0 of row 1 is index 1 * 2 + 0 = 2, the third colour.
    EXPECT_EQ(texture.getPixel(0, 1), (Color32{9, 10, 11, 12}));
    texture.setPixel(5, 5, {0, 0, 0, 0});  // outside: ignored
    EXPECT_EQ(texture.getPixel(1, 1), (Color32{13, 14, 15, 16}));
    texture.apply();
    EXPECT_GT(texture.version(), before);
}

TEST(RenderTexture, PixelRecipeListsTheBottomRowFirst) {
    LoadContext ctx("recipe.json");
    Json recipe = Json::parse(R"({"recipe": "pixels", "width": 2, "height": 2,
        "pixels": ["#ff0000", "#00ff00", "#0000ff", "#ffffff80"]})");
    auto texture = TextureRecipes::build(recipe, ctx);
    EXPECT_EQ(texture->getPixel(0, 0), (Color32{255, 0, 0, 255}));
    // The last of the four entries lands top right, and its alpha 80 in hex is 128.
    EXPECT_EQ(texture->getPixel(1, 1), (Color32{255, 255, 255, 128}));
    Json wrongCount =
        Json::parse(R"({"recipe": "pixels", "width": 2, "height": 2, "pixels": ["#ff0000"]})");
    EXPECT_THROW(TextureRecipes::build(wrongCount, ctx), LoadError);
}

TEST(RenderTexture, WoundNoiseNeverReachesFullAlphaSoACutoffOfOneHidesIt) {
    auto noise = TextureRecipes::noise(32, {120, 0, 0, 255}, 6, 1);
    // Both start at the wrong end, so the first pixel replaces them. With no pixels they would
    // stay 0 and 255, and the last check would fail.
    uint8_t highest = 0, lowest = 255;
    for (const Color32& p : noise->getPixels32()) {
        highest = std::max(highest, p.a);
        lowest = std::min(lowest, p.a);
    }
    EXPECT_LT(highest, 255);
    EXPECT_LT(lowest, highest / 2) << "the noise spans a range, so falling health shows more";
}

}  // namespace
}  // namespace ragbox::test

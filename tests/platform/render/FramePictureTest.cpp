// The picture a save keeps: the frame shrunk by whole pixel blocks into a PNG that decodes to
// the averaged colours, top row first.
#include <gtest/gtest.h>

#include "platform/image/StbImageCodec.h"
#include "platform/render/gl/FramePicture.h"

namespace ragbox::test {
namespace {

TEST(FramePicture, ShrinksByBlocksIntoAnOpaquePng) {
    // 8 x 4: the top half red, the bottom half blue, half transparent as the UI may leave it.
    const int width = 8, height = 4;
    std::vector<uint8_t> rgba(size_t(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[size_t((y * width + x) * 4)];
            p[0] = y < 2 ? 200 : 0;
            p[2] = y < 2 ? 0 : 100;
            p[3] = 128;
        }
    }
    const std::string png = FramePicture::shrunkPng(rgba, width, height, 4);
    ASSERT_FALSE(png.empty());
    RgbaPixels back;
    std::string error;
    ASSERT_TRUE(
        StbImageCodec::decode(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()),
                              1000, 100, back, error))
        << error;
    ASSERT_EQ(back.width, 4);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba[0], 200);
    EXPECT_EQ(back.rgba[3], 255);
    EXPECT_EQ(back.rgba[size_t(4 * 4 + 2)], 100);
    EXPECT_TRUE(FramePicture::shrunkPng({}, 0, 0, 4).empty());
}

}  // namespace
}  // namespace ragbox::test

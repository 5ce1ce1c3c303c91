/*
 * Checks the built program from outside: each test starts it through the shell, judges its exit
 * status and, when a picture is expected, compares the average colours of areas in it. Pictures
 * and the child's output go to a scratch folder owned by the test object. Colours are tested by
 * ranges and by differences between channels, so small changes in shading still pass.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BuildPaths.h"
#include "RenderFixture.h"
#include "platform/app/Window.h"
#include "platform/render/Texture2D.h"

namespace ragbox::test {
namespace {

// Runs the real program headless with SDL's offscreen driver, as a machine with no display
// would, and reads back the PNG it wrote.
class Screenshot : public ::testing::Test {
protected:
    // Opens a window in this process as a probe, so a machine without a GL 3.3 context skips the
    // tests instead of failing them.
    void SetUp() override {
        std::string error;
        WindowOptions options;
        options.offscreen = true;
        if (!Window::open(options, error))
            GTEST_SKIP() << "no GL 3.3 context can be created here: " << error;
    }

    // Gives the exit status, or -1 when the shell did not end normally. The shell splits
    // `arguments`, so paths in it must hold no spaces.
    int run(const std::string& arguments) {
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                              std::string(RAGBOX_BINARY_DIR) + "/bin/ragbox " + arguments +
                              " --settings :memory: >" + folder.path("out.txt") + " 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempAssets folder;
};

// The mean of a rectangle given from the top left, in an image stored bottom row first.
Color meanFromTop(const Texture2D& image, int x0, int y0, int x1, int y1) {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) {
            // Flips the row: at a height of 720, y = 10 reads stored row 709.
            Color c = toColor(image.getPixel(x, image.height() - 1 - y));
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        }
    }
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

TEST_F(Screenshot, HeadlessRunWritesTheRedCubeOnTheGreyFloorUnderTheBlueSky) {
    std::string png = folder.path("render-test.png");
    ASSERT_EQ(run("--headless --scene render-test --frames 5 --screenshot " + png), 0);
    std::string error;
    auto image = Texture2D::load(png, error);
    ASSERT_NE(image, nullptr) << error;
    // The areas below are fixed pixel positions, so they mean something only at this size.
    ASSERT_EQ(image->width(), 1280);
    ASSERT_EQ(image->height(), 720);
    Color sky = meanFromTop(*image, 100, 10, 1180, 120);
    Color cube = meanFromTop(*image, 620, 370, 660, 420);
    Color floor = meanFromTop(*image, 80, 640, 400, 710);
    EXPECT_GT(sky.b, 0.55f);
    EXPECT_GT(sky.b, sky.r + 0.25f);
    EXPECT_GT(cube.r, 0.5f);
    EXPECT_LT(cube.g, 0.2f);
    EXPECT_LT(cube.b, 0.2f);
    EXPECT_NEAR(floor.r, floor.g, 0.06f);
    EXPECT_NEAR(floor.g, floor.b, 0.08f);
    EXPECT_GT(floor.r, 0.25f);
}

TEST_F(Screenshot, AnUnwritablePathIsABadArgument) {
    // TempAssets::path only joins names and makes no folders, so missing/dir does not exist.
    EXPECT_EQ(run("--headless --scene render-test --frames 1 --screenshot " +
                  folder.path("missing/dir/x.png")),
              2);
}

}  // namespace
}  // namespace ragbox::test

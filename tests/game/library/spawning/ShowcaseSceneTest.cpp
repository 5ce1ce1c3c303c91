// The spawning showcase runs headless for 600 frames with every module and no error, and each
// spawner in it leaves what a scene author expects to see.
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

class LibrarySpawningShowcase : public SpawningFixture {
protected:
};

TEST_F(LibrarySpawningShowcase, RunsSixHundredFramesAndEverySpawnerActs) {
    engine.loadScene("library-spawning");
    frames(30, 1.0f / 60);
    queue->buttonDown("Fire1");
    frames(570, 1.0f / 60);
    for (const Log::Line& line : log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
    EXPECT_EQ(countOf("Block"), 26 + 8) << "the shell and the flat grid";
    EXPECT_EQ(countOf("Core"), 1);
    EXPECT_EQ(countOf("Twig"), 39);
    EXPECT_EQ(countOf("Pixel"), 58) << "one cube per opaque pixel of the robot";
    // Ten seconds at two segments a second, each segment living six.
    EXPECT_GE(countOf("SnakeBit"), 11);
    EXPECT_LE(countOf("SnakeBit"), 13);
    EXPECT_GE(countOf("Ball"), 4)
        << "the dropper's balls of the last four seconds and the button's";
    const int scattered = countOf("Rock") + countOf("Shrub");
    EXPECT_EQ(scattered, 12);
    int lit = 0;
    for (const char* lamp : {"LampRed", "LampGreen", "LampBlue"})
        lit += at(lamp).activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(countOf("Crate"), 0);
    EXPECT_EQ(at("Stone").transform().parent(), nullptr);
    EXPECT_EQ(at("Pebble").transform().parent(), nullptr);
    EXPECT_EQ(countOf("Offstage"), 1) << "never seen, so never destroyed";
}

}  // namespace
}  // namespace ragbox::test

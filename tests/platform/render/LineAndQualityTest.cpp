/*
 * Checks line renderers in the fixture's scene and, in a second fixture without an engine, the
 * list of quality levels. The line tests read results back through the component and count errors
 * in the engine's log, so a stray error earlier in a test would shift the count. The quality tests
 * move one QualitySettings through several levels.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/QualitySettings.h"

namespace ragbox::test {
namespace {

using RenderLine = RenderFixture;

TEST_F(RenderLine, PositionsResizeReadAndWrite) {
    auto* line = engine.scene().createObject("Arc").addComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    line->setPositionCount(3);
    line->setPosition(0, {1, 0, 0});
    line->setPosition(2, {0, 0, 4});
    EXPECT_EQ(line->getPosition(1), Vector3(0));
    EXPECT_EQ(line->getPosition(2), Vector3(0, 0, 4));
    line->setPositionCount(2);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(engine.log().errorCount(), 0);
    // Index 5 lies past the two positions left after the shrink and -1 lies below zero. Each logs
    // one error, so the count goes from 0 to 2, and the bad read still returns a zero vector.
    line->setPosition(5, {1, 1, 1});
    EXPECT_EQ(line->getPosition(-1), Vector3(0));
    EXPECT_EQ(engine.log().errorCount(), 2) << "out-of-range indices are reported";
    EXPECT_TRUE(engine.log().containsFragment("position 5 is out of range (2 positions)"));
}

TEST_F(RenderLine, BoundsHoldThePointsInWorldOrLocalSpace) {
    GameObject& object = engine.scene().createObject("Arc");
    object.transform().setPosition({10, 0, 0});
    auto* line = object.addComponent<LineRenderer>();
    line->setWidth(0, 0);
    line->setPositions({{0, 0, 0}, {2, 2, 0}});
    expectNear(line->bounds().center, {1, 1, 0}, 1e-5f);
    // The stored points stay as they are. Read as local points they follow the object at x = 10,
    // so the centre moves from 1 to 11.
    line->useWorldSpace = false;
    expectNear(line->bounds().center, {11, 1, 0}, 1e-5f);
}

class RenderQuality : public ::testing::Test {
protected:
    QualitySettings quality;
};

TEST_F(RenderQuality, LevelsAreNamedAndIndicesOutsideTheListClamp) {
    std::vector<std::string> names = QualitySettings::names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(QualitySettings::indexOf(names[1]), 1);
    EXPECT_EQ(QualitySettings::indexOf("Cinematic"), -1);
    EXPECT_EQ(quality.level(), QualitySettings::defaultLevel());
    uint64_t before = quality.version();
    EXPECT_TRUE(quality.setLevel(0));
    EXPECT_EQ(quality.current().name, names[0]);
    EXPECT_GT(quality.version(), before);
    // False reports the clamp, yet the level still changes: 99 lands on the last entry and -3 on
    // 0.
    EXPECT_FALSE(quality.setLevel(99));
    EXPECT_EQ(quality.level(), int(names.size()) - 1);
    EXPECT_FALSE(quality.setLevel(-3));
    EXPECT_EQ(quality.level(), 0);
}

TEST_F(RenderQuality, HigherLevelsNeverCostLess) {
    const auto& levels = QualitySettings::levels();
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].name);
        EXPECT_GE(levels[i].shadowResolution, levels[i - 1].shadowResolution);
        EXPECT_GE(levels[i].drawDistance, levels[i - 1].drawDistance);
        EXPECT_GE(levels[i].renderScale, levels[i - 1].renderScale);
        EXPECT_GE(levels[i].maxParticlesPerSystem, levels[i - 1].maxParticlesPerSystem);
    }
}

}  // namespace
}  // namespace ragbox::test

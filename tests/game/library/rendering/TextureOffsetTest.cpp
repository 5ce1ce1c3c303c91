// Scrolling, position-tied and random texture offsets: where the offset lands, that it stays
// wrapped, and which materials are touched.
#include <cmath>

#include "RenderingFixture.h"
#include "game/library/rendering/AutoScrollTextureOffset.h"
#include "game/library/rendering/RandomTextureOffset.h"
#include "game/library/rendering/ScrollTextureBasedOnPosition.h"

namespace ragbox::test {
namespace {

// Runs three offset behaviours on small scenes and reads the result back from the materials. Auto
// scroll is compared with a separately kept sum, position scroll with exact products, and random
// offsets with a range, since their values can't be predicted. The tests also tell a renderer's
// own material from a shared one: the two scrollers are read through `material()`, while the
// random one writes straight to the materials in its list. Offsets change only as frames run, so
// each check on a behaviour follows a call to `frames`.
class TextureOffsetTest : public RenderingFixture {};

// `speed` is in texture units per second, so one frame adds speed times `kFrame`.
struct ScrollCase {
    Vector2 speed;
    int frames;
};

/// How far apart two offsets lie on the unit circle (0.999 and 0.001 are close).
double circularDistance(float offset, double unwrapped) {
    // Takes the fraction of the unwrapped sum first, then the shorter way round the circle. For
    // 0.999 against 3.001 the fraction is 0.001 and d is 0.998, so the result is 0.002. A plain
    // difference would call these two far apart.
    const double d = std::abs(offset - (unwrapped - std::floor(unwrapped)));
    return std::min(d, 1 - d);
}

class AutoScrollWrapTest : public RenderingFixture,
                           public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(AutoScrollWrapTest, StaysInsideTheUnitSquareAndMatchesTheWrappedSum) {
    const ScrollCase c = GetParam();
    MeshRenderer& renderer = cube("Belt");
    renderer.gameObject().addComponent<AutoScrollTextureOffset>()->scrollSpeed = c.speed;
    // Summed in double and left unwrapped, so the reference gathers far less rounding error than a
    // float offset wrapped on each frame.
    double sumX = 0, sumY = 0;
    for (int i = 0; i < c.frames; ++i) {
        frames();
        sumX += double(c.speed.x) * kFrame;
        sumY += double(c.speed.y) * kFrame;
        const Vector2 o = renderer.material()->mainTextureOffset();
        // The range is half open: an offset of exactly 1 fails. Checking inside the loop catches a
        // single bad frame that the final comparison would miss.
        ASSERT_TRUE(o.x >= 0 && o.x < 1 && o.y >= 0 && o.y < 1)
            << "frame " << i << ": " << o.x << ", " << o.y;
    }
    const Vector2 o = renderer.material()->mainTextureOffset();
    EXPECT_LT(circularDistance(o.x, sumX), 1e-3);
    EXPECT_LT(circularDistance(o.y, sumY), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AutoScrollWrapTest,
                         ::testing::Values(ScrollCase{{-0.3f, 2.5f}, 300},  // one axis backwards
                                           ScrollCase{{1, 1}, 120},         // the defaults
                                           ScrollCase{{-75, 60}, 50},  // more than a unit a frame
                                           ScrollCase{{0, 0}, 5}));

// Covers inputs where simply taking the fraction isn't enough. A tiny negative number can round up
// to 1, which lies outside the range, and infinity and NaN have no fraction at all, so they must
// give 0. EXPECT_EQ also rejects a NaN result, because NaN equals nothing.
TEST(AutoScrollWrap, ValuesOnTheEdgesAndBeyondNumbersWrapIntoTheUnitRange) {
    EXPECT_EQ(AutoScrollTextureOffset::wrap01(1.0f), 0.0f);
    EXPECT_EQ(AutoScrollTextureOffset::wrap01(-1e-9f), 0.0f) << "1 - 1e-9 rounds to 1 in floats";
    EXPECT_NEAR(AutoScrollTextureOffset::wrap01(-2.25f), 0.75f, 1e-6f);
    EXPECT_EQ(AutoScrollTextureOffset::wrap01(-1e30f), 0.0f) << "adding 1 to this never ends";
    EXPECT_EQ(AutoScrollTextureOffset::wrap01(-INFINITY), 0.0f);
    EXPECT_EQ(AutoScrollTextureOffset::wrap01(NAN), 0.0f);
}

TEST_F(TextureOffsetTest, AutoScrollMovesOnlyItsOwnRendererNotTheSharedMaterial) {
    MeshRenderer& belt = cube("Belt");
    MeshRenderer& neighbour = cube("Neighbour");
    neighbour.setSharedMaterial(belt.sharedMaterial());
    // Held from before the first frame, so the check below still reads the common material even
    // though the belt ends up drawing with a different one.
    auto shared = belt.sharedMaterial();
    belt.gameObject().addComponent<AutoScrollTextureOffset>()->scrollSpeed = {0.5f, 0};
    frames(3);
    // Three frames of 0.02 s at 0.5 units a second make 0.03.
    EXPECT_NEAR(belt.material()->mainTextureOffset().x, 0.03f, 1e-5f);
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0));
    EXPECT_EQ(neighbour.sharedMaterial()->mainTextureOffset(), Vector2(0));
}

TEST_F(TextureOffsetTest, PositionScrollFollowsWorldXAndYUnwrappedAndIgnoresZ) {
    MeshRenderer& card = cube("Card", Vector3(2.5f, -1.5f, 40));
    auto* scroll = card.gameObject().addComponent<ScrollTextureBasedOnPosition>();
    scroll->scrollSpeedX = 2;
    scroll->scrollSpeedY = 0.5f;
    frames();
    // 2.5 * 2 and -1.5 * 0.5 are exact in binary floats, so plain equality works. The 40 in z
    // leaves no trace.
    EXPECT_EQ(card.material()->mainTextureOffset(), Vector2(5, -0.75f));
    card.transform().setPosition(Vector3(0, 3, -7));
    frames();
    // 3 * 0.5 stays 1.5; wrapping would have made it 0.5.
    EXPECT_EQ(card.material()->mainTextureOffset(), Vector2(0, 1.5f));
}

class RandomTextureOffsetTest : public RenderingFixture {
protected:
    // The object gets no renderer, because the behaviour reaches its materials through the list
    // alone. The list has to be filled before the first frame runs.
    RandomTextureOffset& flicker(std::vector<RandomTextureOffset::MaterialInfo> list) {
        auto* made = object("Glitch").addComponent<RandomTextureOffset>();
        made->materialInfoList = std::move(list);
        return *made;
    }
    // The fixture owns these materials too, so they can still be read after the behaviour is
    // destroyed.
    std::shared_ptr<Material> screen = std::make_shared<Material>("screen");
    std::shared_ptr<Material> noise = std::make_shared<Material>("noise");
};

TEST_F(RandomTextureOffsetTest, MovesEverySharedTextureEachFrameAndRestoresThemAtDestroy) {
    MeshRenderer& left = cube("Left");
    MeshRenderer& right = cube("Right");
    left.setSharedMaterial(screen);
    right.setSharedMaterial(screen);
    RandomTextureOffset& glitch = flicker({{screen, "_MainTex"}, {noise, "_DetailTex"}});
    frames();
    const Vector2 first = screen->mainTextureOffset();
    const Vector2 detail = noise->getTextureOffset("_DetailTex");
    EXPECT_NE(first, Vector2(0));
    EXPECT_NE(detail, Vector2(0));
    EXPECT_EQ(noise->mainTextureOffset(), Vector2(0)) << "only the named property moves";
    EXPECT_EQ(left.sharedMaterial()->mainTextureOffset(),
              right.sharedMaterial()->mainTextureOffset());
    for (int i = 0; i < 20; ++i) {
        frames();
        const Vector2 o = screen->mainTextureOffset();
        // Both ends are allowed here, unlike the half-open range of the auto scroll.
        ASSERT_TRUE(o.x >= 0 && o.x <= 1 && o.y >= 0 && o.y <= 1);
    }
    EXPECT_NE(screen->mainTextureOffset(), first);
    // The destroy takes effect at the end of a frame, so one more frame has to run before the
    // restored offsets can be read.
    scene().destroy(glitch.gameObject());
    frames();
    EXPECT_EQ(screen->mainTextureOffset(), Vector2(0));
    EXPECT_EQ(noise->getTextureOffset("_DetailTex"), Vector2(0));
}

TEST_F(RandomTextureOffsetTest,
       AnEntryWithoutMaterialStopsTheFrameThereAndDestroyStillRestoresTheRest) {
    // The empty entry sits in the middle on purpose: the frame moves `screen`, stops at the null,
    // and doesn't reach `noise`.
    RandomTextureOffset& glitch =
        flicker({{screen, "_MainTex"}, {nullptr, "_MainTex"}, {noise, "_MainTex"}});
    frames();
    EXPECT_NE(screen->mainTextureOffset(), Vector2(0));
    EXPECT_EQ(noise->mainTextureOffset(), Vector2(0));
    // Since the frame never moved `noise`, it is shifted by hand. Only then does reading zero
    // after the destroy prove that the restore went past the empty entry.
    noise->setMainTextureOffset({0.4f, 0.4f});
    scene().destroy(glitch.gameObject());
    frames();
    EXPECT_EQ(screen->mainTextureOffset(), Vector2(0));
    EXPECT_EQ(noise->mainTextureOffset(), Vector2(0));
    // The null entry stops the frame without logging an error.
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test

// Image fill amounts: clamping from code and from scene files, and the part a filled image
// draws.
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "platform/ui/Image.h"

namespace ragbox::test {
namespace {

using UiImage = UiTest;

TEST_F(UiImage, FillAmountIsClampedToUnitRange) {
    const float inf = std::numeric_limits<float>::infinity();
    // Values outside the range, infinities included, end at the nearer limit. NaN needs care of
    // its own: it compares false with both limits, so a plain clamp could let it through, and here
    // it must read as 0.
    const struct {
        float written;
        float read;
    } cases[] = {{-0.5f, 0}, {0, 0},   {0.25f, 0.25f}, {1, 1},
                 {7, 1},     {inf, 1}, {-inf, 0},      {std::nanf(""), 0}};
    Image& image = control<Image>("Bar", {100, 100}, {200, 20});
    for (const auto& c : cases) {
        image.setFillAmount(c.written);
        EXPECT_EQ(image.fillAmount(), c.read) << "written " << c.written;
    }
}

TEST_F(UiImage, SceneFileFillAmountIsClampedToo) {
    engine.loadScene("images");
    auto* over = engine.scene().find("Over")->getComponent<Image>();
    auto* under = engine.scene().find("Under")->getComponent<Image>();
    // Loaded amounts must obey the same limits as those written through setFillAmount.
    EXPECT_EQ(over->fillAmount(), 1);
    EXPECT_EQ(under->fillAmount(), 0);
    EXPECT_EQ(over->imageType, ImageType::Filled);
    EXPECT_EQ(over->sprite, "bar");
}

// A 200×20 bar at (0, 90)..(200, 110), filled to a quarter from each edge.
TEST_F(UiImage, FilledImageDrawsOnlyItsFraction) {
    // A quarter of 200 is 50 pixels and a quarter of 20 is 5. From the End side the part starts at
    // 200 - 50 = 150 across, or 90 + 15 = 105 up. The texture range shrinks along the same axis,
    // so the sprite is cut off, not squeezed.
    const struct {
        FillMethod method;
        FillOrigin origin;
        UiScreenRect rect;
        Vector2 uvMin, uvMax;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, {0, 90, 50, 20}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::End, {150, 90, 50, 20}, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, FillOrigin::Start, {0, 90, 200, 5}, {0, 0}, {1, 0.25f}},
        {FillMethod::Vertical, FillOrigin::End, {0, 105, 200, 5}, {0, 0.75f}, {1, 1}},
    };
    Image& image = control<Image>("Bar", {100, 100}, {200, 20});
    image.imageType = ImageType::Filled;
    image.sprite = "bar";
    image.setFillAmount(0.25f);
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        frame();
        // One image gives one command in every pass, so commands from the previous frame do not
        // pile up.
        ASSERT_EQ(ui.drawList().size(), 1u);
        const UiDrawCommand& drawn = ui.drawList()[0];
        EXPECT_EQ(drawn.kind, UiDrawCommand::Kind::Sprite);
        EXPECT_EQ(drawn.rect, c.rect);
        EXPECT_EQ(drawn.uvMin, c.uvMin);
        EXPECT_EQ(drawn.uvMax, c.uvMax);
    }
}

TEST_F(UiImage, SimpleImageIgnoresFillAndInactiveImagesAreNotDrawn) {
    Image& image = control<Image>("Panel", {100, 100}, {200, 20});
    image.color = {1, 0, 0, 1};
    // The image type is never set to Filled here, so the half fill must leave the full width of
    // 200. Without a sprite the command is a plain Rect.
    image.setFillAmount(0.5f);
    frame();
    ASSERT_EQ(ui.drawList().size(), 1u);
    EXPECT_EQ(ui.drawList()[0].kind, UiDrawCommand::Kind::Rect);
    EXPECT_EQ(ui.drawList()[0].rect, (UiScreenRect{0, 90, 200, 20}));
    EXPECT_EQ(ui.drawList()[0].color, (Color{1, 0, 0, 1}));
    image.gameObject().setActive(false);
    frame();
    EXPECT_TRUE(ui.drawList().empty());
}

}  // namespace
}  // namespace ragbox::test

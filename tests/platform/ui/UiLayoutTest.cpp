// Rectangles laid out from anchors, pivots, positions and sizes, through nested parents, and
// moved or resized in screen pixels; with a reference height, laid out in units that scale with
// the screen's height, the text drawn at the same scale and the pointer hitting what is drawn.
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Screen coordinates start at the bottom left. The size is the span between the anchors plus
    // sizeDelta: stretched over 800 by 600 with -40 gives 760 by 560. The position offsets the
    // pivot from its place between the anchors: in the top-right case the pivot lands on (790,
    // 590), and as it is the rectangle's own top-right corner, 100 by 50 puts the bottom left at
    // (690, 540).
    const struct {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiScreenRect expected;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {350, 275, 100, 50}},
        {"top-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {690, 540, 100, 50}},
        {"stretched with 20 px insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 760, 560}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {0, 10, 800, 30}},
    };
    GameObject& o = engine.scene().createObject("Panel", &canvas.transform());
    UiRect& rect = *o.addComponent<UiRect>();
    // One rectangle serves all cases, so each must set all five fields or it would inherit values
    // from the one before. No frame is run: screenRect has to follow the fields at once.
    for (const auto& c : cases) {
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        EXPECT_EQ(rect.screenRect(), c.expected) << c.what;
    }
}

TEST_F(UiLayout, ChildrenLayOutInsideTheirParentAndFollowTheScreenSize) {
    GameObject& panel = engine.scene().createObject("Panel", &canvas.transform());
    UiRect& outer = *panel.addComponent<UiRect>();
    outer.anchorMin = {0.5f, 0};
    outer.anchorMax = {1, 1};
    outer.sizeDelta = {0, 0};  // the right half of the screen
    GameObject& item = engine.scene().createObject("Item", &panel.transform());
    UiRect& inner = *item.addComponent<UiRect>();
    inner.anchorMin = inner.anchorMax = inner.pivot = {0, 1};
    inner.sizeDelta = {50, 20};
    inner.anchoredPosition = {5, -5};
    // The panel starts at x 400, so the left edge is 400 + 5. The top is 600 - 5 = 595, and a
    // height of 20 puts the bottom at 575.
    EXPECT_EQ(inner.screenRect(), (UiScreenRect{405, 575, 50, 20}));
    engine.screen().setSize(1000, 400);
    // Nothing is set again after the resize. The panel now starts at x 500 and is 400 high, which
    // gives 500 + 5 and 400 - 5 - 20.
    EXPECT_EQ(inner.screenRect(), (UiScreenRect{505, 375, 50, 20}));
    // An object without a UiRect fills its parent.
    GameObject& plain = engine.scene().createObject("Plain", &panel.transform());
    EXPECT_EQ(layoutRectOf(plain, ui.screenSize()), (UiScreenRect{500, 0, 500, 400}));
}

TEST_F(UiLayout, ScreenPositionAndSizeCanBeSetDirectly) {
    GameObject& panel = engine.scene().createObject("Panel", &canvas.transform());
    UiRect& rect = *panel.addComponent<UiRect>();
    // The anchors are apart, spanning 320 by 120 pixels, so setSize cannot just store its argument
    // as sizeDelta: a size of 300 by 90 corresponds to a sizeDelta of -20 by -30.
    rect.anchorMin = {0.2f, 0.2f};
    rect.anchorMax = {0.6f, 0.4f};
    rect.pivot = {0.25f, 0.75f};
    rect.setSize({300, 90});
    rect.setScreenPosition({123, 456});
    EXPECT_EQ(rect.size(), Vector2(300, 90));
    EXPECT_EQ(rect.screenPosition(), Vector2(123, 456));
    const UiScreenRect r = rect.screenRect();
    // The screen position is that of the pivot, not of a corner, so the left edge lies a quarter
    // of the width before it, at 48, and the bottom three quarters of the height below it, at
    // 388.5.
    EXPECT_FLOAT_EQ(r.x, 123 - 0.25f * 300);
    EXPECT_FLOAT_EQ(r.y, 456 - 0.75f * 90);
}

TEST_F(UiLayout, AReferenceHeightScalesLayoutTextAndHitsWithTheScreensHeight) {
    // Offsets, sizes and font sizes are now in units of 1/600 of the screen's height, so at 800 by
    // 600 one unit is one pixel.
    ui.setReferenceHeight(600);
    GameObject& panel = engine.scene().createObject("Panel", &canvas.transform());
    UiRect& outer = *panel.addComponent<UiRect>();
    outer.anchorMin = outer.anchorMax = outer.pivot = {1, 1};
    outer.anchoredPosition = {-20, -20};
    outer.sizeDelta = {200, 100};
    GameObject& button = engine.scene().createObject("Button", &panel.transform());
    UiRect& inner = *button.addComponent<UiRect>();
    inner.anchorMin = inner.anchorMax = inner.pivot = {0, 0};
    inner.anchoredPosition = {10, 10};
    inner.sizeDelta = {80, 40};
    button.addComponent<Image>();
    auto& pressed = *button.addComponent<Button>();
    EventLog clicks;
    clicks.listen(pressed.onClick);
    Text& caption = *button.addComponent<Text>();
    caption.text = "Go";
    caption.fontSize = 20;
    // At 640 by 300 the scale is 0.5: the 20 unit inset becomes 10 pixels, so the panel's right
    // edge is at 630 and its left at 530. The button's inset of 10 becomes 5, which puts it at
    // 535.
    const struct {
        Vector2 screen;
        UiScreenRect panel, button;
    } cases[] = {
        {{800, 600}, {580, 480, 200, 100}, {590, 490, 80, 40}},
        // Half as tall: everything half the size, kept at the top-right corner of a screen
        // that is wider for its height.
        {{640, 300}, {530, 240, 100, 50}, {535, 245, 40, 20}},
        {{1600, 1200}, {1160, 960, 400, 200}, {1180, 980, 160, 80}},
    };
    for (const auto& c : cases) {
        engine.screen().setSize(int(c.screen.x), int(c.screen.y));
        // The width plays no part in the scale.
        const float scale = c.screen.y / 600;
        EXPECT_FLOAT_EQ(ui.scale(), scale);
        EXPECT_EQ(outer.screenRect(), c.panel) << c.screen.y;
        EXPECT_EQ(inner.screenRect(), c.button) << c.screen.y;
        // The rectangles are right as soon as the screen changes, but the draw list needs a frame
        // to be rebuilt.
        frame();
        std::vector<UiDrawCommand> drawn;
        for (const UiDrawCommand& command : ui.drawList()) {
            // The image and the caption sit on the same object, so both carry its id; the image is
            // drawn first.
            if (command.source == button.id()) drawn.push_back(command);
        }
        ASSERT_EQ(drawn.size(), 2u) << "the image and the caption";
        EXPECT_EQ(drawn[0].rect, c.button);
        EXPECT_FLOAT_EQ(drawn[1].fontSize, 20 * scale);
        const size_t before = clicks.count();
        // One pixel inside the bottom-left corner, then one pixel outside it. Hits tested at
        // another scale than the drawing would miss the first or accept the second.
        clickAt({c.button.x + 1, c.button.y + 1});
        clickAt({c.button.x - 1, c.button.y - 1});
        EXPECT_EQ(clicks.count(), before + 1) << "a click inside the drawn button, not beside it";
        // Set in pixels, read back in pixels, whatever the scale.
        inner.setSize({60, 30});
        inner.setScreenPosition({c.button.x + 5, c.button.y + 5});
        // Compared with a tolerance because converting to units and back may round.
        EXPECT_NEAR(inner.size().x, 60, 1e-3f);
        EXPECT_NEAR(inner.screenPosition().y, c.button.y + 5, 1e-3f);
        // The setters overwrote these two fields, and the next screen size expects the original
        // layout, so they are put back in units.
        inner.anchoredPosition = {10, 10};
        inner.sizeDelta = {80, 40};
    }
}

}  // namespace
}  // namespace ragbox::test

// Rectangles laid out from anchors, pivots, positions and sizes, through nested parents, and
// moved or resized in screen pixels.
#include "UiFixture.h"

namespace ragbox::test {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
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
    EXPECT_EQ(inner.screenRect(), (UiScreenRect{405, 575, 50, 20}));
    engine.screen().setSize(1000, 400);
    EXPECT_EQ(inner.screenRect(), (UiScreenRect{505, 375, 50, 20}));
    // An object without a UiRect fills its parent.
    GameObject& plain = engine.scene().createObject("Plain", &panel.transform());
    EXPECT_EQ(layoutRectOf(plain, ui.screenSize()), (UiScreenRect{500, 0, 500, 400}));
}

TEST_F(UiLayout, ScreenPositionAndSizeCanBeSetDirectly) {
    GameObject& panel = engine.scene().createObject("Panel", &canvas.transform());
    UiRect& rect = *panel.addComponent<UiRect>();
    rect.anchorMin = {0.2f, 0.2f};
    rect.anchorMax = {0.6f, 0.4f};
    rect.pivot = {0.25f, 0.75f};
    rect.setSize({300, 90});
    rect.setScreenPosition({123, 456});
    EXPECT_EQ(rect.size(), Vector2(300, 90));
    EXPECT_EQ(rect.screenPosition(), Vector2(123, 456));
    const UiScreenRect r = rect.screenRect();
    EXPECT_FLOAT_EQ(r.x, 123 - 0.25f * 300);
    EXPECT_FLOAT_EQ(r.y, 456 - 0.75f * 90);
}

}  // namespace
}  // namespace ragbox::test

// The on-screen layout on its own, without a scene: the button cluster moves up over a HUD box
// under it, shrinks to fit under a HUD box above it but never below 48 dp across, keeps to the
// safe area, and the stick's zone stops below the HUD on the left.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/TouchLayout.h"

namespace ragbox::test {
namespace {

ScreenBox clusterOf(const TouchPlacement& placed) {
    ScreenBox box = ScreenBox::around(placed.buttons[0].centre, placed.buttons[0].radius);
    for (const PlacedCircle& c : placed.buttons) {
        const ScreenBox b = ScreenBox::around(c.centre, c.radius);
        const float right = std::max(box.right(), b.right()), top = std::max(box.top(), b.top());
        box.x = std::min(box.x, b.x);
        box.y = std::min(box.y, b.y);
        box.width = right - box.x;
        box.height = top - box.y;
    }
    return box;
}

struct Case {
    const char* what;
    TouchScreen screen;
    bool shrinks;
    bool clearOfHud;  // false only where 48 dp cannot fit: the size wins
};

TEST(TouchLayoutPlacement, ClusterClearsTheHudAndShrinksNoSmallerThan48Dp) {
    const TouchLayout layout = TouchLayout::defaults();
    const ScreenBox ammo{2200, 0, 200, 60};
    const ScreenBox deepBar{1400, 520, 1000, 560};    // reaches half way down the screen
    const ScreenBox wholeSide{1400, 200, 1000, 880};  // leaves too little room for 48 dp
    const Case cases[] = {
        {"no HUD", {{2400, 1080}, 2.6f, {}, {}}, false, true},
        {"ammunition under the cluster", {{2400, 1080}, 2.6f, {}, {ammo}}, false, true},
        {"a deep bar above it", {{2400, 1080}, 2.0f, {}, {ammo, deepBar}}, true, true},
        {"a notch and rounded corners",
         {{2400, 1080}, 2.6f, {120, 120, 60, 0}, {ammo}},
         false,
         true},
        {"hardly any room", {{2400, 1080}, 2.0f, {}, {wholeSide}}, true, false},
    };
    for (const Case& c : cases) {
        const TouchPlacement placed = layout.place(c.screen);
        const ScreenBox cluster = clusterOf(placed);
        const float density = c.screen.density;
        EXPECT_EQ(placed.scale < density, c.shrinks) << c.what;
        for (const PlacedCircle& b : placed.buttons)
            EXPECT_GE(2 * b.radius / density, 48.0f - 1e-3f) << c.what;
        EXPECT_LE(cluster.right(), c.screen.size.x - c.screen.safe.right) << c.what;
        EXPECT_GE(cluster.y, c.screen.safe.bottom) << c.what;
        bool covers = false;
        for (const ScreenBox& hud : c.screen.hud) covers = covers || cluster.overlaps(hud);
        EXPECT_EQ(covers, !c.clearOfHud) << c.what;
    }
}

TEST(TouchLayoutPlacement, TheStickZoneIsTheLeftHalfBelowTheHudThere) {
    const TouchLayout layout = TouchLayout::defaults();
    const ScreenBox vitals{20, 900, 300, 160};
    const TouchPlacement placed = layout.place({{2400, 1080}, 2.6f, {100, 0, 0, 0}, {vitals}});
    EXPECT_EQ(placed.stickZone.x, 100.0f);
    EXPECT_FLOAT_EQ(placed.stickZone.right(), 100 + 2300 / 2.0f);
    EXPECT_LT(placed.stickZone.top() + placed.stickRest.radius, vitals.y)
        << "a stick taken at the zone's top edge stays under the vitals";
    EXPECT_TRUE(placed.stickZone.contains(placed.stickRest.centre));
    EXPECT_GE(placed.stickRest.centre.x - placed.stickRest.radius * layout.runReach, 100.0f)
        << "the resting run ring keeps clear of the notch";
}

}  // namespace
}  // namespace ragbox::test

// The sandbox's HUD laid out on screens from 4:3 to 21:9, headless: every piece lies on the
// screen, no two pieces overlap (the clock, the vitals bars, the money counter, the slow-motion
// hourglass, the ammunition, the top-right buttons and the inspector's bar, and the on-screen
// stick and buttons), and the controls panel's text fits its box, clear of the inspector's bar.
#include <algorithm>
#include <sstream>
#include <vector>

#include "LevelRun.h"
#include "game/sandbox/HelpOverlay.h"
#include "platform/input/InputDevices.h"
#include "platform/input/TouchControls.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

struct Piece {
    std::string name;
    UiScreenRect rect;
};

bool overlap(const UiScreenRect& a, const UiScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool inside(const UiScreenRect& r, Vector2 screen) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
}

class HudLayout : public ::testing::TestWithParam<Vector2> {
protected:
    void SetUp() override {
        screen = GetParam();
        run.engine.screen().setSize(int(screen.x), int(screen.y));
        run.engine.loadScene("sandbox");
        run.frames(2);
        run.at("SlowMoSprite").setActive(true);
    }

    UiScreenRect rectOf(const std::string& path) { return layoutRectOf(run.at(path), screen); }
    Piece piece(const std::string& name, const std::string& path) { return {name, rectOf(path)}; }

    /// The square around a round on-screen control.
    Piece control(const std::string& name, Vector2 share, float radius) {
        TouchControls& touch = run.engine.module<InputDevices>()->touchControls();
        const Vector2 centre = touch.pixels(share);
        const float r = radius * touch.unit();
        return {name, {centre.x - r, centre.y - r, 2 * r, 2 * r}};
    }

    std::vector<Piece> pieces() {
        std::vector<Piece> all{
            piece("clock", "GameClock/Clock"),
            piece("vitals", "FPSController/HUD/Vitals"),
            piece("money", "MoneyCounter/Money"),
            piece("money added", "MoneyCounter/Added"),
            piece("hourglass", "SlowMoSprite/Hourglass"),
            piece("ammo", "FPSController/HUD/AmmoText"),
            piece("pause button", "PauseMenu/PauseButton"),
            piece("help button", "Help/HelpButton"),
            piece("boost button", "Help/BoostButton"),
            piece("inspector bar", "InspectorPanel/Bar"),
        };
        const TouchLayout& layout = run.engine.module<InputDevices>()->touchControls().layout();
        all.push_back(control("stick", layout.stickCenter, layout.stickRadius));
        for (const TouchButton& b : layout.buttons)
            all.push_back(control(b.label, b.center, b.radius));
        return all;
    }

    Vector2 screen;
    LevelRun run;
};

TEST_P(HudLayout, PiecesLieOnTheScreenApartFromEachOther) {
    const std::vector<Piece> all = pieces();
    std::ostringstream faults;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!inside(all[i].rect, screen)) faults << all[i].name << " leaves the screen; ";
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (overlap(all[i].rect, all[j].rect))
                faults << all[i].name << " covers " << all[j].name << "; ";
        }
    }
    EXPECT_EQ(faults.str(), "") << screen.x << " x " << screen.y;
}

// The default font's glyphs are 7 pixels wide at its 13-pixel size, and lines are one font
// size apart (ImGuiUiPainter), so the text's block is known without drawing it.
TEST_P(HudLayout, ControlsPanelTextFitsItsBoxBelowTheInspectorBar) {
    HelpOverlay& help = run.component<HelpOverlay>("Help");
    help.Toggle();
    const Text& text = run.component<Text>("Help/Panel/Text");
    std::istringstream lines(text.text);
    size_t longest = 0, count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        longest = std::max(longest, line.size());
    const float size = float(text.fontSize);
    const UiScreenRect box = rectOf("Help/Panel/Text");
    EXPECT_LE(float(longest) * size * 7 / 13, box.width) << "the longest line spills out sideways";
    EXPECT_LE(float(count) * size, box.height) << "the lines spill out below";
    const UiScreenRect panel = rectOf("Help/Panel");
    EXPECT_TRUE(inside(panel, screen));
    EXPECT_FALSE(overlap(panel, rectOf("InspectorPanel/Bar")))
        << "the panel runs under the inspector's bar";
    EXPECT_FALSE(overlap(panel, rectOf("FPSController/HUD/AmmoText")));
}

INSTANTIATE_TEST_SUITE_P(FourByThreeTo21By9, HudLayout,
                         ::testing::Values(Vector2(1280, 720), Vector2(1920, 1080),
                                           Vector2(2400, 1080), Vector2(960, 720),
                                           Vector2(1024, 768), Vector2(2560, 1080)));

}  // namespace
}  // namespace ragbox::test

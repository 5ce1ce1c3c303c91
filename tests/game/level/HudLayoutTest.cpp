// The sandbox's HUD laid out on screens from 4:3 to 21:9, 412 to 1440 rows, at pixel densities
// from 1 to 3, headless: every piece lies on the screen (the on-screen controls inside the safe
// area), no two pieces overlap (the clock, the vitals bars, the money counter, the slow-motion
// hourglass, the ammunition, the top-right buttons, the inspector's bar, the sandbox tools'
// buttons at the left edge, and the on-screen stick with its run ring and buttons), no control
// is under 48 dp across, and the controls panel's text fits its box, clear of the inspector's
// bar.
#include <algorithm>
#include <sstream>
#include <vector>

#include "LevelRun.h"
#include "game/sandbox/HelpOverlay.h"
#include "platform/core/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

struct Piece {
    std::string name;
    UiScreenRect rect;
};

// Pieces that touch do not overlap; at a fractional UI scale edges that meet at 720 rows may
// come out a rounding error apart.
bool overlap(const UiScreenRect& a, const UiScreenRect& b) {
    constexpr float kRounding = 1e-3f;
    return a.x + kRounding < b.x + b.width && b.x + kRounding < a.x + a.width &&
           a.y + kRounding < b.y + b.height && b.y + kRounding < a.y + a.height;
}

bool inside(const UiScreenRect& r, Vector2 screen) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
}

struct Display {
    Vector2 size;
    float density;  // pixels per dp
    ScreenInsets safe{};
};

std::ostream& operator<<(std::ostream& out, const Display& d) {
    return out << d.size.x << " x " << d.size.y << " at " << d.density << " px/dp, insets "
               << d.safe.left << "/" << d.safe.right << "/" << d.safe.bottom << "/" << d.safe.top;
}

bool inside(const ScreenBox& r, const ScreenBox& area) {
    return r.x >= area.x && r.y >= area.y && r.right() <= area.right() && r.top() <= area.top();
}

// Every size at every density, except those under 320 dp on their short side: no screen is
// that small (a 720-row screen at 3 px/dp would be under 2.5 inches tall). Phones' shapes get a
// case with a notch's inset at the sides and rounded corners at the bottom.
std::vector<Display> displays() {
    const std::vector<Vector2> sizes{{1280, 720},  {1680, 720},  {1920, 1080}, {2400, 1080},
                                     {2560, 1080}, {3200, 1440}, {960, 720},   {1024, 768},
                                     {732, 412},   {915, 412},   {961, 412},   {960, 540},
                                     {1260, 540}};
    std::vector<Display> out;
    for (Vector2 size : sizes) {
        for (float density : {1.0f, 2.0f, 2.6f, 3.0f}) {
            if (size.y / density >= 320) out.push_back({size, density});
        }
    }
    out.push_back({{2400, 1080}, 2.6f, {110, 110, 40, 0}});
    out.push_back({{3200, 1440}, 3.0f, {140, 60, 50, 0}});
    return out;
}

class HudLayout : public ::testing::TestWithParam<Display> {
protected:
    void SetUp() override {
        screen = GetParam().size;
        run.engine.screen().setSize(int(screen.x), int(screen.y));
        TouchControls& touch = controls();
        touch.setDensity(GetParam().density);
        touch.setSafeInsets(GetParam().safe);
        run.engine.loadScene("sandbox");
        run.frames(2);
        run.at("SlowMoSprite").setActive(true);
        ASSERT_EQ(run.engine.input().hudBoxes().size(), 17u) << "the scene tells where its HUD is";
    }
    TouchControls& controls() { return run.engine.module<InputDevices>()->touchControls(); }

    UiScreenRect rectOf(const std::string& path) { return layoutRectOf(run.at(path), screen); }
    Piece piece(const std::string& name, const std::string& path) { return {name, rectOf(path)}; }

    /// The square around a round on-screen control.
    static Piece control(const std::string& name, Vector2 centre, float radius) {
        return {name, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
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
            piece("ease button", "Help/EaseButton"),
            piece("inspector bar", "InspectorPanel/Bar"),
            piece("spawn button", "SandboxTools/SpawnButton"),
            piece("undo button", "SandboxTools/UndoButton"),
            piece("redo button", "SandboxTools/RedoButton"),
            piece("weld button", "SandboxTools/WeldButton"),
            piece("rope button", "SandboxTools/RopeButton"),
            piece("clear button", "SandboxTools/ClearButton"),
        };
        const TouchLayout& layout = controls().layout();
        const TouchPlacement& placed = controls().placement();
        all.push_back(control("run ring", placed.stickRest.centre,
                              placed.stickRest.radius * layout.runReach));
        for (size_t i = 0; i < layout.buttons.size(); ++i) {
            all.push_back(control(layout.buttons[i].label, placed.buttons[i].centre,
                                  placed.buttons[i].radius));
        }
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
    EXPECT_EQ(faults.str(), "") << GetParam();
}

TEST_P(HudLayout, ControlsAreAtLeast48DpAcrossInsideTheSafeArea) {
    const TouchPlacement& placed = controls().placement();
    const float density = GetParam().density;
    const ScreenInsets& safe = GetParam().safe;
    const ScreenBox area{safe.left, safe.bottom, screen.x - safe.left - safe.right,
                         screen.y - safe.bottom - safe.top};
    const TouchLayout& layout = controls().layout();
    std::vector<PlacedCircle> circles = placed.buttons;
    circles.push_back({placed.stickRest.centre, placed.stickRest.radius * layout.runReach});
    for (const PlacedCircle& c : circles) {
        EXPECT_GE(2 * c.radius / density, 48.0f - 1e-3f) << GetParam();
        EXPECT_TRUE(inside(ScreenBox::around(c.centre, c.radius), area)) << GetParam();
    }
    EXPECT_GT(placed.stickZone.height, placed.stickRest.radius * 2)
        << "the stick's zone reaches above the resting stick: " << GetParam();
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
    // The text is drawn at its size in layout units times the UI's scale, as its box is.
    const float size = float(text.fontSize) * run.engine.module<UiModule>()->scale();
    const UiScreenRect box = rectOf("Help/Panel/Text");
    EXPECT_LE(float(longest) * size * 7 / 13, box.width) << "the longest line spills out sideways";
    EXPECT_LE(float(count) * size, box.height) << "the lines spill out below";
    const UiScreenRect panel = rectOf("Help/Panel");
    EXPECT_TRUE(inside(panel, screen));
    EXPECT_FALSE(overlap(panel, rectOf("InspectorPanel/Bar")))
        << "the panel runs under the inspector's bar";
    EXPECT_FALSE(overlap(panel, rectOf("FPSController/HUD/AmmoText")));
}

INSTANTIATE_TEST_SUITE_P(FourByThreeTo21By9, HudLayout, ::testing::ValuesIn(displays()));

}  // namespace
}  // namespace ragbox::test

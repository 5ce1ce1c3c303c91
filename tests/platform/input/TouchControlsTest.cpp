// The on-screen controls turn fingers and mouse clicks on them into the game's buttons,
// keys and axes, and keep those fingers and clicks from the game.
#include <imgui.h>

#include <glm/geometric.hpp>

#include "InputFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/TouchControls.h"

namespace ragbox::test {
namespace {

// Fingers and mouse clicks are queued as input, frame() passes them through the TouchControls
// source, and the checks read the buttons, keys, axes and touches that the game would see. A
// finger's role depends on where it lands and what it does next: it may press a button, steer the
// stick, look around, or click in the world as a tap or a hold. The suites are aliases of one
// fixture with a 1280 by 720 screen and the controls shown; tests of hidden controls change the
// mode. The last test runs the same path through a whole Engine. Traces use H, D, U and a dash for
// held, pressed, released and idle.
class TouchControlsTest : public InputFixture {
protected:
    TouchControlsTest() {
        // The size comes before any placement is asked for, because button centres and the halves
        // of the screen depend on it.
        Screen::setSize(1280, 720);
        controls.setMode(TouchControlsMode::Always);
    }
    // The screen size is static and would otherwise carry over into later tests.
    ~TouchControlsTest() override { Screen::reset(); }

    /// The pixel centre of the default button labelled `label`.
    Vector2 button(const std::string& label) {
        const std::vector<TouchButton>& buttons = controls.layout().buttons;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].label == label) return controls.placement().buttons[i].centre;
        }
        throw std::runtime_error("no button " + label);
    }

    // The input object owns the controls; the reference lets tests change their mode and look at
    // the stick.
    TouchControls& controls = input.addSource(std::make_unique<TouchControls>(input));
};

using TouchControlsButtons = TouchControlsTest;

TEST_F(TouchControlsButtons, FireReadsDownForOneFrameAndHeldWhileTheFingerStays) {
    queue.touchBegan(0, button("FIRE"));
    std::string trace;
    for (int frameNumber = 0; frameNumber < 5; ++frameNumber) {
        // The release is queued before the fourth frame, so that frame reads U and the fifth is
        // idle. Lifting a few pixels off centre makes no difference.
        if (frameNumber == 3) queue.touchEnded(0, button("FIRE") + Vector2(3, 0));
        frame();
        trace += buttonTrace("Fire1") + " ";
        EXPECT_EQ(input.touchCount(), 0) << "the finger belongs to the control";
    }
    EXPECT_EQ(trace, "HD H H U - ");
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(TouchControlsButtons, TapInsideOneFrameStillPressesOnce) {
    queue.touchBegan(4, button("FIRE"));
    // Both events arrive before any frame runs. The press is shown first and the release held over
    // to the next frame; applied together they would cancel out and the shot would be lost.
    queue.touchEnded(4, button("FIRE"));
    std::string trace;
    for (int i = 0; i < 3; ++i) {
        frame();
        trace += buttonTrace("Fire1") + " ";
    }
    EXPECT_EQ(trace, "HD U - ");
}

TEST_F(TouchControlsButtons, EachButtonPressesTheKeyTheGameReads) {
    struct Case {
        const char* label;
        KeyCode key;
    };
    const Case cases[] = {{"JUMP", KeyCode::Space},     {"R", KeyCode::R},
                          {"AIM", KeyCode::M},          {"UP", KeyCode::UpArrow},
                          {"DOWN", KeyCode::DownArrow}, {"SLOW", KeyCode::Z}};
    int finger = 0;
    for (const Case& c : cases) {
        queue.touchBegan(finger, button(c.label));
        frame();
        EXPECT_EQ(keyTrace(c.key), "HD") << c.label;
        // The finger number goes up after the release, so every button is tried with a finger id
        // not used before in the loop.
        queue.touchEnded(finger++, button(c.label));
        frame();
        EXPECT_EQ(keyTrace(c.key), "U") << c.label;
    }
    queue.touchBegan(0, button("JUMP"));
    frame();
    EXPECT_TRUE(input.getButton("Jump")) << "the jump key also drives the Jump button";
}

TEST_F(TouchControlsButtons, TwoFingersOnOneButtonReleaseWithTheLast) {
    // Both fingers land on the same button, 10 pixels apart. Lifting the first must leave it held,
    // so the button has to keep track of its fingers rather than react to any single release.
    queue.touchBegan(0, button("FIRE"));
    queue.touchBegan(1, button("FIRE") + Vector2(10, 0));
    frame();
    queue.touchEnded(0, button("FIRE"));
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "H");
    queue.touchEnded(1, button("FIRE"));
    frame();
    EXPECT_EQ(buttonTrace("Fire1"), "U");
}

using TouchControlsAxes = TouchControlsTest;

TEST_F(TouchControlsAxes, DragInTheLookAreaGivesMouseXAndY) {
    Vector2 start(900, 600);  // right half, clear of the buttons
    queue.touchBegan(2, start);
    frame();
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    // Moves carry absolute positions, so two in one frame add up to the last offset, 50 and -20,
    // not to their sum. The whole drag counts, including the first pixels that were needed to tell
    // it from a tap.
    queue.touchMoved(2, start + Vector2(30, -10));
    queue.touchMoved(2, start + Vector2(50, -20));
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 5.0f);  // 50 pixels at 0.1 per pixel
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -2.0f);
    frame();  // the finger rests
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    // The lift's position counts as motion too: 50 to 60 by the move and 60 to 70 by the end make
    // 20 pixels, or 2.0.
    queue.touchMoved(2, start + Vector2(60, -20));
    queue.touchEnded(2, start + Vector2(70, -20));
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 2.0f);
    frame();
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f) << "the look ends with the finger";
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchControlsAxes, StickFloatsToTheThumbAndGivesUpToFullDeflection) {
    const Vector2 thumb(350, 300);  // left half, nowhere near where the stick rests
    // Offsets are given in stick radii, so the test does not depend on the radius in pixels.
    const float radius = controls.stick().radius;
    queue.touchBegan(0, thumb);
    frame();
    EXPECT_EQ(controls.stick().centre, thumb) << "the stick centres under the thumb";
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f) << "landing does not walk";
    // Deflection is the distance from the landing point divided by the radius, so half a radius
    // reads 0.5, with no dead zone.
    queue.touchMoved(0, thumb + Vector2(radius * 0.5f, 0));
    frame();
    EXPECT_NEAR(input.getAxisRaw("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(input.getAxisRaw("Vertical"), 0.0f, 1e-5f);
    // 1.2 radii is clamped to 1 on the axis, yet stays short of the push that starts a run.
    queue.touchMoved(0, thumb + Vector2(0, radius * 1.2f));
    frame();
    EXPECT_NEAR(input.getAxis("Vertical"), 1.0f, 1e-5f) << "held to the rim beyond it";
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 1e-5f);
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "-") << "just past the rim is not yet a run";
    queue.touchEnded(0, thumb);
    frame();
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
    EXPECT_EQ(input.touchCount(), 0) << "a thumb that walked clicks nothing where it lifts";
    EXPECT_FALSE(input.pointerByFinger());
    EXPECT_EQ(controls.stick().centre, controls.placement().stickRest.centre);
}

// The run lock holds the keyboard's run key, so stamina and every other rule of running apply
// as they do to the key.
TEST_F(TouchControlsAxes, PushingPastTheRimLocksRunningUntilTheThumbComesBackOrLifts) {
    const Vector2 thumb(300, 250);
    const float radius = controls.stick().radius;
    queue.touchBegan(0, thumb);
    queue.touchMoved(0, thumb + Vector2(0, radius * 1.5f));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "HD");
    EXPECT_TRUE(controls.runLocked());
    queue.touchMoved(0, thumb + Vector2(radius * 0.7f, radius * 0.3f));  // steering, still out
    frame();
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "H") << "locked while the stick stays pushed";
    queue.touchMoved(0, thumb + Vector2(0, radius * 0.3f));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "U") << "back near the centre it walks";
    // Pushing out again without lifting must give a fresh press, so the lock can be taken more
    // than once by the same touch.
    queue.touchMoved(0, thumb + Vector2(radius * 2, 0));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "HD");
    queue.touchEnded(0, thumb + Vector2(radius * 2, 0));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "U") << "lifting the thumb stops running";
    EXPECT_FALSE(controls.runLocked());
}

TEST_F(TouchControlsAxes, ASecondThumbOnTheLeftLooksWhileTheStickIsHeld) {
    queue.touchBegan(0, {300, 250});
    // (500, 500) is in the left half, where a lone thumb would take the stick. As the first finger
    // holds it, this one looks instead: 40 pixels give 4.0, and the stick's centre stays put.
    queue.touchBegan(1, {500, 500});
    queue.touchMoved(1, {540, 500});
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 4.0f);
    EXPECT_EQ(controls.stick().centre, Vector2(300, 250));
}

using TouchControlsTaps = TouchControlsTest;

// The world sees a tap as a finger of its own: pointer button 0 down where it landed, up in
// the next frame; the view does not move.
TEST_F(TouchControlsTaps, ATapClicksWhereItLandedAndADragOnlyLooks) {
    input.setCursorLockState(CursorLockMode::Locked);  // as a first-person view keeps it
    const Vector2 prop(900, 400);
    queue.touchBegan(3, prop);
    frame();
    EXPECT_FALSE(input.getMouseButton(0)) << "a touch is held back until it shows what it is";
    // The finger drifts by (4, -3), 5 pixels in all, which is within the slop. The click is still
    // placed at the landing point, not where the finger lifted.
    queue.touchMoved(3, prop + Vector2(4, -3));  // a finger is never quite still
    queue.touchEnded(3, prop + Vector2(4, -3));
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(Vector2(input.mousePosition()), prop) << "a finger is where it touched";
    EXPECT_FALSE(input.getButton("Fire1")) << "a tap is not the mouse the fire button is bound to";
    EXPECT_EQ(input.getAxisRaw("Mouse X"), 0.0f);
    // The release gets a frame of its own, so the world sees a full press and release. The pointer
    // goes back to the mouse one frame later.
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    frame();
    EXPECT_FALSE(input.pointerByFinger());
    EXPECT_EQ(Vector2(input.mousePosition()), Vector2(640, 360)) << "the locked mouse is back";

    queue.touchBegan(4, prop);
    queue.touchMoved(4, prop + Vector2(-30, 0));  // past the slop
    frame();
    queue.touchEnded(4, prop + Vector2(-30, 0));
    // A click by mistake would be down in this frame and up in the next, which is why the check
    // after both also asks for the release.
    frame();
    frame();
    EXPECT_FALSE(input.getMouseButtonDown(0) || input.getMouseButtonUp(0));
    EXPECT_FALSE(input.pointerByFinger()) << "a drag clicks nothing";
    EXPECT_EQ(log.errorCount(), 0);
}

// The landing frame counts as time zero, so the fourth frame is at 0.3 s and the fifth at 0.4 s,
// the first one past 0.35. From then on the touch is a held pointer button and can no longer
// become a look drag.
TEST_F(TouchControlsTaps, ATouchThatRestsPressesThenDragsWithTheFinger) {
    const Vector2 body(900, 400);
    queue.touchBegan(5, body);
    std::string trace;
    for (int i = 0; i < 5; ++i) {  // 0.1 s frames against a 0.35 s hold
        frame();
        trace += input.getMouseButtonDown(0) ? 'D' : input.getMouseButton(0) ? 'H' : '.';
    }
    EXPECT_EQ(trace, "....D");
    // This is far beyond the slop, but the hold has already been decided, so the movement goes to
    // the pointer and not to the view.
    queue.touchMoved(5, body + Vector2(-200, 50));
    frame();
    EXPECT_TRUE(input.getMouseButton(0));
    EXPECT_EQ(Vector2(input.mousePosition()), body + Vector2(-200, 50)) << "the press follows";
    EXPECT_EQ(input.getAxisRaw("Mouse X"), 0.0f) << "a hold drags, it does not look";
    queue.touchEnded(5, body + Vector2(-200, 50));
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(TouchControlsTaps, ACancelledTouchClicksNothingOnTheStickOrOffIt) {
    // The two points cover the look area and the stick's half. Two frames pass after the cancel,
    // because a tap's click would otherwise still be under way.
    for (Vector2 at : {Vector2(900, 400), Vector2(300, 300)}) {
        queue.touchBegan(0, at);
        frame();
        queue.touchCanceled(0, at);
        frame();
        frame();
        EXPECT_FALSE(input.pointerByFinger()) << at.x;
        EXPECT_EQ(input.touchCount(), 0);
    }
}

TEST_F(TouchControlsTaps, AQuickTapOnTheStickAlsoClicks) {
    // The left half normally belongs to the stick, but a short touch that barely moves is a tap
    // there as well, and clicks at its landing point.
    queue.touchBegan(0, {300, 300});
    frame();
    queue.touchEnded(0, {302, 300});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(Vector2(input.mousePosition()), Vector2(300, 300));
}

TEST_F(TouchControlsTaps, SlopAndLookCountInDpOnADenseScreen) {
    Screen::setSize(2400, 1080);
    controls.setDensity(3);
    queue.touchBegan(0, {1300, 700});
    // 24 pixels at density 3 are 8 dp. Counted as raw pixels they would be a drag, since the 20 dp
    // below already are.
    queue.touchMoved(0, {1324, 700});  // 8 dp: still a tap
    queue.touchEnded(0, {1324, 700});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    // These two frames let the first tap's press and release finish before the second finger
    // lands.
    frame();
    frame();
    queue.touchBegan(1, {1300, 700});
    // 60 pixels / 3 = 20 dp, at 0.1 per dp, gives 2.0.
    queue.touchMoved(1, {1360, 700});  // 20 dp
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 2.0f) << "as 20 pixels at density 1";
    EXPECT_FALSE(input.getMouseButton(0));
}

using TouchControlsPassing = TouchControlsTest;

TEST_F(TouchControlsPassing, FingersOnHiddenControlsReachTheGame) {
    controls.setMode(TouchControlsMode::Never);
    // This spot in the left half would start the stick if the controls were shown. Hidden, they
    // leave the finger alone, and it works the pointer as button 0.
    queue.touchBegan(0, {300, 650});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, Vector2(300, 650));
    EXPECT_TRUE(input.getMouseButtonDown(0));
}

TEST_F(TouchControlsPassing, AutoModeShowsTheControlsOnceTheScreenIsTouched) {
    controls.setMode(TouchControlsMode::Auto);
    // The mouse click lands right on the FIRE button, so it would be swallowed if the controls
    // were already active.
    queue.pointerMovedTo(button("FIRE"));
    queue.mouseButtonDown(0);
    frame();
    EXPECT_FALSE(controls.visible());
    EXPECT_TRUE(input.getMouseButton(0)) << "hidden controls leave the mouse alone";
    // The mouse has to be up before the last check, because its left button also drives Fire1 and
    // would make that check pass by itself.
    queue.mouseButtonUp(0);
    queue.touchBegan(0, {300, 650});
    frame();
    EXPECT_TRUE(controls.visible());
    queue.touchBegan(1, button("FIRE"));
    frame();
    EXPECT_TRUE(input.getButton("Fire1"));
}

TEST_F(TouchControlsPassing, MouseWorksTheControlsUnlessTheCursorIsLocked) {
    queue.pointerMovedTo(button("JUMP"));
    queue.mouseButtonDown(0);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::Space), "HD");
    EXPECT_FALSE(input.getMouseButton(0)) << "the click belongs to the control";
    // The mouse button normally fires, so a click on JUMP must be hidden from the button bindings
    // as well as from the raw mouse state.
    EXPECT_FALSE(input.getButton("Fire1"));
    queue.mouseButtonUp(0);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::Space), "U");

    // The queued pointer was last placed on JUMP, but a locked cursor points at nothing on screen,
    // so the same click now goes to the game.
    input.setCursorLockState(CursorLockMode::Locked);
    queue.mouseButtonDown(0);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::Space), "-");
    EXPECT_TRUE(input.getButton("Fire1")) << "a locked mouse clicks into the game";
}

TEST_F(TouchControlsPassing, PressesWhereSomethingElseClaimsThemPassOnEvenInTheLookArea) {
    const Vector2 claimedSpot{1200, 680};  // top right, inside the look area
    // The hit test stands in for a UI element, a circle 30 pixels around the spot. The controls
    // have to ask it before they take a finger or a click.
    input.setUiHitTest([&](Vector2 at) { return glm::distance(at, claimedSpot) < 30; });
    queue.touchBegan(0, claimedSpot);
    queue.pointerMovedTo(claimedSpot);
    queue.mouseButtonDown(0);
    frame();
    ASSERT_EQ(input.touchCount(), 1) << "the finger reaches whoever claimed the spot";
    EXPECT_TRUE(input.uiMouseButton(0)) << "and so does the click";
    EXPECT_FALSE(input.getMouseButton(0)) << "which the world does not see";
    // Ownership is settled at landing. Moving 200 pixels away leaves the claimed circle, but the
    // finger still belongs to whoever claimed it.
    queue.touchMoved(0, claimedSpot + Vector2(-200, 0));
    frame();
    EXPECT_EQ(input.getAxisRaw("Mouse X"), 0.0f) << "it never became a look drag";
    queue.touchEnded(0, claimedSpot);
    queue.mouseButtonUp(0);
    frame();

    queue.touchBegan(1, button("FIRE"));
    queue.touchBegan(2, {900, 500});
    frame();
    EXPECT_TRUE(input.getButton("Fire1")) << "unclaimed spots still work the controls";
    EXPECT_EQ(input.touchCount(), 0);
}

// draw() returns whether it drew, and must hold back when there is no context, no open frame, or
// the controls are hidden.
TEST_F(TouchControlsPassing, DrawsOnlyInsideAnImGuiFrame) {
    EXPECT_FALSE(controls.draw()) << "no ImGui context";
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a test leaves no settings file behind
    io.DisplaySize = ImVec2(1280, 720);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // With no renderer backend in the test, this call builds the font atlas that NewFrame needs;
    // the pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    EXPECT_FALSE(controls.draw()) << "outside a frame";
    ImGui::NewFrame();
    EXPECT_TRUE(controls.draw());
    // Render closes the frame and makes the draw data available, so the vertex count can be read
    // only after it.
    ImGui::Render();
    int vertices = ImGui::GetDrawData()->TotalVtxCount;
    EXPECT_GT(vertices, 300) << "a stick and seven labelled buttons";
    controls.setMode(TouchControlsMode::Never);
    ImGui::NewFrame();
    EXPECT_FALSE(controls.draw());
    ImGui::Render();
    // The context is global, so it is destroyed here rather than left for later tests.
    ImGui::DestroyContext(context);
}

// The module puts the controls after every source added before it, so a scripted finger
// (an input script of a demo) works the on-screen fire button like a real one.
TEST(TouchControlsDevices, ScriptedTouchWorksTheControls) {
    Screen::setSize(1280, 720);
    Engine engine(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false});
    // The fire button's centre is worked out from the default layout with the same screen size and
    // density 1, since this test has no fixture to ask. The script needs it as text.
    const Vector2 fire = TouchLayout::defaults().place({{1280, 720}, 1, {}, {}}).buttons[0].centre;
    const std::string at = std::to_string(fire.x) + " " + std::to_string(fire.y);
    auto script = ScriptedInputSource::fromString(
        "@1 touch begin 0 " + at + "\n@3 touch end 0 " + at + "\n", "fire.input", engine.log());
    ASSERT_TRUE(script.source) << script.error;
    // The script source has to be added before the InputDevices module, so that the controls see
    // its finger and can take it from the game.
    engine.input().addSource(std::move(script.source));
    Bindings bindings = Bindings::defaults();
    bindings.touchControls = TouchControlsMode::Always;
    engine.addModule(std::make_unique<InputDevices>(engine, bindings));
    std::string trace;
    for (int i = 0; i < 5; ++i) {
        engine.frame(1.0f / 60);
        trace += engine.input().getButtonDown("Fire1") ? 'D'
                 : engine.input().getButton("Fire1")   ? 'H'
                                                       : '.';
    }
    // Script frames count from 0: nothing in frame 0, down in 1, held in 2, and let go in 3. The
    // release shows as a dot, because this trace marks only presses and holds.
    EXPECT_EQ(trace, ".DH..");
    Screen::reset();
}

}  // namespace
}  // namespace ragbox::test

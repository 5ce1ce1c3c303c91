// SDL's events, made by hand as the window's event pump would hand them over, become key,
// pointer, text, controller and finger state.
#include <SDL_events.h>
#include <SDL_touch.h>

#include <cstring>

#include "InputFixture.h"
#include "platform/core/Screen.h"
#include "platform/input/SdlInputSource.h"

namespace ragbox::test {
namespace {

// Hand-built SDL events go into one SdlInputSource through handleEvent, frame() then brings the
// input state up to date, and the checks read the result from the input object. An event therefore
// has to be handed over before the frame() that should show it. The builders fill in the fields
// the tests depend on and leave the rest zero. The keyboard, mouse and controller suites are
// aliases of one fixture, so they share its 800 by 600 screen. In the traces H means held, D
// pressed in this frame, U released in this frame, and a dash none of these.
SDL_Event key(bool down, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// The braces fill SDL_MouseMotionEvent by position: type, timestamp, window, mouse id, button
// state, x, y, then relative x and y. The absolute pair counts from the top left with y growing
// downwards. A `which` of SDL_TOUCH_MOUSEID marks motion that SDL made from a touch.
SDL_Event motion(int x, int y, int dx = 0, int dy = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion = {SDL_MOUSEMOTION, 0, 1, which, 0, x, y, dx, dy};
    return e;
}

// A click carries a position of its own, so it can move the pointer without a motion event before
// it.
SDL_Event click(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Raw values run from -32768 to 32767 on a stick, where negative y is up, and from 0 to 32767 on a
// trigger. The default controller id matches the one in pad(), so both describe the same device
// unless a test names another.
SDL_Event stick(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID controller = 3) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = controller;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event pad(bool down, SDL_GameControllerButton button, SDL_JoystickID controller = 3) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = controller;
    e.cbutton.button = Uint8(button);
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, so the expected pixels
// depend on the screen size: x 0.25 on 800 pixels is 200.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public InputFixture {
protected:
    // Members initialise before this body, so the source already exists when the size is set. The
    // pixel results below are worked out from 800 by 600.
    SdlInputTest() { screen.setSize(800, 600); }
    // The unique_ptr hands ownership to the input object; the reference is kept to feed events and
    // cursor changes straight to the source.
    SdlInputSource& sdl = input.addSource(std::make_unique<SdlInputSource>(screen));
};

using SdlInputKeyboard = SdlInputTest;

TEST_F(SdlInputKeyboard, KeysByPlaceDriveKeysAndAxes) {
    sdl.handleEvent(key(true, SDL_SCANCODE_W));
    sdl.handleEvent(key(true, SDL_SCANCODE_W, true));  // key repeat: no second press
    // Left Ctrl drives the Fire1 button by default, so one physical key shows up under a virtual
    // button name.
    sdl.handleEvent(key(true, SDL_SCANCODE_LCTRL));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "HD");
    EXPECT_EQ(input.getAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(buttonTrace("Fire1"), "HD");
    sdl.handleEvent(key(false, SDL_SCANCODE_W));
    // The arrow key stands in for the axis's negative side, and the same press must also answer to
    // the key's name, "left".
    sdl.handleEvent(key(true, SDL_SCANCODE_LEFT));
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "U");
    EXPECT_EQ(input.getAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(input.getKey("left"));
}

// Typed text arrives as UTF-8 in SDL_TEXTINPUT, but backspace and return come as key events and
// have to be merged in the order they happened. Here a repeat does count: two backspaces, the
// second a repeat, give two "\b", although a repeat makes no second key press.
TEST_F(SdlInputKeyboard, TextAndEditingKeysReachTheInputString) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "hé");
    sdl.handleEvent(text);
    sdl.handleEvent(key(true, SDL_SCANCODE_BACKSPACE));
    sdl.handleEvent(key(true, SDL_SCANCODE_BACKSPACE, true));
    sdl.handleEvent(key(true, SDL_SCANCODE_RETURN));
    frame();
    EXPECT_EQ(input.inputString(), "hé\b\b\n");
}

TEST_F(SdlInputKeyboard, FocusLossReleasesEverything) {
    sdl.handleEvent(key(true, SDL_SCANCODE_SPACE));
    sdl.handleEvent(pad(true, SDL_CONTROLLER_BUTTON_X));
    frame();
    // Once focus is gone the window may not hear the real releases, so a key left down would
    // stick. The state is cleared outright: the next trace is a dash, not a U, so the game sees no
    // release either.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.handleEvent(focus);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::Space), "-");
    EXPECT_EQ(keyTrace(KeyCode::R), "-");
    sdl.handleEvent(pad(true, SDL_CONTROLLER_BUTTON_X));  // still held on the pad: a new press
    frame();
    EXPECT_EQ(keyTrace(KeyCode::R), "HD");
}

using SdlInputMouse = SdlInputTest;

TEST_F(SdlInputMouse, PositionsHaveTheirOriginAtTheBottomLeft) {
    // y is flipped as height - 1 - y, so the top row 0 becomes 600 - 1 - 0 = 599.
    sdl.handleEvent(motion(100, 0));
    frame();
    EXPECT_EQ(input.mousePosition(), Vector3(100, 599, 0));
    // Motion and clicks add up within the frame. From (100, 0) the pointer ends at the click's
    // (130, 60), which gives a delta of 30 and, with y flipped, -60. At 0.1 per pixel, "Mouse X"
    // reads 3.
    sdl.handleEvent(motion(120, 50));
    sdl.handleEvent(click(true, SDL_BUTTON_LEFT, 130, 60));
    sdl.handleEvent(click(true, SDL_BUTTON_RIGHT, 130, 60));
    frame();
    EXPECT_EQ(input.mousePosition(), Vector3(130, 539, 0));
    EXPECT_EQ(input.mouseDelta(), Vector2(30, -60));
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3.0f);
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(1));
    EXPECT_TRUE(input.getButton("Fire1"));
    EXPECT_TRUE(input.getButton("Fire2"));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports its values with the sign reversed, so y = 2 has to come out as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    sdl.handleEvent(wheel);
    frame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, -2));
}

// While locked, the absolute position is ignored and the relative fields count: 7 + 3 = 10 across
// and -(4 + 0) = -4 up, so "Mouse Y" reads -0.4.
TEST_F(SdlInputMouse, LockedCursorReportsMotionOnly) {
    // The first position is used up in a frame of its own, so that it cannot mix with the deltas
    // measured later.
    sdl.handleEvent(motion(400, 300));
    frame();
    input.setCursorLockState(CursorLockMode::Locked);
    // Setting the lock state on the input object is a request; applyCursorState carries it to the
    // source, and takes a null window here.
    sdl.applyCursorState(input, nullptr);
    EXPECT_TRUE(sdl.cursorLocked());
    sdl.handleEvent(motion(400, 300, 7, 4));
    sdl.handleEvent(motion(400, 300, 3, 0));
    frame();
    EXPECT_EQ(input.mouseDelta(), Vector2(10, -4)) << "SDL's y grows downwards";
    EXPECT_EQ(input.mousePosition(), Vector3(screen.width() / 2.0f, screen.height() / 2.0f, 0))
        << "a locked cursor sits under the crosshair";
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -0.4f);
    input.setCursorLockState(CursorLockMode::None);
    sdl.applyCursorState(input, nullptr);
    EXPECT_FALSE(sdl.cursorLocked());
}

// The window's first report is where the pointer already was, not a movement of the
// player's hand: it must not turn the view (it used to, by the pointer's distance from 0, 0).
TEST_F(SdlInputMouse, FirstPositionAndTheFreedCursorsReturnAreNotMotion) {
    // With no earlier position to subtract, the delta stays zero while the position is taken: 600
    // - 1 - 360 = 239.
    sdl.handleEvent(motion(640, 360));
    frame();
    EXPECT_EQ(input.mousePosition(), Vector3(640, 239, 0));
    EXPECT_EQ(input.mouseDelta(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.0f);
    input.setCursorLockState(CursorLockMode::Locked);
    sdl.applyCursorState(input, nullptr);
    sdl.handleEvent(motion(400, 300, 5, 0));
    frame();
    EXPECT_EQ(input.mouseDelta(), Vector2(5, 0));
    input.setCursorLockState(CursorLockMode::None);
    sdl.applyCursorState(input, nullptr);
    // Unlocking resets the reference point in the same way. Measured from an older position, this
    // jump to (10, 10) would swing the view; the next motion, to (20, 10), counts normally as 10.
    sdl.handleEvent(motion(10, 10));
    frame();
    EXPECT_EQ(input.mouseDelta(), Vector2(0, 0)) << "a freed cursor shows up where it was left";
    sdl.handleEvent(motion(20, 10));
    frame();
    EXPECT_EQ(input.mouseDelta(), Vector2(10, 0));
}

TEST_F(SdlInputMouse, MouseEventsMadeFromTouchesAreIgnoredAndTheFingerPointsInstead) {
    // The copied mouse events sit at (10, 10) and the finger elsewhere, so the pointer's position
    // tells which of them was used.
    sdl.handleEvent(motion(10, 10, 0, 0, SDL_TOUCH_MOUSEID));
    sdl.handleEvent(click(true, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    frame();
    EXPECT_TRUE(input.pointerByFinger()) << "the finger works the pointer, SDL's copy does not";
    // The finger scales by the full height, with no pixel taken off: x is 0.25 * 800 = 200 and y
    // is 600 - 0.25 * 600 = 450.
    EXPECT_EQ(input.mousePosition(), Vector3(200, 450, 0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 0) << "SDL's finger ids become small ones";
    EXPECT_EQ(input.getTouch(0).position, Vector2(200, 450));
}

TEST_F(SdlInputMouse, FingersGetTheLowestFreeId) {
    // Finger 501 takes id 0 and 777 takes id 1. Lifting 501 frees id 0, which finger 42 then gets
    // while 777 keeps id 1.
    sdl.handleEvent(finger(SDL_FINGERDOWN, 501, 0.1f, 0.5f));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 777, 0.2f, 0.5f));
    frame();
    sdl.handleEvent(finger(SDL_FINGERMOTION, 777, 0.3f, 0.5f));
    sdl.handleEvent(finger(SDL_FINGERUP, 501, 0.1f, 0.5f));
    // The lifted finger needs this frame to report its end before its id is handed out again.
    frame();
    sdl.handleEvent(finger(SDL_FINGERDOWN, 42, 0.9f, 0.5f));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    // Touches are listed by age, not by id: the older finger with id 1 comes before the new one
    // with id 0.
    EXPECT_EQ(input.getTouch(0).fingerId, 1);
    EXPECT_NEAR(input.getTouch(0).position.x, 240.0f, 1e-3f);
    EXPECT_NEAR(input.getTouch(0).position.y, 300.0f, 1e-3f);
    EXPECT_EQ(input.getTouch(1).fingerId, 0);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(log.errorCount(), 0);
}

using SdlInputController = SdlInputTest;

TEST_F(SdlInputController, SticksMoveAndLookWithADeadZone) {
    // Beyond the dead zone of 0.2 the remaining travel is stretched back to 0..1, so there is no
    // jump at its edge: half way gives (0.5 - 0.2) / 0.8 = 0.375. The 3000 on the right stick is
    // about 0.09 and reads as zero.
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_LEFTX, 16384));   // half way
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // fully up
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_RIGHTX, 3000));   // inside the dead zone
    frame();
    EXPECT_NEAR(input.getAxis("Horizontal"), (0.5f - 0.2f) / 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f);
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    // The right stick feeds the mouse axes at 1.5 for full deflection, and SDL's positive y,
    // pulled back, becomes negative.
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_RIGHTY, 32767));
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -1.5f) << "pulled back looks down";
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f) << "a stick holds until it moves";
}

TEST_F(SdlInputController, ButtonsAndTriggersPressWhatTheyAreBoundTo) {
    struct Case {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    for (Case c :
         {Case{SDL_CONTROLLER_BUTTON_A, KeyCode::Space}, Case{SDL_CONTROLLER_BUTTON_X, KeyCode::R},
          Case{SDL_CONTROLLER_BUTTON_Y, KeyCode::Z},
          Case{SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
          Case{SDL_CONTROLLER_BUTTON_START, KeyCode::P},  // the pause menu
          Case{SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::LeftShift}}) {
        sdl.handleEvent(pad(true, c.button));
        frame();
        EXPECT_EQ(keyTrace(c.key), "HD") << int(c.button);
        // Each button is let go before the next case, so a press cannot leak into a later trace.
        sdl.handleEvent(pad(false, c.button));
        frame();
        EXPECT_EQ(keyTrace(c.key), "U") << int(c.button);
    }
    std::string trace;
    // As fractions of full travel the pulls are about 0.61, 0.92, 0.43, 0.37 and 0. The third is
    // under half but still above 0.4, so the trigger stays held; the fourth releases it.
    for (Sint16 pull : {Sint16(20000), Sint16(30000), Sint16(14000), Sint16(12000), Sint16(0)}) {
        sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull));
        frame();
        trace += buttonTrace("Fire1") + " ";
    }
    // Pressed beyond half its travel; let go only below 0.4 (the hysteresis).
    EXPECT_EQ(trace, "HD H H U - ");
}

TEST_F(SdlInputController, UnpluggedControllerLetsGo) {
    // Controller 5 is used instead of the builders' default, and the removal event has to carry
    // the same id.
    sdl.handleEvent(pad(true, SDL_CONTROLLER_BUTTON_A, 5));
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_LEFTX, 32767, 5));
    frame();
    ASSERT_TRUE(input.getKey(KeyCode::Space));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 5;
    // No button-up or centring event follows an unplugged controller, so the removal itself must
    // release the key and zero the axis. Unlike a loss of focus, this reports a normal release, U.
    sdl.handleEvent(removed);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::Space), "U");
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);
}

TEST_F(SdlInputController, BindingsChooseWhatTheControllerDrives) {
    Bindings bindings = Bindings::defaults();
    // Replacing the entry for "a" moves the button from the Space key to a virtual button, so
    // Space must stay up.
    bindings.controllerButtons["a"] = InputTarget::ofButton("Fire2");
    bindings.deadZone = 0;
    sdl.setBindings(bindings);
    sdl.handleEvent(pad(true, SDL_CONTROLLER_BUTTON_A));
    // 3277 is about a tenth of full travel and reads 0.1 * 1.5 = 0.15 with no dead zone; the
    // default 0.2 would have swallowed it.
    sdl.handleEvent(stick(SDL_CONTROLLER_AXIS_RIGHTX, 3277));
    frame();
    EXPECT_TRUE(input.getButton("Fire2"));
    EXPECT_FALSE(input.getKey(KeyCode::Space));
    EXPECT_NEAR(input.getAxis("Mouse X"), 0.15f, 1e-3f);
}

}  // namespace
}  // namespace ragbox::test

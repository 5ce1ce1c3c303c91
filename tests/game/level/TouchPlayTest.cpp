// The sandbox played with fingers alone, headless: the installed on-screen controls (fed by a
// queue ahead of them, as the window's event pump feeds them) appear at the first touch and
// drive the player's movement, look, fire, weapon switch, jump and slow motion; the stick
// pushed past its rim runs as the run key does; a tap on a prop selects it and a touch resting
// on it drags it; and the level's own buttons (help, pause) take taps while the controls are
// shown; menus, the first-run form and panels put the controls away and take the fingers.
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <stdexcept>

#include "LevelRun.h"
#include "game/control/MouseForce.h"
#include "game/sandbox/Editor.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/app/App.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/InputDevices.h"
#include "platform/input/TouchControls.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ragbox::test {
namespace {

// Finger events go into a queue that the engine reads as frames run, and the tests then look at
// the level's state. Layout positions are shares of the screen, so they are turned into pixels of
// this fixed size, to which the fixture also sets the Screen. A touch must begin, last through at
// least one frame and then end. Finger numbers keep the gestures apart: 1 for buttons, 2 for the
// stick, 3 for looking and 4 for the level's own UI.
constexpr int kWidth = 1280, kHeight = 720;

class TouchPlayTest : public ::testing::Test {
protected:
    TouchPlayTest() { run.engine.screen().setSize(kWidth, kHeight); }

    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(2);
    }

    Vector2 pixels(Vector2 share) const { return {share.x * kWidth, share.y * kHeight}; }
    Vector2 button(const std::string& label) {
        const std::vector<TouchButton>& buttons = controls.layout().buttons;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].label == label) return controls.placement().buttons[i].centre;
        }
        throw std::runtime_error("no on-screen button " + label);
    }
    void tap(const std::string& label) {
        queue.touchBegan(1, button(label));
        run.frames(1);
        queue.touchEnded(1, button(label));
        run.frames(2);
    }
    Transform& root() { return run.at("FPSController").transform(); }
    float yaw() { return rotation::toEuler(root().rotation()).y; }

    /// Taps the centre of the UI object at `path` with a finger.
    void tapUi(const std::string& path) {
        // The place is computed from the current layout at each call, so the tap follows a button
        // that has been moved.
        const UiScreenRect rect = layoutRectOf(run.at(path), {kWidth, kHeight});
        const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        queue.touchBegan(4, centre);
        run.frames(1);
        queue.touchEnded(4, centre);
        run.frames(2);
    }

    LevelRun run;
    // A reference into run, as is controls below, so run must stay declared before both.
    InputFrame& queue = *run.fingers;
    TouchControls& controls = run.engine.module<InputDevices>()->touchControls();
};

TEST_F(TouchPlayTest, FingersAloneMoveLookFireSwitchJumpAndSlowTime) {
    EXPECT_FALSE(controls.visible()) << "no controls before the screen is touched";

    gun& shotgun = run.component<gun>("WeaponHolder/Weapons/Shotgun");
    const int loaded = shotgun.clipLeft;
    tap("FIRE");
    EXPECT_TRUE(controls.visible());
    EXPECT_EQ(shotgun.clipLeft, loaded - 1);

    tap("UP");
    EXPECT_EQ(run.component<WeaponSwitching>("WeaponHolder/Weapons").selectedWeapon, 1);
    EXPECT_TRUE(run.at("WeaponHolder/Weapons/Rifle").activeSelf());
    EXPECT_FALSE(run.at("WeaponHolder/Weapons/Shotgun").activeSelf());

    const float ground = root().position().y;
    float highest = ground;
    queue.touchBegan(1, button("JUMP"));
    for (int i = 0; i < 20; ++i) {
        if (i == 2) queue.touchEnded(1, button("JUMP"));
        run.frames(1);
        highest = std::max(highest, root().position().y);
    }
    EXPECT_GT(highest - ground, 0.3f) << "the jump lifts the player";
    run.frames(60);

    const Vector3 start = root().position();
    const Vector3 forward = root().forward();
    const Vector2 stick = pixels({0.2f, 0.3f});  // the stick floats to wherever the thumb lands
    queue.touchBegan(2, stick);
    run.frames(1);
    queue.touchMoved(2, stick + Vector2(0, controls.stick().radius));  // full forward
    run.frames(60);
    queue.touchEnded(2, stick);
    run.frames(2);
    EXPECT_GT(glm::dot(root().position() - start, forward), 1.0f) << "the stick walks forward";

    const float yawBefore = yaw();
    const Vector2 look = pixels({0.6f, 0.6f});
    queue.touchBegan(3, look);
    for (int i = 1; i <= 10; ++i) {
        queue.touchMoved(3, look + Vector2(20.0f * i, 0));
        run.frames(1);
    }
    queue.touchEnded(3, look + Vector2(200, 0));
    run.frames(5);
    EXPECT_GT(std::abs(std::remainder(yaw() - yawBefore, 360.0f)), 5.0f) << "a drag turns the view";

    tap("SLOW");
    EXPECT_TRUE(run.at("SlowMoSprite").activeSelf());
    EXPECT_LT(run.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

/// Stamina after `frames` frames of running forward from the start, by `drive` (the frames
/// that push the controls in, then frames while they stay pushed).
float staminaAfterRunning(LevelRun& level, const std::function<void()>& push, int frames) {
    push();
    level.frames(frames);
    return level.component<FirstPersonController>("FPSController").Stamina;
}

TEST_F(TouchPlayTest, TheStickPushedPastItsRimRunsAndSpendsStaminaAsTheRunKeyDoes) {
    tap("FIRE");  // shows the controls
    const Vector3 start = root().position();
    const Vector2 thumb = pixels({0.2f, 0.3f});
    const float radius = controls.stick().radius;
    const float touchStamina = staminaAfterRunning(
        run,
        [&] {
            queue.touchBegan(2, thumb);
            queue.touchMoved(2, thumb + Vector2(0, radius * 1.6f));
        },
        90);
    EXPECT_TRUE(controls.runLocked());
    EXPECT_FALSE(run.component<FirstPersonController>("FPSController").m_IsWalking);
    const float touchDistance = glm::length(root().position() - start);

    LevelRun keys;
    keys.engine.loadScene("sandbox");
    keys.frames(2);
    keys.input("key tap left ctrl");  // fires, as the test's FIRE tap did
    keys.frames(3);
    const Vector3 keyStart = keys.at("FPSController").transform().position();
    const float keyStamina = staminaAfterRunning(
        keys, [&] { keys.input("key down w\nkey down left shift"); }, 90);
    const float keyDistance =
        glm::length(keys.at("FPSController").transform().position() - keyStart);
    EXPECT_GT(keyDistance, 5.0f) << "a second and a half of running";
    EXPECT_LT(touchStamina, 100.0f) << "running spends stamina";
    EXPECT_NEAR(touchStamina, keyStamina, 2.0f) << "as much as the run key spends";
    EXPECT_NEAR(touchDistance, keyDistance, keyDistance * 0.15f) << "at the run key's speed";
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(TouchPlayTest, ATapOnAPropSelectsItAndATouchRestingOnItDragsIt) {
    tap("FIRE");
    Camera& camera = run.component<Camera>("FPSController/MainCamera");
    Rigidbody& crate = run.component<Rigidbody>("Props/Crate3");
    const Vector3 right = run.at("FPSController").transform().right();
    run.aimAt(crate.position() - right * 1.0f);  // the crate lands right of the centre
    run.frames(30);
    const Vector2 onCrate{camera.worldToScreenPoint(crate.position())};
    ASSERT_GT(onCrate.x, kWidth / 2.0f);

    queue.touchBegan(1, onCrate);
    run.frames(1);
    queue.touchEnded(1, onCrate);
    run.frames(2);
    Editor& editor = run.component<Editor>("Editor");
    ASSERT_TRUE(editor.selectedBody);
    EXPECT_EQ(editor.selectedBody->name(), "Crate3") << "a tap picks as a click does";

    MouseForce& drag = run.component<MouseForce>("FPSController/MainCamera");
    const float yawBefore = yaw();
    const float resting = crate.position().y;
    queue.touchBegan(1, onCrate);
    run.frames(30);  // half a second: past the hold time
    EXPECT_EQ(drag.selectedRigidbody.get(), &crate) << "a resting touch grabs";
    for (int i = 1; i <= 20; ++i) {
        queue.touchMoved(1, onCrate + Vector2(0, 8.0f * i));
        run.frames(1);
    }
    run.frames(20);
    EXPECT_GT(crate.position().y, resting + 0.3f) << "and the body follows the finger";
    EXPECT_NEAR(std::remainder(yaw() - yawBefore, 360.0f), 0.0f, 0.01f) << "the view stays";
    queue.touchEnded(1, onCrate + Vector2(0, 160));
    run.frames(2);
    EXPECT_FALSE(drag.selectedRigidbody);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(TouchPlayTest, FingersTapTheHelpAndPauseButtonsWhileTheControlsAreShown) {
    tap("FIRE");  // shows the controls; the cursor is locked, as it is in play
    ASSERT_TRUE(controls.visible());
    tapUi("Help/HelpButton");
    EXPECT_TRUE(run.at("Help/Panel").activeInHierarchy());
    tapUi("Help/HelpButton");
    EXPECT_FALSE(run.at("Help/Panel").activeInHierarchy());

    tapUi("PauseMenu/PauseButton");
    EXPECT_TRUE(run.at("PauseMenu/Panel").activeInHierarchy());
    // The frames in tapUi still handle touches at time scale zero, and the Resume tap depends on
    // that.
    EXPECT_EQ(run.engine.time().timeScale(), 0.0f);
    tapUi("PauseMenu/Panel/Resume");
    EXPECT_FALSE(run.at("PauseMenu/Panel").activeInHierarchy());
    EXPECT_EQ(run.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(TouchPlayTest, MenusAndPanelsPutTheControlsAwayAndTakeTheFingersThemselves) {
    gun& shotgun = run.component<gun>("WeaponHolder/Weapons/Shotgun");
    tap("FIRE");
    ASSERT_TRUE(controls.visible());
    const int loaded = shotgun.clipLeft;
    const Vector2 fire = button("FIRE");
    for (const char* opener : {"PauseMenu/PauseButton", "SandboxTools/SpawnButton"}) {
        tapUi(opener);
        EXPECT_FALSE(controls.visible()) << "behind what " << opener << " opened";
        queue.touchBegan(1, fire);
        run.frames(1);
        queue.touchEnded(1, fire);
        run.frames(2);
        EXPECT_EQ(shotgun.clipLeft, loaded) << "no fire button under what " << opener << " opened";
        if (run.at("PauseMenu/Panel").activeInHierarchy())
            tapUi("PauseMenu/Panel/Resume");
        else
            tapUi("SpawnMenu/SpawnPanel/Close");
        EXPECT_TRUE(controls.visible()) << "back in play after " << opener;
    }
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

// On a phone's screen the on-screen buttons once lay over the first-run form's Confirm and
// took the finger meant for it.
TEST(TouchMenus, TheFirstRunFormAndTheMenuTakeFingersAndShowNoControls) {
    LevelRun run;
    const Vector2 screen{915, 412};
    run.engine.screen().setSize(int(screen.x), int(screen.y));
    const TouchControls& controls = run.engine.module<InputDevices>()->touchControls();
    const auto tapUi = [&](const std::string& path) {
        const UiScreenRect rect = layoutRectOf(run.at(path), screen);
        const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        run.fingers->touchBegan(4, centre);
        run.frames(1);
        run.fingers->touchEnded(4, centre);
        run.frames(3);
    };
    run.engine.loadScene(App::kFirstScene);
    run.frames(2);
    tapUi("Canvas/Agreement/NameField");
    run.input("text Thumb");
    run.frames(2);
    EXPECT_FALSE(controls.visible()) << "a finger on the form shows no controls";
    tapUi("Canvas/Agreement/Confirm");
    run.frames(5);
    ASSERT_EQ(run.scene().name(), "menu") << "the finger confirmed the form";
    EXPECT_FALSE(controls.visible());
    tapUi("Canvas/Play");
    run.frames(30);
    ASSERT_EQ(run.scene().name(), "sandbox");
    EXPECT_TRUE(controls.visible()) << "in play they show, the screen having been touched";
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test

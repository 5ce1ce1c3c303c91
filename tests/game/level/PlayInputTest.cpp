// The sandbox played headless with the mouse and keyboard as a new player plays it: the pause
// menu is entered and left with clicks, keys and a controller's Start, also while time stands
// still; a click that a UI control takes, or one that only locks a free cursor, never fires; a
// free cursor never turns the view; number keys and the wheel pick weapons and the arrows no
// longer walk; the turn per pixel of mouse motion does not depend on the frame rate; the yard
// entered with a click on the menu's Play starts with a level view; and the settings' Effects
// volume scales every sound effect.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "LevelRun.h"
#include "game/sandbox/Editor.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

class PlayInputTest : public ::testing::Test {
protected:
    PlayInputTest() { run.engine.screen().setSize(1280, 720); }

    void SetUp() override {
        run.engine.loadScene("sandbox");
        run.frames(2);
    }

    void tap(const std::string& key) {
        run.input("key tap " + key);
        run.frames(3);
    }
    /// A left click with the pointer at (x, y), over three frames.
    void clickAt(float x, float y) {
        run.input("pointer move " + std::to_string(x) + " " + std::to_string(y));
        run.frames(1);
        run.input("pointer tap 0");
        run.frames(2);
    }
    /// A press and release of a controller's Start, as SDL reports it.
    void startButton() {
        SdlInputSource& sdl = run.engine.module<InputDevices>()->sdl();
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = 1;
        e.cbutton.button = Uint8(SDL_CONTROLLER_BUTTON_START);
        sdl.handleEvent(e);
        run.frames(1);
        e.type = SDL_CONTROLLERBUTTONUP;
        sdl.handleEvent(e);
        run.frames(2);
    }
    bool locked() { return run.engine.input().cursorLockState() == CursorLockMode::Locked; }
    bool paused() { return run.at("PauseMenu/Panel").activeSelf(); }
    float timeScale() { return run.engine.time().timeScale(); }
    int shells() { return run.component<gun>("WeaponHolder/Weapons/Shotgun").clipLeft; }
    float yaw() { return rotation::toEuler(run.at("FPSController").transform().rotation()).y; }
    WeaponSwitching& weapons() { return run.component<WeaponSwitching>("WeaponHolder/Weapons"); }

    LevelRun run;
};

TEST_F(PlayInputTest, PauseMenuIsEnteredAndLeftWithMouseKeysAndController) {
    const int shellsAtStart = shells();
    ASSERT_TRUE(locked());
    tap("escape");
    EXPECT_FALSE(locked()) << "Escape frees the cursor";

    // The mouse: the pause button, then Resume, which hands the mouse back to the game.
    run.click("PauseMenu/PauseButton");
    EXPECT_TRUE(paused());
    EXPECT_EQ(timeScale(), 0);
    run.click("PauseMenu/Panel/Resume");
    EXPECT_FALSE(paused());
    EXPECT_EQ(timeScale(), 1);
    run.frames(2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(shells(), shellsAtStart) << "no click on a button fired the shotgun";

    // The keyboard: P and Return; Escape twice, then Escape to leave with the cursor free.
    tap("p");
    EXPECT_TRUE(paused());
    EXPECT_FALSE(locked()) << "the panel's buttons can be clicked";
    tap("return");
    EXPECT_FALSE(paused());
    run.frames(2);
    EXPECT_TRUE(locked());
    tap("escape");
    EXPECT_FALSE(paused()) << "the first Escape only frees the cursor";
    tap("escape");
    EXPECT_TRUE(paused());
    tap("escape");
    EXPECT_FALSE(paused());
    EXPECT_EQ(timeScale(), 1);

    // A controller's Start opens the menu and closes it; Q leaves for the main menu.
    startButton();
    EXPECT_TRUE(paused());
    startButton();
    EXPECT_FALSE(paused());
    startButton();
    EXPECT_TRUE(paused());
    tap("q");
    run.frames(3);
    EXPECT_EQ(run.scene().name(), "menu");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST_F(PlayInputTest, FreeCursorNeitherTurnsTheViewNorFiresAndRelockingIsItsOwnClick) {
    const int shellsAtStart = shells();
    tap("escape");
    const float yawFree = yaw();
    run.input("pointer move 900 500");
    run.frames(1);
    run.input("pointer move 200 300");
    run.frames(2);
    EXPECT_NEAR(yaw(), yawFree, 1e-4) << "a free cursor moved without turning the view";

    clickAt(640, 300);
    EXPECT_TRUE(locked()) << "a click into the yard takes the mouse back";
    EXPECT_EQ(shells(), shellsAtStart) << "and does nothing else";
    EXPECT_EQ(run.component<Editor>("Editor").selectedBody.get(), nullptr) << "nor picks";

    run.input("pointer delta 50 0");
    run.frames(1);
    EXPECT_GT(std::fabs(yaw() - yawFree), 1.0f) << "a locked mouse turns the view";
    run.input("pointer tap 0");
    run.frames(3);
    EXPECT_EQ(shells(), shellsAtStart - 1) << "the next click fires";
}

TEST_F(PlayInputTest, NumberKeysAndTheWheelPickWeaponsAndTheArrowsDoNotWalk) {
    const Vector3 start = run.at("FPSController").transform().position();
    tap("3");
    EXPECT_EQ(weapons().selectedWeapon, 2);
    tap("1");
    EXPECT_EQ(weapons().selectedWeapon, 0);
    tap("9");
    EXPECT_EQ(weapons().selectedWeapon, 0) << "no ninth weapon: nothing changes";
    run.input("scroll 0 -1");
    run.frames(2);
    EXPECT_EQ(weapons().selectedWeapon, 1) << "the wheel rolled down: the next weapon";
    run.input("scroll 0 1");
    run.frames(2);
    run.input("scroll 0 1");
    run.frames(2);
    EXPECT_EQ(weapons().selectedWeapon, 3) << "rolled up twice: back past the first to the last";
    run.input("key down up");
    run.frames(40);
    run.input("key up up");
    run.frames(2);
    EXPECT_EQ(weapons().selectedWeapon, 0) << "the up arrow still switches";
    const Vector3 moved = run.at("FPSController").transform().position() - start;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.01f) << "and no longer walks";
}

// The same mouse motion, spread over one second, turns the view by the same angle at 30 and
// at 144 frames per second.
TEST(PlayInputFrameRate, LookTurnsTheSameAt30And144FramesPerSecond) {
    std::vector<float> yaws, pitches;
    for (float fps : {30.0f, 144.0f}) {
        LevelRun run;
        run.engine.loadScene("sandbox");
        std::string script;
        for (int i = 0; i < 20; ++i) {
            script += std::to_string(0.5 + i * 0.05) + "s pointer delta 17 -6\n";
        }
        auto loaded = ScriptedInputSource::fromString(script, "look.input", run.engine.log());
        ASSERT_TRUE(loaded.source) << loaded.error;
        run.engine.input().addSource(std::move(loaded.source));
        const Transform& body = run.at("FPSController").transform();
        const Transform& camera = run.at("FPSController/MainCamera").transform();
        float before = rotation::toEuler(body.rotation()).y;
        for (int i = 0; i < int(fps * 2); ++i) run.engine.frame(1 / fps);
        yaws.push_back(rotation::toEuler(body.rotation()).y - before);
        pitches.push_back(rotation::toEuler(camera.localRotation()).x);
    }
    // 340 pixels at 0.1 units a pixel and the shotgun's 0.7 degrees a unit.
    EXPECT_NEAR(std::fabs(yaws[0]), 340 * 0.1f * 0.7f, 0.05f);
    EXPECT_NEAR(yaws[0], yaws[1], 1e-3);
    EXPECT_NEAR(pitches[0], pitches[1], 1e-3);
}

// Entering the yard from the menu with the mouse as a window delivers it: SDL's events go
// through the real SDL source, and every frame runs as the window loop runs it (the events,
// then the cursor state, then the frame). The pointer travels from the middle of the window
// up to Play and clicks it with the cursor free; the yard must start with the scene's view,
// level, and then turn with the locked mouse only.
class EnteringTheYard {
public:
    EnteringTheYard() {
        run.engine.screen().setSize(1280, 720);
        run.engine.loadScene("menu");
        windowFrames(2);
        const UiScreenRect rect = layoutRectOf(run.at("Canvas/Play"), Vector2(1280, 720));
        play = {int(rect.x + rect.width / 2), int(720 - 1 - (rect.y + rect.height / 2))};
    }

    /// One SDL event of the mouse; motion carries its step from `from` as SDL reports it.
    static SDL_Event mouse(Uint32 type, std::pair<int, int> at, std::pair<int, int> from) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = at.first;
            e.motion.y = at.second;
            e.motion.xrel = at.first - from.first;
            e.motion.yrel = at.second - from.second;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.first;
            e.button.y = at.second;
        }
        return e;
    }

    /// `count` frames of the window loop; `events` are pumped before the first of them.
    void windowFrames(int count, const std::vector<SDL_Event>& events = {}) {
        InputDevices& devices = *run.engine.module<InputDevices>();
        for (const SDL_Event& e : events) devices.handleEvent(e);
        for (int i = 0; i < count; ++i) {
            devices.applyCursorState(nullptr);
            run.frames(1);
        }
    }

    /// Degrees, negative up.
    float pitch() {
        const float x = rotation::toEuler(camera().localRotation()).x;
        return x > 180 ? x - 360 : x;
    }
    float yaw() { return rotation::toEuler(run.at("FPSController").transform().rotation()).y; }
    const Transform& camera() { return run.at("FPSController/MainCamera").transform(); }

    LevelRun run;
    std::pair<int, int> play;
    const std::pair<int, int> centre{640, 360};
};

TEST(PlayInputEnteringTheYard, TheViewStartsLevelWhateverFramesThePointersWayAndClickFallIn) {
    struct Case {
        const char* how;
        int framesAfterMotion;  // frames between the motion to Play and the press
        int framesAfterPress;   // and between the press and the release
    };
    const Case cases[] = {
        {"move, wait, press, release (the window tests' steps)", 3, 1},
        {"move, press and release in one batch (one xdotool click)", 0, 0},
        {"move and press in one batch, release later", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EnteringTheYard yard;
        const auto play = yard.play;
        std::vector<SDL_Event> batch{
            EnteringTheYard::mouse(SDL_MOUSEMOTION, yard.centre, yard.centre),
            EnteringTheYard::mouse(SDL_MOUSEMOTION, play, yard.centre)};
        if (c.framesAfterMotion > 0) {
            yard.windowFrames(c.framesAfterMotion, batch);
            batch.clear();
        }
        batch.push_back(EnteringTheYard::mouse(SDL_MOUSEBUTTONDOWN, play, play));
        if (c.framesAfterPress > 0) {
            yard.windowFrames(c.framesAfterPress, batch);
            batch.clear();
        }
        batch.push_back(EnteringTheYard::mouse(SDL_MOUSEBUTTONUP, play, play));
        yard.windowFrames(30, batch);

        ASSERT_EQ(yard.run.scene().name(), "sandbox");
        ASSERT_EQ(yard.run.engine.input().cursorLockState(), CursorLockMode::Locked);
        ASSERT_TRUE(yard.run.engine.module<InputDevices>()->sdl().cursorLocked());
        EXPECT_NEAR(yard.pitch(), 0, 1e-3) << "the pointer's way up to Play pitched the view";
        const float yaw = yard.yaw();
        // The look is live: the same way up, now as locked motion, pitches it up.
        yard.windowFrames(2, {EnteringTheYard::mouse(SDL_MOUSEMOTION, play, yard.centre)});
        // The pixels at 0.1 units a pixel and the shotgun's 0.7 degrees a unit.
        const float up = float(yard.centre.second - play.second);
        EXPECT_NEAR(yard.pitch(), -up * 0.1f * 0.7f, 0.01f) << "the locked mouse looks up";
        EXPECT_NEAR(yard.yaw(), yaw, 1e-3);
        EXPECT_EQ(yard.run.errors(), std::vector<std::string>{});
    }
}

// The loudest sample the listener hears over the frames of one shotgun shot.
float shotPeak(float effectsVolume) {
    LevelRun run;
    run.engine.settings().setFloat("EffectsVolume", effectsVolume);
    run.engine.loadScene("sandbox");
    run.frames(10);
    run.input("pointer tap 0");
    std::vector<float> samples(800);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        run.frames(1);
        run.engine.module<AudioModule>()->getOutputData(samples.data(), int(samples.size()), 0);
        for (float s : samples) peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

TEST(PlayInputEffects, EffectsVolumeScalesWhatTheListenerHears) {
    const float full = shotPeak(1.0f);
    ASSERT_GT(full, 0.01f) << "the shot is heard";
    EXPECT_NEAR(shotPeak(0.25f) / full, 0.25f, 0.02f);
    EXPECT_EQ(shotPeak(0.0f), 0.0f);
}

}  // namespace
}  // namespace ragbox::test

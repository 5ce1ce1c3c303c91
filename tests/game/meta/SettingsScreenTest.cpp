// The game settings panel as a player uses it, and what each setting changes in the yard:
// the field of view at once (also while paused), look speed and inverted look on the stick,
// and the gore level on what a wound leaves behind.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "game/bodies/DamageSystem.h"
#include "game/bodies/Gib.h"
#include "game/level/LevelRun.h"
#include "game/meta/ControlsPanel.h"
#include "game/meta/PauseMenu.h"
#include "platform/input/InputDevices.h"
#include "platform/render/Camera.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// A plain character constant, which is why the paths below wrap it in std::string before adding to
// it.
constexpr const char* kSettingsPanel = "PauseMenu/Panel/GameSettings";

TEST(SettingsScreen, OpensFromThePauseMenuAndAppliesAtOnce) {
    LevelRun run;
    run.engine.loadScene("sandbox");
    run.frames(3);
    // The panel is reached as a player reaches it: the p key opens the pause menu, and its
    // Settings button opens the panel. The frames after the tap let the key go down and up before
    // the click.
    run.input("key tap p");
    run.frames(2);
    run.click("PauseMenu/Panel/Settings");
    ASSERT_TRUE(run.at(kSettingsPanel).activeInHierarchy());
    // The middle of the slider is 80 degrees; the paused view widens with it.
    run.click(std::string(kSettingsPanel) + "/FieldOfView");
    SettingsStore& store = run.engine.settings();
    EXPECT_FLOAT_EQ(PlayerSettings::fieldOfView(store), 80);
    // The camera is given the difference and not the angle itself: the chosen 80 arrives as 20
    // degrees over 60. No frame is run by the test in between, so this does not depend on game
    // time moving.
    EXPECT_FLOAT_EQ(Camera::main(run.engine)->fieldOfViewWidening(), 20);
    EXPECT_EQ(run.component<Text>(std::string(kSettingsPanel) + "/FieldOfViewLabel").text,
              "Field of view  80");
    run.click(std::string(kSettingsPanel) + "/InvertLook");
    // The false passed here is the answer for a flag that was never stored, so reading true proves
    // that the click wrote it.
    EXPECT_TRUE(PlayerSettings::flag(store, PlayerSettings::kInvertLook, false));
    run.click(std::string(kSettingsPanel) + "/GoreNoBlood");
    EXPECT_EQ(PlayerSettings::gore(store), GoreLevel::NoBlood);
    // The mark moves with the choice: the new level gets it and the full level loses it, so the
    // options behave as one group.
    EXPECT_TRUE(run.at(std::string(kSettingsPanel) + "/GoreNoBlood/Chosen").activeSelf());
    EXPECT_FALSE(run.at(std::string(kSettingsPanel) + "/GoreFull/Chosen").activeSelf());
    run.click(std::string(kSettingsPanel) + "/WindowSize1");
    EXPECT_EQ(store.getString(PlayerSettings::kWindowSize), "1600x900");
    EXPECT_TRUE(run.at(std::string(kSettingsPanel) + "/WindowSize1/Chosen").activeSelf());
    // Opened again, the panel shows what is stored.
    run.click(std::string(kSettingsPanel) + "/Back");
    EXPECT_FALSE(run.at(kSettingsPanel).activeSelf());
    run.click("PauseMenu/Panel/Settings");
    EXPECT_TRUE(run.component<Toggle>(std::string(kSettingsPanel) + "/InvertLook").isOn());
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the errors themselves.
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

/// How far the view pitches (degrees, up positive) while the stick is held up for `frames`.
float pitchFromStick(float speed, bool inverted) {
    // Each call plays a run of its own, so the pitch of one measurement does not become the
    // starting point of the next.
    LevelRun run;
    // Both settings are stored before the scene is loaded, so the controller finds them from its
    // first frame.
    run.engine.settings().setFloat(PlayerSettings::kControllerLook, speed);
    run.engine.settings().setInt(PlayerSettings::kInvertLook, inverted);
    run.engine.loadScene("sandbox");
    run.frames(5);
    const Transform& eye = run.at("FPSController/MainCamera").transform();
    // The start is kept as a number because eye is a reference that follows the turning camera.
    // The height of a unit forward vector is the sine of the pitch.
    const float before = eye.forward().y;
    // The axis keeps its value until it is set again, so the stick stays half way up for the ten
    // frames and is then let go.
    run.input("axis Mouse Y 0.5");
    run.frames(10);
    run.input("axis Mouse Y 0");
    run.frames(1);
    // Arcsine turns the two heights into radians and 57.29578 turns those into degrees: a view
    // that goes from a height of 0 to 0.5 has pitched up by 30.
    return std::asin(eye.forward().y) * 57.29578f - std::asin(before) * 57.29578f;
}

TEST(SettingsScreen, LookSpeedAndInvertTurnTheStick) {
    const float normal = pitchFromStick(1, false);
    // The tolerances below are fractions of this value, so a stick that turned nothing would make
    // all three results 0 and let the comparisons pass. With a normal pitch of 3 degrees, double
    // speed has to land between 5.7 and 6.3, and inverted look between -3.3 and -2.7.
    ASSERT_GT(normal, 1.0f);
    EXPECT_NEAR(pitchFromStick(2, false), 2 * normal, 0.1f * normal);
    EXPECT_NEAR(pitchFromStick(1, true), -normal, 0.1f * normal);
}

// What lies in the scene some time after the wounds: objects with a Gib component, and objects
// tagged Decal, which stand for the blood.
struct Remains {
    size_t gibs = 0;
    size_t blood = 0;
};

Remains woundWithGore(GoreLevel level) {
    LevelRun run;
    // The level is stored before the scene loads, so it holds for the very first hit. The setter
    // takes the level as a number, hence the cast.
    PlayerSettings::setGore(run.engine.settings(), static_cast<int>(level));
    run.engine.loadScene("sandbox");
    run.frames(5);
    // A heavy hit breaks a part only now and then: hit the arm until it bursts.
    DamageSystem& arm = run.component<DamageSystem>("TargetHuman/Pelvis/Spine/UpperArmR");
    // The limit of 400 hits keeps an arm that never breaks from looping forever; the check after
    // the loop then reports it. No frame runs between hits, so the arm has no time to move or
    // react.
    for (int hit = 0; hit < 400 && !arm.broken; ++hit) arm.TakeDamage(100);
    EXPECT_TRUE(arm.broken);
    run.component<DamageSystem>("TargetHuman/Pelvis/Spine/Chest").TakeDamage(40);
    // The count waits 180 frames, so that what the wounds throw out has time to come down and
    // leave its marks.
    run.frames(180);
    return {run.scene().findObjectsOfType<Gib>().size(),
            run.scene().findAllWithTag("Decal").size()};
}

// The full level is the control: it shows that these same wounds do leave gibs and blood, so the
// zeros at the lower levels come from the setting and not from hits that had no effect. The zero
// blood at the last level also means the scene brings no decals of its own.
TEST(SettingsScreen, GoreLevelsDropGibsThenBlood) {
    const Remains full = woundWithGore(GoreLevel::Full);
    EXPECT_GT(full.gibs, 0u);
    EXPECT_GT(full.blood, 0u);
    const Remains noGibs = woundWithGore(GoreLevel::NoGibs);
    EXPECT_EQ(noGibs.gibs, 0u);
    EXPECT_GT(noGibs.blood, 0u);
    const Remains noBlood = woundWithGore(GoreLevel::NoBlood);
    EXPECT_EQ(noBlood.gibs, 0u);
    EXPECT_EQ(noBlood.blood, 0u);
}

}  // namespace
}  // namespace ragbox::test

namespace ragbox::test {
namespace {

/// The row of the keys panel whose label starts with `action`.
std::string rowOf(LevelRun& run, const std::string& action) {
    // Rows are named Action0 to Action15 and are found by their label, so the tests do not depend
    // on the order of the actions.
    for (int i = 0; i < 16; ++i) {
        const std::string row =
            std::string(kSettingsPanel) + "/Controls/Action" + std::to_string(i);
        // A search that may match only at position 0 is a test for a prefix. The colon belongs to
        // it, so that "Jump" cannot match a longer action name that begins with the same word.
        if (run.component<Text>(row + "/Label").text.rfind(action + ":", 0) == 0) return row;
    }
    // The failure is recorded without leaving the function, since the fatal checks of googletest
    // cannot be used where a value is returned. A real row is handed back so that the caller can
    // go on.
    ADD_FAILURE() << "no row for " << action;
    return std::string(kSettingsPanel) + "/Controls/Action0";
}

/// One controller button event, as the window's event pump delivers it.
void padEvent(LevelRun& run, SDL_GameControllerButton button, bool down) {
    // The braces zero the whole event, so the fields not set below have a defined value.
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The event goes straight to the input module and not through SDL's queue, so no controller
    // has to be plugged in.
    run.engine.module<InputDevices>()->handleEvent(event);
}

/// Controller button `button` going down and (unless `release` is false) up again.
void padTap(LevelRun& run, SDL_GameControllerButton button, bool release = true) {
    padEvent(run, button, true);
    // The press needs a frame of its own; down and up within the same frame might not be seen as a
    // press.
    run.frames(1);
    // With release false the button stays held, so the caller can ask for its state and then has
    // to call padRelease, or it would still be down in the next step.
    if (!release) return;
    padEvent(run, button, false);
    run.frames(2);
}

void padRelease(LevelRun& run, SDL_GameControllerButton button) {
    padEvent(run, button, false);
    run.frames(1);
}

/// The yard paused, with the settings' keys panel open over a bindings file of its own.
void openTheKeysPanel(LevelRun& run, const std::string& bindingsFile) {
    run.engine.loadScene("sandbox");
    // The path is replaced after the scene has made the panel and before its first frame, so that
    // the panel works on this file from the start and leaves the usual bindings alone.
    run.component<ControlsPanel>(std::string(kSettingsPanel) + "/Controls").bindingsPath =
        bindingsFile;
    run.frames(3);
    run.input("key tap p");
    run.frames(2);
    run.click("PauseMenu/Panel/Settings");
    run.click(std::string(kSettingsPanel) + "/Keys");
}

TEST(SettingsScreen, ControllerButtonsAreReboundAtOnceAndConflictsRefused) {
    // Declared before the run, so that it is destroyed after it and the folder outlasts the panel
    // that writes there.
    TempDir dir;
    LevelRun run;
    openTheKeysPanel(run, dir.file("bindings.json"));
    // The panel opens on the keyboard's keys; this button switches the same rows over to the
    // controller.
    run.click(std::string(kSettingsPanel) + "/Controls/Device");
    const std::string controls = std::string(kSettingsPanel) + "/Controls";
    EXPECT_EQ(run.component<Text>(controls + "/Heading").text, "Controller buttons");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  a");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Spawn menu") + "/Label").text,
              "Spawn menu:  leftshoulder");

    // A click on a row makes it wait, and the next button pressed becomes the binding. That is why
    // each attempt below clicks the row again.
    run.click(rowOf(run, "Jump"));
    padTap(run, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    EXPECT_EQ(run.component<Text>(controls + "/Status").text, "Jump is now rightstick");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  rightstick");
    EXPECT_TRUE(std::filesystem::exists(dir.file("bindings.json")));
    // Held down on purpose, since getButton answers for the current state and would be false after
    // a full tap.
    padTap(run, SDL_CONTROLLER_BUTTON_RIGHTSTICK, false);
    EXPECT_TRUE(run.engine.input().getButton("Jump")) << "the new button jumps at once";
    padRelease(run, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    EXPECT_FALSE(run.engine.input().getButton("Jump"));
    // The old button is tried as well, because a rebind that merely added the new one would pass
    // the checks above.
    padTap(run, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(run.engine.input().getButton("Jump")) << "the old one no longer does";
    padRelease(run, SDL_CONTROLLER_BUTTON_A);

    // A button of another action is refused by name, and the binding stays.
    run.click(rowOf(run, "Jump"));
    padTap(run, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(run.component<Text>(controls + "/Status").text,
              "x is already Reload; give that another button first");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  rightstick");
    // Escape waits no more and keeps it too.
    run.click(rowOf(run, "Jump"));
    run.input("key tap escape");
    run.frames(2);
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  rightstick");

    // Reset removes the bindings file and does not write the defaults into it, so a missing file
    // means default bindings.
    run.click(controls + "/Reset");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  a");
    EXPECT_FALSE(std::filesystem::exists(dir.file("bindings.json")));
    padTap(run, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(run.engine.input().getButton("Jump")) << "reset covers the controller";
    padRelease(run, SDL_CONTROLLER_BUTTON_A);
    // Switching back shows that rebinding and resetting the controller left the keyboard's own
    // binding for Jump in place.
    run.click(controls + "/Device");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  space");
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST(SettingsScreen, KeysAreReboundAtOnceAndConflictsRefused) {
    TempDir dir;
    LevelRun run;
    openTheKeysPanel(run, dir.file("bindings.json"));
    const std::string status = std::string(kSettingsPanel) + "/Controls/Status";

    run.click(rowOf(run, "Jump"));
    run.input("key tap j");
    run.frames(2);
    EXPECT_EQ(run.component<Text>(status).text, "Jump is now j");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  j");
    EXPECT_TRUE(std::filesystem::exists(dir.file("bindings.json")));
    // While a row waits for a key, the press belongs to the row; the menu must neither close nor
    // react to it.
    EXPECT_TRUE(run.component<PauseMenu>("PauseMenu").isOpen()) << "the pause menu left j alone";
    run.input("key down j");
    run.frames(1);
    EXPECT_TRUE(run.engine.input().getButton("Jump"));
    run.input("key up j");
    run.frames(1);

    // A key of another action, and one of the game's own keys, are refused by name.
    run.click(rowOf(run, "Jump"));
    // The letter w is bound to walking, so it is refused in the same way as a controller button
    // that has an owner.
    run.input("key tap w");
    run.frames(2);
    EXPECT_NE(run.component<Text>(status).text.find("w is already Walk forward"),
              std::string::npos);
    run.click(rowOf(run, "Jump"));
    // The p key opened this menu and would normally close it. The waiting row has to take the
    // press first, which the check that the menu is still open confirms.
    run.input("key tap p");
    run.frames(2);
    EXPECT_EQ(run.component<Text>(status).text, "p is the pause menu; choose another key");
    EXPECT_TRUE(run.component<PauseMenu>("PauseMenu").isOpen());
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  j");

    run.click(std::string(kSettingsPanel) + "/Controls/Reset");
    EXPECT_EQ(run.component<Text>(rowOf(run, "Jump") + "/Label").text, "Jump:  space");
    EXPECT_FALSE(std::filesystem::exists(dir.file("bindings.json")));
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test

namespace ragbox::test {
namespace {

TEST(SettingsScreen, TheFrameRateCounterShowsWhileSwitchedOn) {
    LevelRun run;
    run.engine.loadScene("sandbox");
    // As many frames as in the second stretch, so the empty text comes from the switch being off
    // and not from too short a wait.
    run.frames(40);
    const Text& counter = run.component<Text>("PauseMenu/FrameRate");
    EXPECT_EQ(counter.text, "");
    run.engine.settings().setInt(PlayerSettings::kFrameRate, 1);
    // The counter needs some frames before it has a rate to show. The exact text can be expected
    // because the test advances time in equal steps, here sixty to the second.
    run.frames(40);
    EXPECT_EQ(counter.text, "60 fps");
    run.engine.settings().setInt(PlayerSettings::kFrameRate, 0);
    // Switching off clears the text in the next frame, without waiting for another stretch of
    // counting.
    run.frames(1);
    EXPECT_EQ(counter.text, "");
}

}  // namespace
}  // namespace ragbox::test

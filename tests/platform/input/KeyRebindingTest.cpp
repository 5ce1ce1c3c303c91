// Rebinding keys and controller buttons as the settings screen does: a change round-trips
// through the player's bindings file (which holds only what changed), a key or controller
// button another action has is refused by name, and a reset brings the shipped bindings back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/input/BindingsFile.h"
#include "platform/input/KeyRebinding.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

using Side = KeyRebinding::Action::Side;

const std::string kShippedPath = std::string(RAGBOX_SOURCE_DIR) + "/assets/input/bindings.json";

Bindings shipped() {
    Log log;
    return BindingsFile::load(kShippedPath, "", log);
}

TEST(Rebinding, AChangeRoundTripsThroughThePlayersFile) {
    TempDir dir;
    const std::string path = dir.file("bindings.json");
    Bindings bindings = shipped();
    ASSERT_EQ(KeyRebinding::rebind(bindings, {"Jump", Side::Button}, KeyCode::J), "");
    ASSERT_EQ(KeyRebinding::rebind(bindings, {"Horizontal", Side::Negative}, KeyCode::Q), "");
    // Jump moves from the controller's A to the right stick's press, leaving A unbound.
    const InputTarget jump = InputTarget::ofKey(KeyCode::Space);
    ASSERT_EQ(KeyRebinding::rebindPad(bindings, jump, "rightstick"), "");
    ASSERT_EQ(KeyRebinding::save(path, shipped(), bindings), "");

    Log log;
    const Bindings back = BindingsFile::load(kShippedPath, path, log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(back, bindings);
    EXPECT_EQ(KeyRebinding::keysText(back, {"Jump", Side::Button}), "j");
    EXPECT_EQ(KeyRebinding::keysText(back, {"Horizontal", Side::Negative}), "q");
    EXPECT_EQ(KeyRebinding::padButtonsText(back, jump), "rightstick");
    EXPECT_FALSE(back.controllerButtons.contains("a"));
    // The file lists only the changes: a key, an axis side, and the controller's two buttons.
    std::ifstream in(path);
    const Json written = Json::parse(in);
    EXPECT_EQ(written["buttons"].size(), 1u);
    EXPECT_EQ(written["axes"].size(), 1u);
    const Json& pad = written["controller"]["buttons"];
    EXPECT_EQ(pad.size(), 2u);
    EXPECT_TRUE(pad["a"].is_null()) << pad.dump();
    EXPECT_EQ(pad["rightstick"], (Json{{"key", "space"}})) << pad.dump();

    ASSERT_EQ(KeyRebinding::reset(path), "");
    EXPECT_EQ(BindingsFile::load(kShippedPath, path, log), shipped());
}

TEST(Rebinding, AKeyThatDrivesAnotherActionIsRefusedByName) {
    Bindings bindings = shipped();
    const Bindings before = bindings;
    const std::string refusal = KeyRebinding::rebind(bindings, {"Jump", Side::Button}, KeyCode::W);
    EXPECT_NE(refusal.find("w is already Vertical +"), std::string::npos) << refusal;
    EXPECT_EQ(bindings, before);
    // Its own key again, or a key freed first, is fine.
    EXPECT_EQ(KeyRebinding::rebind(bindings, {"Jump", Side::Button}, KeyCode::Space), "");
    ASSERT_EQ(KeyRebinding::rebind(bindings, {"Vertical", Side::Positive}, KeyCode::I), "");
    EXPECT_EQ(KeyRebinding::rebind(bindings, {"Jump", Side::Button}, KeyCode::W), "");
    EXPECT_NE(KeyRebinding::rebind(bindings, {"NoSuchThing", Side::Button}, KeyCode::K), "");
}

TEST(Rebinding, AControllerButtonThatPressesAnotherActionIsRefusedByName) {
    Bindings bindings = shipped();
    const Bindings before = bindings;
    const InputTarget jump = InputTarget::ofKey(KeyCode::Space);
    const std::string refusal = KeyRebinding::rebindPad(bindings, jump, "x");
    EXPECT_NE(refusal.find("x is already r"), std::string::npos) << refusal;
    EXPECT_EQ(bindings, before);
    EXPECT_EQ(KeyRebinding::rebindPad(bindings, jump, "a"), "") << "its own button again";
    EXPECT_EQ(bindings, before);
    // Fire, a virtual button rather than a key, moves from the trigger to the shoulder once
    // the boosters leave it.
    const InputTarget fire = InputTarget::ofButton("Fire1");
    EXPECT_NE(KeyRebinding::rebindPad(bindings, fire, "rightshoulder"), "");
    ASSERT_EQ(KeyRebinding::rebindPad(bindings, InputTarget::ofKey(KeyCode::B), "misc1"), "");
    EXPECT_EQ(KeyRebinding::rebindPad(bindings, fire, "rightshoulder"), "");
    EXPECT_EQ(KeyRebinding::padButtonsOf(bindings, fire),
              std::vector<std::string>{"rightshoulder"});
    // Every thing the controller presses stays listed, wherever its button went.
    EXPECT_EQ(KeyRebinding::padActions(shipped(), bindings).size(),
              KeyRebinding::padActions(shipped(), shipped()).size());
}

}  // namespace
}  // namespace ragbox::test

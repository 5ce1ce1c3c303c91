// Rebinding keys as the settings screen does: a change round-trips through the player's
// bindings file (which holds only what changed), a key another action has is refused by
// name, and a reset brings the shipped bindings back.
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
    ASSERT_EQ(KeyRebinding::save(path, shipped(), bindings), "");

    Log log;
    const Bindings back = BindingsFile::load(kShippedPath, path, log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(back, bindings);
    EXPECT_EQ(KeyRebinding::keysText(back, {"Jump", Side::Button}), "j");
    EXPECT_EQ(KeyRebinding::keysText(back, {"Horizontal", Side::Negative}), "q");
    // The file lists only the two changes.
    std::ifstream in(path);
    const Json written = Json::parse(in);
    EXPECT_EQ(written["buttons"].size(), 1u);
    EXPECT_EQ(written["axes"].size(), 1u);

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

}  // namespace
}  // namespace ragbox::test

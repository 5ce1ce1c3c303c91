// The path from `ragbox` with no arguments to the sandbox, headless, with scripted input: the
// first run shows the agreement screen, a typed name and a confirm lead to the menu, and Play
// loads the sandbox with the player in it; the next run on the same settings skips the screen,
// and the menu's music, carried along through the shop, does not play twice in the sandbox.
#include "LevelRun.h"
#include "game/control/FirstPersonController.h"
#include "platform/app/App.h"
#include "platform/ui/InputField.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

/// Clicks Play on the menu and checks the sandbox came up with its player standing.
void playFromTheMenu(LevelRun& run) {
    ASSERT_NE(run.scene().findByPath("Canvas/Play"), nullptr) << "the menu";
    run.click("Canvas/Play");
    run.frames(30);
    EXPECT_EQ(run.scene().name(), "sandbox");
    GameObject* player = run.scene().find("FPSController");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->getComponent<FirstPersonController>()->isActiveAndEnabled());
    EXPECT_NE(run.scene().find("TargetHuman"), nullptr);
}

TEST(FirstRun, AgreementThenMenuThenPlayReachesTheSandboxAndTheNextRunSkipsTheScreen) {
    TempDir dir;
    const std::string settings = dir.file("settings.db");
    {
        LevelRun first(settings);
        first.engine.loadScene(App::kFirstScene);
        first.frames(2);
        ASSERT_TRUE(first.at("Canvas/Agreement").activeInHierarchy())
            << "a first run starts at the agreement";
        first.click("Canvas/Agreement/NameField");
        first.input("text Crash Dummy");
        first.frames(3);
        EXPECT_EQ(first.component<InputField>("Canvas/Agreement/NameField").text(), "crash dummy");
        first.click("Canvas/Agreement/Confirm");
        first.frames(5);
        playFromTheMenu(first);
        EXPECT_EQ(first.errors(), std::vector<std::string>{});
    }
    LevelRun second(settings);
    second.engine.loadScene(App::kFirstScene);
    second.frames(3);
    // The menu and the shop hand their music object to each other across loads.
    second.click("Canvas/Shop");
    second.frames(5);
    second.click("Canvas/Back");
    second.frames(5);
    playFromTheMenu(second);
    int music = 0;
    for (GameObject* object : second.scene().objectsInHierarchyOrder()) {
        music += object->name() == "Music" && object->activeInHierarchy();
    }
    EXPECT_EQ(music, 1) << "one music in the sandbox, not the menu's and its own";
    EXPECT_EQ(second.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test

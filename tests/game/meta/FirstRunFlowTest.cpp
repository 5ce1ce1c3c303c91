// The whole flow, headless, with scripted input through the input facade: a first run types a
// name on the agreement screen and confirms it, then buys a chest in the shop; a second run on
// the same settings file skips the screen and finds the balance and the bullets again.
#include <sstream>

#include "game/meta/Chest.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

/// The screen point at the centre of the UI object at `path`.
std::string centreOf(MetaRun& run, const std::string& path) {
    const Vector2 screen = run.engine.module<UiModule>()->screenSize();
    const UiScreenRect rect = layoutRectOf(run.at(path), screen);
    std::ostringstream out;
    out << rect.x + rect.width / 2 << " " << rect.y + rect.height / 2;
    return out.str();
}

/// Plays `script` (frame numbers counted from now) through a scripted source and runs `frames`.
void play(MetaRun& run, const std::string& script, int frames) {
    auto loaded = ScriptedInputSource::fromString(script, "flow.input", run.engine.log());
    ASSERT_TRUE(loaded.source) << loaded.error;
    run.engine.input().addSource(std::move(loaded.source));
    run.frames(frames);
}

/// A click on the UI object at `path`, at frame `at` of a script.
std::string clickLines(MetaRun& run, const std::string& path, int at) {
    return "@" + std::to_string(at) + " pointer move " + centreOf(run, path) + "\n@" +
           std::to_string(at + 1) + " pointer tap 0\n";
}

TEST(FirstRunFlow, AgreementThenShopThenASecondRunThatRemembers) {
    TempDir dir;
    const std::string settings = dir.file("settings.db");
    int bullets = 0;
    std::vector<std::string> draws;
    {
        MetaRun first(settings);
        first.engine.loadScene("agreement");
        first.frames(1);
        ASSERT_TRUE(first.at("Canvas/Agreement").activeInHierarchy())
            << "a first run shows the screen";
        const int now = 1;
        std::string script = clickLines(first, "Canvas/Agreement/NameField", now);
        script += "@" + std::to_string(now + 4) + " text Crash Dummy\n";
        play(first, script, 8);
        EXPECT_EQ(first.component<InputField>("Canvas/Agreement/NameField").text(), "crash dummy");
        ASSERT_TRUE(first.at("Canvas/Agreement/Confirm").activeInHierarchy());
        play(first, clickLines(first, "Canvas/Agreement/Confirm", first.engine.time().frameCount()),
             6);
        EXPECT_EQ(first.settings().getString("Name"), "crash dummy");
        EXPECT_EQ(first.settings().getInt("License"), 1);
        ASSERT_NE(first.scene().findByPath("Canvas/Shop"), nullptr)
            << "the intro moved on to the menu";
        EXPECT_EQ(first.component<Text>("Canvas/NameTag").text, "crash dummy");

        first.settings().setFloat("Money", 120);
        play(first, clickLines(first, "Canvas/Shop", first.engine.time().frameCount()), 6);
        ASSERT_NE(first.scene().findByPath("Canvas/AmmoCrate"), nullptr) << "the shop";
        EXPECT_EQ(first.component<Text>("Canvas/Money").text, "000120$");
        play(first, clickLines(first, "Canvas/AmmoCrate", first.engine.time().frameCount()), 3);
        const Chest& crate = first.component<Chest>("Canvas/AmmoCrate");
        const int expected = crate.chosenLoot + 1;  // the first draw has started
        first.frames(50 * 3 * expected + 10);
        draws = first.infoStartingWith("Got ");
        EXPECT_EQ(int(draws.size()), expected);
        EXPECT_EQ(first.component<Text>("Canvas/Money").text, "000070$");
        for (const char* weapon : {"Pistol", "Rifle", "Shotgun"})
            bullets += first.settings().getInt(std::string(weapon) + "Ammo");
        EXPECT_GT(bullets, 0);
        EXPECT_TRUE(first.lines().empty()) << first.lines().front();
    }
    MetaRun second(settings);
    second.engine.loadScene("agreement");
    second.frames(3);
    ASSERT_NE(second.scene().findByPath("Canvas/Shop"), nullptr) << "the next run skips the screen";
    EXPECT_FLOAT_EQ(second.settings().getFloat("Money"), 70);
    int again = 0;
    for (const char* weapon : {"Pistol", "Rifle", "Shotgun"})
        again += second.settings().getInt(std::string(weapon) + "Ammo");
    EXPECT_EQ(again, bullets);
    second.engine.loadScene("shop");
    second.frames(1);
    EXPECT_EQ(second.component<Text>("Canvas/Money").text, "000070$");
}

}  // namespace
}  // namespace ragbox::test

// The saved games panel as a player works it, with the mouse and the keyboard: F5 opens it
// over the paused yard, a name typed into its field (letters that are also the menu's keys
// included) names the save, a row chosen and Load brings the yard back as saved and resumes,
// and Delete empties the list.
#include <gtest/gtest.h>

#include "game/bodies/Character.h"
#include "game/level/LevelRun.h"
#include "game/meta/PauseMenu.h"
#include "game/meta/SaveSlots.h"
#include "game/meta/SavesPanel.h"
#include "game/weapons/gun.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Time.h"
#include "platform/render/Texture2D.h"
#include "platform/render/ThumbnailStudio.h"
#include "platform/render/gl/FramePicture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// Path of the panel in the yard scene. In the menu scene it sits under Canvas instead, so the main
// menu test spells out its own paths.
constexpr const char* kSavesPanel = "PauseMenu/Panel/SavesPanel";

std::string status(LevelRun& run) {
    return run.component<Text>(std::string(kSavesPanel) + "/Status").text;
}

TEST(SavesPanel, SavesLoadsAndDeletesFromThePauseMenu) {
    TempDir dir;
    // The saves folder lies beside the settings file, so the SaveSlots made below on "saves" in
    // the same directory sees what the panel writes.
    LevelRun run(dir.file("settings.db"));
    run.engine.loadScene("sandbox");
    run.frames(5);
    run.input("key tap f5");
    run.frames(2);
    ASSERT_TRUE(run.component<SavesPanel>("PauseMenu").isShown());
    EXPECT_EQ(run.engine.time().timeScale(), 0.0f);
    EXPECT_EQ(status(run), "No saves yet: type a name and press Save");

    // The click gives the field the focus; the text sent next goes to whichever field has it.
    run.click(std::string(kSavesPanel) + "/Name");
    run.input("text quiet pause");
    run.frames(2);
    EXPECT_TRUE(run.component<PauseMenu>("PauseMenu").isOpen())
        << "q and p were typed, not pressed";
    run.click(std::string(kSavesPanel) + "/Save");
    EXPECT_EQ(status(run), "Saved \"quiet pause\"");
    const SaveSlots slots(dir.file("saves"));
    ASSERT_TRUE(slots.exists("quiet pause"));
    // Searching backwards from position 0 can match only at the start, so this checks the label's
    // beginning and ignores what follows the name.
    EXPECT_EQ(
        run.component<Text>(std::string(kSavesPanel) + "/Slot0/Label").text.rfind("quiet pause", 0),
        0u);

    const float saved = run.component<Character>("TargetHuman").bloodInLiters;
    // Changed after the save, so only a load can bring the old value back. The character is looked
    // up again after the load instead of being kept by reference, since loading builds the scene's
    // objects anew.
    run.component<Character>("TargetHuman").bloodInLiters = 3;
    run.click(std::string(kSavesPanel) + "/Slot0");
    run.click(std::string(kSavesPanel) + "/Load");
    run.frames(2);
    EXPECT_FLOAT_EQ(run.component<Character>("TargetHuman").bloodInLiters, saved);
    EXPECT_FALSE(run.component<PauseMenu>("PauseMenu").isOpen()) << "a loaded save is in play";
    EXPECT_FALSE(run.component<SavesPanel>("PauseMenu").isShown());
    EXPECT_EQ(run.engine.time().timeScale(), 1.0f);

    // Loading closed the menu, so it has to be opened again to reach Delete.
    run.input("key tap f5");
    run.frames(2);
    run.click(std::string(kSavesPanel) + "/Slot0");
    run.click(std::string(kSavesPanel) + "/Delete");
    EXPECT_EQ(status(run), "Deleted \"quiet pause\"");
    EXPECT_TRUE(slots.list().empty());
    // The row object remains after the delete and is only switched off, which is why it can still
    // be found by path.
    EXPECT_FALSE(run.at(std::string(kSavesPanel) + "/Slot0").activeSelf());
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

/// The picture shown on the row whose label starts with `slot`, or null when no row shows it.
Image* pictureOfRow(LevelRun& run, const std::string& slot) {
    for (int row = 0; row < 5; ++row) {
        const std::string path = std::string(kSavesPanel) + "/Slot" + std::to_string(row);
        // The added space stops a name from matching a longer word, so "bare" would not match
        // "barefoot 1". A name that is the first word of another, such as "also" and "also
        // framed", would still match, so test slots must avoid that.
        if (run.at(path).activeSelf() &&
            run.component<Text>(path + "/Label").text.rfind(slot + " ", 0) == 0)
            return &run.component<Image>(path + "/Picture");
    }
    return nullptr;
}

// Clicks nothing and reports nothing when no label matches, so the caller's next checks have to
// reveal a missing row.
void clickRowOf(LevelRun& run, const std::string& slot) {
    for (int row = 0; row < 5; ++row) {
        const std::string path = std::string(kSavesPanel) + "/Slot" + std::to_string(row);
        if (run.component<Text>(path + "/Label").text.rfind(slot + " ", 0) == 0) run.click(path);
    }
}

TEST(SavesPanel, EachRowShowsItsSlotsPictureReadOnceAndFreedWithTheSlotOrThePanel) {
    TempDir dir;
    LevelRun run(dir.file("settings.db"));
    run.engine.loadScene("sandbox");
    run.frames(3);
    const SaveSlots slots(dir.file("saves"));
    // 8 by 4 pixels with 4 bytes each, 128 bytes in all.
    const std::vector<uint8_t> red(8 * 4 * 4, 200);
    const std::string png = FramePicture::shrunkPng(red, 8, 4, 8);
    ASSERT_FALSE(png.empty());
    // The four slots cover two good pictures, no picture and one that can't be decoded. They are
    // written before the panel opens, so its first listing has them all.
    ASSERT_EQ(slots.save(run.engine, "framed", png), "");
    ASSERT_EQ(slots.save(run.engine, "also framed", png), "");
    ASSERT_EQ(slots.save(run.engine, "bare"), "");
    ASSERT_EQ(slots.save(run.engine, "damaged", "not a picture at all"), "");
    ThumbnailStudio& studio = run.engine.services().get<ThumbnailStudio>();

    run.input("key tap f5");
    run.frames(2);
    for (const char* slot : {"framed", "also framed", "bare", "damaged"})
        ASSERT_NE(pictureOfRow(run, slot), nullptr) << slot << " is listed";
    EXPECT_EQ(pictureOfRow(run, "framed")->sprite, "save:framed");
    // Holding this pointer keeps the first texture alive, so a second read would have to produce a
    // different address and the later comparison would notice it.
    const std::shared_ptr<Texture2D> framed = studio.texture("save:framed");
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->width(), 8);
    const Color placeholder = run.component<SavesPanel>("PauseMenu").placeholderColor;
    // A missing and an unreadable picture look the same on the row; only the unreadable one leaves
    // a warning, as the count below shows.
    for (const char* slot : {"bare", "damaged"}) {
        EXPECT_EQ(pictureOfRow(run, slot)->sprite, "") << slot;
        EXPECT_EQ(pictureOfRow(run, slot)->color, placeholder) << slot;
    }
    const std::vector<std::string> warnings = run.logLines(Log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "the damaged picture, said once";
    EXPECT_NE(warnings[0].find("damaged.png"), std::string::npos) << warnings[0];

    clickRowOf(run, "bare");  // the list is drawn again
    EXPECT_EQ(studio.texture("save:framed"), framed) << "read once, not again for each refresh";
    // The failed read is remembered too, so drawing the list again doesn't repeat the warning.
    EXPECT_EQ(run.logLines(Log::Level::Warning).size(), 1u);

    clickRowOf(run, "framed");
    run.click(std::string(kSavesPanel) + "/Delete");
    // Asks whether the studio still hands the texture out; the object itself lives on through the
    // pointer held above. The other slot's texture must stay, as its row is still listed.
    EXPECT_FALSE(studio.texture("save:framed")) << "freed with its slot";
    EXPECT_TRUE(studio.texture("save:also framed"));
    run.click(std::string(kSavesPanel) + "/Back");
    EXPECT_FALSE(studio.texture("save:also framed")) << "freed when the panel closes";
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

TEST(SavesPanel, LettersTypedIntoTheNameAreNotTheGamesKeys) {
    TempDir dir;
    LevelRun run(dir.file("settings.db"));
    run.engine.loadScene("sandbox");
    run.frames(3);
    run.input("key tap f5");
    run.frames(2);
    run.click(std::string(kSavesPanel) + "/Name");
    run.input("text r m h z t b");
    // A real key press yields both a character and a key event, so the keys are tapped as well as
    // the text sent. The taps are what the game's shortcuts would react to.
    for (const char* key : {"r", "m", "h", "z", "t", "b"}) run.input(std::string("key tap ") + key);
    run.frames(3);
    const gun& shotgun = run.component<gun>("WeaponHolder/Weapons/Shotgun");
    EXPECT_FALSE(shotgun.reloading) << "R typed into a save's name would empty the clip into it";
    EXPECT_EQ(shotgun.clipLeft, shotgun.clipSize);
    EXPECT_FALSE(shotgun.Aiming);
    EXPECT_FALSE(run.at("Help/Panel").activeSelf()) << "H would open the controls panel";
    EXPECT_EQ(run.engine.time().timeScale(), 0.0f) << "Z or T would set the paused time going";
    // The field holds the sent text exactly, so the key taps added no second copy of the letters.
    EXPECT_EQ(run.component<InputField>(std::string(kSavesPanel) + "/Name").text(), "r m h z t b");
}

TEST(SavesPanel, SaysWhyASlotIsRefused) {
    TempDir dir;
    LevelRun run(dir.file("settings.db"));
    run.engine.loadScene("sandbox");
    // No save has been made in this run, so the folder is created by hand for the broken file.
    std::filesystem::create_directories(dir.file("saves"));
    // The JSON is cut off after the opening bracket. The temporary stream closes at the end of the
    // statement, so the file is on disk before the panel lists it.
    std::ofstream(dir.file("saves/broken.json")) << "{\"objects\": [";
    run.frames(2);
    run.input("key tap f5");
    run.frames(2);
    // The broken file is still listed, and being the only one it takes the first row.
    run.click(std::string(kSavesPanel) + "/Slot0");
    run.click(std::string(kSavesPanel) + "/Load");
    EXPECT_NE(status(run).find("broken.json"), std::string::npos) << status(run);
    // A refused load keeps the panel open for another choice and leaves the file on disk.
    EXPECT_TRUE(run.component<SavesPanel>("PauseMenu").isShown());
    EXPECT_TRUE(std::filesystem::exists(dir.file("saves/broken.json")));
}

}  // namespace
}  // namespace ragbox::test

namespace ragbox::test {
namespace {

TEST(SavesPanel, TheMainMenuLoadsASave) {
    TempDir dir;
    {
        // This run ends with the block, so the second one starts with nothing but the files it
        // left.
        LevelRun first(dir.file("settings.db"));
        first.engine.loadScene("sandbox");
        first.frames(3);
        // Set before saving, so that finding 4 in the second run shows the value came from the
        // save.
        first.component<Character>("TargetHuman").bloodInLiters = 4;
        ASSERT_EQ(SaveSlots(dir.file("saves")).save(first.engine, "menu test"), "");
    }
    LevelRun run(dir.file("settings.db"));
    run.engine.loadScene("menu");
    run.frames(3);
    run.click("Canvas/Load");
    run.click("Canvas/SavesPanel/Slot0");
    run.click("Canvas/SavesPanel/Load");
    run.frames(2);
    // The scene carries the name of the yard it was saved from, not the slot's name "menu test".
    EXPECT_EQ(run.scene().name(), "sandbox");
    EXPECT_FLOAT_EQ(run.component<Character>("TargetHuman").bloodInLiters, 4);
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test

// The spawn menu in the yard: it lists every template marked spawnable by tab and search, a
// click on a tile places the thing where the crosshair points, and every spawn is undone and
// redone as the very same object.
#include <algorithm>
#include <cmath>

#include "ToolsFixture.h"
#include "game/control/FirstPersonController.h"
#include "game/sandbox/Spawnable.h"
#include "platform/core/Time.h"
#include "platform/ui/InputField.h"

namespace ragbox::test {
namespace {

using YardSpawnMenu = SandboxToolsRun;

// Tiles are placed by index through PlaceTile, so entry i of the list must be the template that
// tile i spawns. Each thing is undone and redone before the next is placed, which leaves one step
// per template on the history at the end.
TEST_F(YardSpawnMenu, EverySpawnableTemplateSpawnsIsUndoneAndRedone) {
    aimAt(ground(8));
    run.input("key tap q");
    run.frames(2);
    ASSERT_TRUE(menu->isOpen);
    const std::vector<std::string> names = menu->shownTemplates();
    for (const char* expected :
         {"human", "human_fighter", "bomb", "booster", "crate", "box", "explosion", "pickup_pistol",
          "pickup_rifle", "pickup_shotgun", "pickup_knife"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    EXPECT_EQ(names.size(), menu->catalog().entries().size()) << "the All tab shows every entry";

    for (size_t i = 0; i < names.size(); ++i) {
        // Measured again on each pass, because things placed earlier may now stand in the
        // crosshair's way and move the point it hits.
        const Vector3 aimed = crosshairPoint();
        menu->PlaceTile(static_cast<int>(i));
        ASSERT_EQ(menu->lastPlaced, names[i]);
        ASSERT_TRUE(menu->placedObject) << names[i];
        GameObject& placed = *menu->placedObject;
        ASSERT_NE(placed.getComponent<Spawnable>(), nullptr) << names[i];
        const Vector3 where = placed.transform().position();
        EXPECT_LT(glm::distance(where, aimed), 1e-3f) << names[i] << " lands at the crosshair";
        // The reference turns false once the object is destroyed, so it can be tested after the
        // undo, when the plain reference above may no longer be valid.
        Ref<GameObject> ref(placed);

        history->Undo();
        run.frames(1);
        if (!ref) continue;  // an effect that has already ended
        EXPECT_FALSE(ref->activeInHierarchy()) << names[i] << " undone";
        EXPECT_TRUE(history->stashed(*ref));
        history->Redo();
        run.frames(1);
        ASSERT_TRUE(ref) << names[i] << " is brought back, not made again";
        EXPECT_TRUE(ref->activeInHierarchy()) << names[i] << " redone";
        // Being stashed must leave no trace in the hierarchy: the thing comes back as a root
        // object.
        EXPECT_EQ(ref->transform().parent(), nullptr);
    }
    EXPECT_EQ(history->undoCount, static_cast<int>(names.size()));
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

// The lists are compared whole, so the order of the tiles counts as well as their number. With
// "BO" typed, Tile0 to Tile2 are bomb, booster and box, and Tile3 has nothing to show.
TEST_F(YardSpawnMenu, TabsAndTheSearchNarrowTheTilesAndAClickOnATilePlacesIt) {
    aimAt(ground(6));
    run.input("key tap q");
    run.frames(2);
    run.click("SpawnMenu/SpawnPanel/TabPeople");
    EXPECT_EQ(menu->shownTemplates(), (std::vector<std::string>{"human_fighter", "human"}));
    run.click("SpawnMenu/SpawnPanel/TabAll");
    run.click("SpawnMenu/SpawnPanel/Search");
    run.input("text BO");
    run.frames(2);
    EXPECT_EQ(menu->shownTemplates(), (std::vector<std::string>{"bomb", "booster", "box"}))
        << "the search ignores case";
    EXPECT_FALSE(run.at("SpawnMenu/SpawnPanel/Tile3").activeSelf());

    std::vector<Ref<GameObject>> placed;
    // By the filtered order this places a box, a booster and another box, so placed[2] is the
    // newest step and the one that the chords below take back, restore and take back again.
    for (const char* tile : {"Tile2", "Tile1", "Tile2"}) {
        run.click(std::string("SpawnMenu/SpawnPanel/") + tile);
        ASSERT_TRUE(menu->placedObject);
        placed.push_back(menu->placedObject);
    }
    EXPECT_EQ(history->undoCount, 3) << "each click placed one";
    EXPECT_EQ(placed[0]->name().rfind("Box", 0), 0u);
    EXPECT_EQ(placed[1]->name().rfind("Booster", 0), 0u);

    // Ctrl+Z takes the last one back, and does not also toggle slow motion.
    run.input("key down left ctrl\nkey tap z");
    run.frames(2);
    run.input("key up left ctrl");
    run.frames(1);
    EXPECT_EQ(history->undoCount, 2);
    EXPECT_FALSE(placed[2]->activeInHierarchy());
    EXPECT_TRUE(placed[1]->activeInHierarchy());
    // Z without Control slows time to half, so a scale of 1 shows that the chord kept the key from
    // slow motion.
    EXPECT_EQ(run.engine.time().timeScale(), 1);
    run.input("key down right ctrl\nkey tap y");
    run.frames(2);
    EXPECT_TRUE(placed[2]->activeInHierarchy()) << "Ctrl+Y redoes";
    run.input("key up right ctrl");
    run.frames(1);
    // A quick chord on a slow frame: Control goes down and up again within the frame.
    run.input("key down left ctrl\nkey tap z\nkey up left ctrl");
    run.frames(2);
    EXPECT_FALSE(placed[2]->activeInHierarchy()) << "undone by a chord within one frame";
    EXPECT_EQ(run.engine.time().timeScale(), 1);
}

// The search is typed while the yard plays on: its letters must not walk, run, jump or pick up.
TEST_F(YardSpawnMenu, KeysTypedIntoTheSearchAreNotSteps) {
    run.input("key tap q");
    run.frames(2);
    // Presses the walk, run, jump and pick-up keys together and returns the distance covered over
    // the ground. Height is left out so that a jump does not count, and the twenty frames after
    // the release let the player come to a stop.
    const auto walkFor = [&](int frames) {
        const Vector3 start = eye();
        run.input("key down w\nkey down d\nkey down left shift\nkey tap space\nkey tap e");
        run.frames(frames);
        run.input("key up w\nkey up d\nkey up left shift");
        run.frames(20);
        const Vector3 moved = eye() - start;
        return std::sqrt(moved.x * moved.x + moved.z * moved.z);
    };
    // The same keys must move the player here first, or standing still in the second walk would
    // prove nothing about the search field.
    EXPECT_GT(walkFor(30), 1.0f) << "with the menu open and no field in focus, W and D walk";

    run.click("SpawnMenu/SpawnPanel/Search");
    const float stamina = run.component<FirstPersonController>("FPSController").Stamina;
    // The text and the key presses are separate inputs: this line fills the field, and walkFor
    // then sends the keys themselves, which must neither move the player nor alter the text.
    run.input("text wd e");
    EXPECT_LT(walkFor(30), 0.001f) << "the letters are the search's";
    EXPECT_GE(run.component<FirstPersonController>("FPSController").Stamina, stamina)
        << "no run was taken";
    EXPECT_EQ(run.component<InputField>("SpawnMenu/SpawnPanel/Search").text(), "wd e");
}

// The menu is never opened here, so the chord has to work with a free cursor alone. The box can
// still be read afterwards because undoing a spawn deactivates the object and keeps it.
TEST_F(YardSpawnMenu, CtrlZUndoesWithTheCursorFreedByEscapeToo) {
    GameObject& box = place("box", ground(3));
    run.input("key tap escape");
    run.frames(3);
    ASSERT_NE(run.engine.input().cursorLockState(), CursorLockMode::Locked);
    run.input("key down left ctrl\nkey tap z");
    run.frames(2);
    run.input("key up left ctrl");
    run.frames(1);
    EXPECT_FALSE(box.activeInHierarchy());
    EXPECT_EQ(run.engine.time().timeScale(), 1);
}

TEST_F(YardSpawnMenu, QOpensAndClosesTheMenuInPlayButNotWhileTimeStandsStill) {
    run.input("key tap q");
    run.frames(2);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_TRUE(run.at("SpawnMenu/SpawnPanel").activeSelf());
    EXPECT_NE(run.engine.input().cursorLockState(), CursorLockMode::Locked)
        << "the cursor is free for the tiles";
    run.input("key tap q");
    run.frames(2);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(run.at("SpawnMenu/SpawnPanel").activeSelf());

    // Frames still run and input is still read at a time scale of 0, so the press does arrive and
    // it is the menu that must ignore it.
    run.engine.time().setTimeScale(0);  // as the pause menu holds it, whose Q leaves the level
    run.input("key tap q");
    run.frames(2);
    EXPECT_FALSE(menu->isOpen);
    run.engine.time().setTimeScale(1);
}

}  // namespace
}  // namespace ragbox::test

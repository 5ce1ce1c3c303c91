// Left control fires as well as the left button, and Control starts the undo and redo chords:
// in the yard with the shotgun in hand, Ctrl+Z and Ctrl+Y (with either Control, slow or within
// one frame) undo and redo without spending a shell, while Control alone still fires once, as
// it is let go or once held past the chord's wait, and the left button fires in its own frame.
#include <string>
#include <utility>
#include <vector>

#include "../../level/LevelRun.h"
#include "game/sandbox/SpawnPlacement.h"
#include "game/sandbox/UndoHistory.h"
#include "game/weapons/FireTrigger.h"
#include "game/weapons/gun.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/render/Camera.h"

namespace ragbox::test {
namespace {

/// Script lines played in one frame, then that many frames more.
using Steps = std::vector<std::pair<std::string, int>>;

struct ChordCase {
    const char* what;
    Steps steps;
    int shellsSpent;
    int undone;  ///< steps the history went back (negative: redone)
};

const int kPastTheWait = static_cast<int>(FireTrigger::kChordWait * 60) + 3;

TEST(ControlChordsInTheYard, UndoAndRedoChordsNeverFireAndControlAloneStillDoes) {
    const std::vector<ChordCase> cases = {
        {"left Ctrl+Z",
         {{"key down left ctrl", 3}, {"key tap z", 2}, {"key up left ctrl", 2}},
         0,
         1},
        {"left Ctrl+Z within one frame",
         {{"key down left ctrl\nkey tap z\nkey up left ctrl", 2}},
         0,
         1},
        {"left Ctrl+Y",
         {{"key down left ctrl", 1}, {"key tap y", 1}, {"key up left ctrl", 2}},
         0,
         -1},
        {"left Ctrl+Shift+Z",
         {{"key down left ctrl", 1},
          {"key down left shift", 1},
          {"key tap z", 1},
          {"key up left shift\nkey up left ctrl", 2}},
         0,
         -1},
        {"right Ctrl+Z",
         {{"key down right ctrl", 3}, {"key tap z", 2}, {"key up right ctrl", 2}},
         0,
         1},
        {"left Ctrl tapped", {{"key down left ctrl", 3}, {"key up left ctrl", 2}}, 1, 0},
        {"left Ctrl held past the wait", {{"key down left ctrl", kPastTheWait}}, 1, 0},
        {"left button", {{"pointer down 0", 0}}, 1, 0},
    };
    LevelRun run;
    run.engine.loadScene("sandbox");
    run.frames(3);
    gun& shotgun = run.component<gun>("WeaponHolder/Weapons/Shotgun");
    UndoHistory& history = run.component<UndoHistory>("UndoHistory");
    const Camera& view = run.component<Camera>("FPSController/MainCamera");
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Something to undo, and something undone to redo.
        run.aimAt(view.transform().position() + Vector3(0, -1.6f, -4));
        run.frames(3);
        SpawnPlacement::place(run.engine, run.engine.templates().get("box"), view);
        SpawnPlacement::place(run.engine, run.engine.templates().get("box"), view);
        history.Undo();
        run.aimAt(view.transform().position() + Vector3(0, 0, -20));  // over the yard
        run.frames(90);  // the last shot's wait is over
        shotgun.clipLeft = shotgun.clipSize;
        const int undoBefore = history.undoCount;

        for (const auto& [lines, frames] : c.steps) {
            run.input(lines);
            run.frames(1 + frames);
        }
        EXPECT_EQ(shotgun.clipSize - shotgun.clipLeft, c.shellsSpent);
        EXPECT_EQ(undoBefore - history.undoCount, c.undone);
        run.input("key up left ctrl\npointer up 0");
        run.frames(2);
    }
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ragbox::test

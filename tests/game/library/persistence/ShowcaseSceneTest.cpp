// The persistence showcase runs headless for 600 frames with every module and no error, twice
// on one settings file: the clock counts on, the die reports its rest, and the cubes start the
// second run where the first left them.
#include "game/library/persistence/DisplayCurrentDieValue.h"
#include "game/library/persistence/SelfSavingTimer.h"
#include "tests/game/library/persistence/PersistenceFixture.h"

namespace ragbox::test {
namespace {

// Plays the showcase scene for ten seconds in each of two runs on one settings database and
// compares the start of the second with the end of the first. The first run sits in its own block
// so that it ends, and its store closes, before the second opens the same file.
constexpr float kFrame = 1.0f / 60;

GameObject& at(ProgramRun& run, const std::string& path) {
    return run.at(path);
}

void expectNoErrors(ProgramRun& run) {
    for (const Log::Line& line : run.log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

TEST(LibraryPersistenceShowcase, TwoRunsOfSixHundredFramesKeepTheClockAndTheCubes) {
    TempDir dir;
    const std::string settings = dir.file("settings.db");
    // Declared outside the block because the positions must outlive the first run.
    Vector3 leftAt[3];
    {
        ProgramRun first(settings);
        first.engine.loadScene("library-persistence");
        first.frames(600, kFrame);
        expectNoErrors(first);
        EXPECT_NEAR(at(first, "Clock").getComponent<SelfSavingTimer>()->time, 10, 1e-3f);
        auto* die = at(first, "Die").getComponent<DisplayCurrentDieValue>();
        EXPECT_TRUE(die->rollComplete) << "the die has come to rest";
        EXPECT_GE(die->currentValue, 1);
        EXPECT_LE(die->currentValue, 6);
        int rests = 0, examples = 0;
        for (const Log::Line& line : first.log().lines()) {
            rests += line.text == "Die roll complete, die is at rest" ? 1 : 0;
            examples += line.text == "2.5" ? 1 : 0;
        }
        EXPECT_EQ(rests, 1);
        EXPECT_EQ(examples, 1) << "the data asset's number";
        EXPECT_EQ(first.scene().findByPath("Rock") != nullptr, true) << "the data asset's template";
        for (int i = 0; i < 3; ++i) {
            GameObject& cube = at(first, "SavedCube" + std::to_string(i));
            // Places the cubes at x = -2, 0 and 2. No frame follows before the run ends, so the
            // second run can find these positions only if they are saved as the first shuts down.
            cube.transform().setPosition(
                Vector3(i * 2.0f - 2, 0.35f, -3));  // the player moved them
            leftAt[i] = cube.transform().position();
        }
    }
    ProgramRun second(settings);
    second.engine.loadScene("library-persistence");
    // One frame is enough to restore the cubes and too short for physics to carry them far from
    // the saved place.
    second.frames(1, kFrame);
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = at(second, "SavedCube" + std::to_string(i)).transform().position();
        EXPECT_LT(glm::distance(p, leftAt[i]), 0.05f) << "cube " << i;
    }
    second.frames(599, kFrame);
    expectNoErrors(second);
    // The clock goes on from the 10 s of the first run. The tolerance is doubled because the
    // rounding of 1200 small steps adds up.
    EXPECT_NEAR(at(second, "Clock").getComponent<SelfSavingTimer>()->time, 20, 2e-3f);
}

}  // namespace
}  // namespace ragbox::test

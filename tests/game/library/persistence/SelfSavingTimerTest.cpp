// The self-saving timer: what it counts and what it keeps between runs.
#include "game/library/persistence/SelfSavingTimer.h"
#include "platform/core/Time.h"
#include "tests/game/library/persistence/PersistenceFixture.h"

namespace ragbox::test {
namespace {

// Checks that the timer adds up scaled game time, draws it as a label, and carries its total to
// the next program run under the "Timer" key. The total is written while a run is being torn down,
// so a run whose result matters sits in a block of its own, and the file is opened again only
// after that block ends.
SelfSavingTimer& addTimer(ProgramRun& run) {
    return *run.scene().createObject("Clock").addComponent<SelfSavingTimer>();
}

TEST(LibrarySelfSavingTimer, CountsGameTimeOnly) {
    struct Case {
        float timeScale, afterOneSecond;
    };
    for (const Case c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{0, 0}, Case{2, 2}}) {
        ProgramRun run(":memory:");
        SelfSavingTimer& timer = addTimer(run);
        run.engine.time().setTimeScale(c.timeScale);
        // 50 frames of 0.02 s make one second, so a scale of 0.5 must count 0.5.
        run.frames(50);
        EXPECT_NEAR(timer.time, c.afterOneSecond, 1e-4f) << "time scale " << c.timeScale;
    }
}

TEST(LibrarySelfSavingTimer, GoesOnFromTheStoredTotalInTheNextRunAndShowsIt) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        ProgramRun first(path);
        SelfSavingTimer& timer = addTimer(first);
        first.frames(1);
        EXPECT_FLOAT_EQ(timer.time, 0.02f) << "absent key: starts from 0";
        first.frames(49);
    }
    {
        // This run only lends its log to reopen; its own settings stay in memory.
        ProgramRun reader(":memory:");
        auto store = reopen(path, reader.log());
        ASSERT_NE(store, nullptr);
        EXPECT_NEAR(store->getFloat("Timer", -1), 1.0f, 1e-4f) << "written at the destroy step";
    }
    ProgramRun second(path);
    SelfSavingTimer& timer = addTimer(second);
    // 25 x 0.02 = 0.5 s on top of the stored 1.0.
    second.frames(25);
    EXPECT_NEAR(timer.time, 1.5f, 1e-4f);
    std::vector<std::string> labels = second.labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(std::stof(labels[0]), 1.5f, 1e-4f);
}

TEST(LibrarySelfSavingTimer, ATimerRemovedBeforeItStartedLeavesTheTotalAlone) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        ProgramRun first(path);
        first.settings().setFloat("Timer", 42);
        GameObject& clock = first.scene().createObject("Clock");
        // Inactive before the timer is added, so its start step never runs and the stored 42 is
        // never read. Tearing it down must not write its own count over that total.
        clock.setActive(false);
        clock.addComponent<SelfSavingTimer>();
        first.frames(2);
    }
    ProgramRun reader(":memory:");
    EXPECT_FLOAT_EQ(reopen(path, reader.log())->getFloat("Timer", -1), 42);
}

}  // namespace
}  // namespace ragbox::test

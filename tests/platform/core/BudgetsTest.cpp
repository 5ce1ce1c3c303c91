// Legal content that would exhaust the machine: copies that copy themselves without end, and
// a fault that logs the same line every frame.
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "tests/platform/core/CoreFixture.h"

namespace ragbox::test {
namespace {

/// Copies its own object twice at its start step, and every copy does the same.
class SelfCopier : public Behaviour {
public:
    void onStart() override {
        spawn(gameObject(), Vector3(0), Quaternion(1, 0, 0, 0));
        spawn(gameObject(), Vector3(0), Quaternion(1, 0, 0, 0));
    }
};

/// Copies its own object from a delayed call, outside the tick guard.
class DelayedCopier : public Behaviour {
public:
    void onStart() override { invokeRepeating("Copy", 0, 0.01f); }
    void Copy() { spawn(gameObject(), Vector3(0), Quaternion(1, 0, 0, 0)); }
    static void describe(TypeBuilder<DelayedCopier>& t) { t.op("Copy", &DelayedCopier::Copy); }
};

class BudgetsTest : public CoreTest {
protected:
    void SetUp() override {
        registerType<SelfCopier, Behaviour>("TestSelfCopier");
        registerType<DelayedCopier, Behaviour>("TestDelayedCopier");
        engine.log().setEcho(false);
        scene().setObjectBudget(300);
    }
    int refusals() {
        int count = 0;
        for (const Log::Line& line : engine.log().lines()) {
            count += line.text.find("refused: the scene holds") != std::string::npos;
        }
        return count;
    }
};

TEST_F(BudgetsTest, CopiesThatCopyThemselvesStopAtTheObjectBudgetAndTheFrameEnds) {
    scene().createObject("Copier").addComponent<SelfCopier>();
    frames(3);
    EXPECT_LE(scene().objectCount(), 300u);
    EXPECT_GE(scene().objectCount(), 250u) << "copies are made up to the budget";
    EXPECT_GE(refusals(), 1);
}

TEST_F(BudgetsTest, ARefusedCopyInADelayedCallIsLoggedAndTheGameGoesOn) {
    scene().createObject("Copier").addComponent<DelayedCopier>();
    frames(40);  // doubles every 0.01 s of game time
    EXPECT_LE(scene().objectCount(), 300u);
    EXPECT_GE(refusals(), 1);
    scene().setObjectBudget(Scene::kDefaultObjectBudget);
    EXPECT_NO_THROW(scene().instantiate(*scene().find("Copier")));
}

TEST(LogRepeats, ARunOfTheSameLineIsWrittenOnceWithItsCount) {
    const std::string path = ::testing::TempDir() + "ragbox-log-repeats.txt";
    {
        Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.copyTo(path));
        log.info("first");
        for (int i = 0; i < 5; ++i) log.error("same fault", "Tree/Twig");
        log.info("first");
        log.error("same fault", "Tree/Other");
        log.error("same fault", "Tree/Other");
        EXPECT_EQ(log.count("same fault"), 7) << "the capture keeps every line";
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "first\n"
              "error: same fault (on 'Tree/Twig')\n"
              "… repeated 4 times\n"
              "first\n"
              "error: same fault (on 'Tree/Other')\n"
              "… repeated 1 times\n");
}

}  // namespace
}  // namespace ragbox::test

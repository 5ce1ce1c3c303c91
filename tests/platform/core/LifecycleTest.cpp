/*
 * Pins down the order in which the engine calls behaviours, modules, routines and delayed calls
 * within a frame. Modules and behaviours write to the shared journal as they are called, and most
 * tests clear it just before the step under test and compare what follows. Creating and enabling
 * happen directly in addComponent or setActive, while start waits for the next frame of an enabled
 * object. The remaining tests cover activation, a behaviour that throws and the effect of the time
 * scale on physics ticks.
 */
#include "CoreFixture.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::test {
namespace {

/// Notes the module hooks in the journal.
class JournalModule : public EngineModule {
public:
    void beginFrame() override { journal().push_back("module.begin"); }
    void physicsStep(float) override { journal().push_back("module.physicsStep"); }
    void animate(float) override { journal().push_back("module.animate"); }
    void updateVisibility() override { journal().push_back("module.visibility"); }
    void render() override { journal().push_back("module.render"); }
    void beginGui() override { journal().push_back("module.beginGui"); }
    void endGui() override { journal().push_back("module.endGui"); }
    void endFrame() override { journal().push_back("module.endFrame"); }
};

/// Waits on every kind of frame-phase wait and notes when each one ends.
class Waiter : public Behaviour {
public:
    // All waits begin in the start step, ahead of the frame's first physics tick, so the physics
    // wait, the zero-delay call and the end-of-frame wait can finish in that same frame. Only the
    // next-frame wait carries over to the following one.
    void onStart() override {
        startRoutine(untilPhysics());
        startRoutine(untilNextFrame());
        startRoutine(untilEndOfFrame());
        invoke("Called", 0.0f);
    }
    void Called() { journal().push_back("delayed"); }
    Routine untilPhysics() {
        co_await wait::physicsTick();
        journal().push_back("routine.physicsTick");
    }
    Routine untilNextFrame() {
        // Resumes in the following frame, after the frame ticks and before the late ones.
        co_await wait::nextFrame();
        journal().push_back("routine.nextFrame");
    }
    Routine untilEndOfFrame() {
        co_await wait::endOfFrame();
        journal().push_back("routine.endOfFrame");
    }
    static void describe(TypeBuilder<Waiter>& t) { t.op("Called", &Waiter::Called); }
};

/// Destroys itself in its frame tick so the destroy step shows where it runs.
class SelfDestroyer : public Behaviour {
public:
    // The object is only marked here; it lives through the rest of the frame, and onDestroy runs
    // near the frame's end.
    void onFrame() override { destroy(gameObject()); }
    void onDestroy() override { journal().push_back("destroyed"); }
};

class LifecycleTest : public CoreTest {
protected:
    void SetUp() override {
        registerType<Waiter, Behaviour>("TestWaiter");
        registerType<SelfDestroyer, Behaviour>("TestSelfDestroyer");
    }
};

TEST_F(LifecycleTest, CreationAndEnableRunAtOnceAndStartBeforeTheFirstTick) {
    GameObject& a = make("A");
    a.addComponent<Recorder>();
    EXPECT_EQ(journal(), (std::vector<std::string>{"A.create", "A.enable"}));
    journal().clear();
    // A step as long as the frame passed below gives exactly one physics tick, so A.physics can be
    // expected between start and frame.
    engine.time().setFixedDeltaTime(0.02f);
    engine.frame(0.02f);
    // Stops the test here if entries are missing, since the lines below index into the journal.
    ASSERT_GE(journal().size(), 3u);
    EXPECT_EQ(journal()[0], "A.start");
    EXPECT_EQ(journal()[1], "A.physics");
    EXPECT_EQ(journal()[2], "A.frame");
}

TEST_F(LifecycleTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    engine.addModule(std::make_unique<JournalModule>());
    engine.time().setFixedDeltaTime(0.02f);
    GameObject& a = make("A");
    a.addComponent<Recorder>();
    a.addComponent<Waiter>();
    GameObject& doomed = make("Doomed");
    doomed.addComponent<SelfDestroyer>();
    // This frame also uses up Doomed, the physics wait, the delayed call and the end-of-frame
    // wait, so of all these only routine.nextFrame shows up in the frame that is compared.
    engine.frame(0.02f);  // starts run; routines begin waiting
    journal().clear();
    engine.frame(0.02f);
    std::vector<std::string> expected = {"module.begin",
                                         "A.physics",
                                         "module.physicsStep",
                                         "A.frame",
                                         "routine.nextFrame",
                                         "A.late",
                                         "module.animate",
                                         "module.visibility",
                                         "module.render",
                                         "module.beginGui",
                                         "A.gui",
                                         "module.endGui",
                                         "module.endFrame"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(LifecycleTest, WaitsAndDelayedCallsEndAtTheirPlaceInTheFrame) {
    engine.addModule(std::make_unique<JournalModule>());
    engine.time().setFixedDeltaTime(0.02f);
    GameObject& a = make("A");
    a.addComponent<Waiter>();
    // Sits on the same object as the waits: destruction is asked for in the frame tick, yet the
    // end-of-frame routine still finishes before "destroyed" is written.
    a.addComponent<SelfDestroyer>();
    engine.frame(0.02f);
    std::vector<std::string> expected = {
        "module.begin",   "module.physicsStep", "routine.physicsTick", "delayed",
        "module.animate", "module.visibility",  "module.render",       "module.beginGui",
        "module.endGui",  "routine.endOfFrame", "destroyed",           "module.endFrame"};
    EXPECT_EQ(journal(), expected);
    // Needed so that the count below looks at the second frame alone.
    journal().clear();
    engine.frame(0.02f);
    // Its owner is gone, so the next-frame routine never resumes.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "routine.nextFrame"), 0);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesAgain) {
    GameObject& parent = make("P");
    GameObject& child = scene().createObject("C", &parent.transform());
    parent.addComponent<Recorder>();
    child.addComponent<Recorder>();
    journal().clear();
    parent.setActive(false);
    // The entries are there without a frame being run, parent before child.
    EXPECT_EQ(journal(), (std::vector<std::string>{"P.disable", "C.disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf is the child's own flag, which the parent does not touch; activeInHierarchy also
    // takes the ancestors into account.
    EXPECT_TRUE(child.activeSelf());
    journal().clear();
    frames(2);
    EXPECT_TRUE(journal().empty()) << "inactive objects get no ticks";
    parent.setActive(true);
    // Coming back brings only enable: create is not run a second time.
    EXPECT_EQ(journal(), (std::vector<std::string>{"P.enable", "C.enable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInactiveAreCreatedWhenFirstActivated) {
    GameObject& holder = make("Holder");
    holder.setActive(false);
    // Adding to an inactive object writes nothing; both create and enable wait for the activation
    // below.
    holder.addComponent<Recorder>();
    EXPECT_TRUE(journal().empty());
    holder.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Holder.create", "Holder.enable"}));
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoTicksAndStartsWhenEnabled) {
    GameObject& a = make("A");
    auto* recorder = a.addComponent<Recorder>();
    // Switched off before any frame has run, so start is still owed when the component is enabled
    // again.
    recorder->setEnabled(false);
    journal().clear();
    frames(2);
    EXPECT_TRUE(journal().empty());
    recorder->setEnabled(true);
    frames(1);
    ASSERT_GE(journal().size(), 2u);
    EXPECT_EQ(journal()[0], "A.enable");
    EXPECT_EQ(journal()[1], "A.start");
}

TEST_F(LifecycleTest, ATickThatThrowsIsLoggedAndTheOthersStillRun) {
    // Its target is never set, so require throws in each frame tick. The logged message joins the
    // registered type name, the object's name and the label given to require.
    struct Thrower : Behaviour {
        Ref<GameObject> target;
        void onFrame() override { require(target, "target"); }
    };
    registerType<Thrower, Behaviour>("TestThrower");
    make("Broken").addComponent<Thrower>();
    make("B").addComponent<Recorder>();
    journal().clear();
    frames(1);
    EXPECT_TRUE(
        engine.log().containsFragment("TestThrower on 'Broken': missing reference 'target'"));
    // B's frame entry shows that the exception ended only Broken's tick and not the whole step.
    EXPECT_NE(std::find(journal().begin(), journal().end(), "B.frame"), journal().end());
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesGameTimeAndPhysicsTicks) {
    make("A").addComponent<Recorder>();
    // Gets the start step out of the way before time is frozen.
    frames(1);
    engine.time().setTimeScale(0);
    float before = engine.time().time();
    journal().clear();
    frames(10);
    // An exact comparison works because time must not move at all; the frame ticks still come, one
    // for each of the ten frames.
    EXPECT_EQ(engine.time().time(), before);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A.physics"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A.frame"), 10);
}

TEST_F(LifecycleTest, PhysicsTicksFollowScaledTime) {
    make("A").addComponent<Recorder>();
    engine.time().setFixedDeltaTime(0.02f);
    engine.time().setTimeScale(0.5f);
    journal().clear();
    frames(60, 1.0f / 60.0f);  // one real second = half a second of game time
    // 60 frames of 1/60 s at scale 0.5 make 0.5 s of game time, and 0.5 / 0.02 = 25 ticks. At full
    // speed it would be 50.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A.physics"), 25);
}

}  // namespace
}  // namespace ragbox::test

/*
 * Drives coroutines owned by a component through the engine's frames and checks when each part
 * runs. Stepper's routines append to a list of steps; a test starts one, advances some frames and
 * compares the list. The part before the first wait runs inside the starting call, so the step
 * counts include it. The later tests cover what ends a routine: stopping, deactivating or
 * destroying its owner, or an exception.
 */
#include "CoreFixture.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::test {
namespace {

class Stepper : public Behaviour {
public:
    std::vector<std::string> steps;
    bool go = false;

    Routine timed() {
        steps.push_back("before");
        co_await wait::seconds(1.0f);
        steps.push_back("after 1s");
        co_await wait::realSeconds(1.0f);
        steps.push_back("after real 1s");
    }
    Routine conditional() {
        // The condition reads the component's member through the captured pointer, so the routine
        // depends on its owner staying alive.
        co_await wait::until([this] { return go; });
        steps.push_back("condition met");
    }
    Routine child() {
        steps.push_back("child start");
        co_await wait::nextFrame();
        steps.push_back("child end");
    }
    Routine parent() {
        steps.push_back("parent start");
        // The child is awaited, not started separately, so its first part runs at once and the
        // parent goes on when it ends.
        co_await child();
        steps.push_back("parent end");
    }
    /// Notes the frame of each step, two levels deep, for the frame a parent resumes in.
    Routine innermost(int waits) {
        // With zero waits the routine ends without ever suspending, a separate case for the
        // awaiting parent.
        for (int i = 0; i < waits; ++i) co_await wait::nextFrame();
        steps.push_back("innermost end " + std::to_string(frame()));
    }
    Routine middle(int waits) {
        co_await innermost(waits);
        steps.push_back("middle end " + std::to_string(frame()));
    }
    Routine outer(int waits) {
        co_await middle(waits);
        steps.push_back("outer end " + std::to_string(frame()));
        co_await wait::nextFrame();
        steps.push_back("outer next " + std::to_string(frame()));
    }
    Routine failing() {
        // The wait comes first so that the exception is raised while a frame resumes the routine
        // and not inside the starting call.
        co_await wait::nextFrame();
        throw std::runtime_error("boom inside");
    }
    Routine loop() {
        // This never ends by itself, so it is gone only when something stops it.
        for (;;) {
            steps.push_back("tick");
            co_await wait::nextFrame();
        }
    }
    int frame() const { return time().frameCount(); }
    // Only "loop" is registered by name, so only it can be started with a text; the others are
    // passed as routine objects.
    static void describe(TypeBuilder<Stepper>& t) { t.routine("loop", &Stepper::loop); }
};

class RoutineTest : public CoreTest {
protected:
    // The type has to be registered before stepper() adds the component.
    void SetUp() override { registerType<Stepper, Behaviour>("TestStepper"); }
    // Makes the object on first use and then returns the same component. The pointer is not reset
    // when the object is destroyed, so a test must not call this after destroying it.
    Stepper& stepper() {
        if (!stepper_) stepper_ = make("S").addComponent<Stepper>();
        return *stepper_;
    }
    Stepper* stepper_ = nullptr;
};

TEST_F(RoutineTest, RunsUpToItsFirstWaitInsideTheStartingCall) {
    stepper().startRoutine(stepper().timed());
    EXPECT_EQ(stepper().steps, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, SecondsAreGameTimeAndFreezeAtTimeScaleZero) {
    stepper().startRoutine(stepper().timed());
    frames(30);  // half a second
    EXPECT_EQ(stepper().steps.size(), 1u);
    engine.time().setTimeScale(0);
    frames(120);  // two real seconds, no game time
    EXPECT_EQ(stepper().steps.size(), 1u);
    engine.time().setTimeScale(1);
    // 30 + 31 frames make 61, one more than a second's 60, which leaves room for rounding in the
    // summed frame times.
    frames(31);
    EXPECT_EQ(stepper().steps.back(), "after 1s");
    // Real-time waits run on regardless of the time scale.
    engine.time().setTimeScale(0);
    frames(61);
    EXPECT_EQ(stepper().steps.back(), "after real 1s");
}

TEST_F(RoutineTest, UntilIsCheckedFromTheNextFrame) {
    // The condition already holds at the start, yet nothing is noted until a frame has passed.
    stepper().go = true;
    stepper().startRoutine(stepper().conditional());
    EXPECT_TRUE(stepper().steps.empty());
    frames(1);
    EXPECT_EQ(stepper().steps, (std::vector<std::string>{"condition met"}));
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesInTheFrameTheChildFinishes) {
    stepper().startRoutine(stepper().parent());
    EXPECT_EQ(stepper().steps, (std::vector<std::string>{"parent start", "child start"}));
    frames(1);
    EXPECT_EQ(stepper().steps,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, NestedAwaitsAllResumeInTheFrameTheInnermostEnds) {
    struct Case {
        int waits;
        const char* what;
    };
    for (Case c : {Case{0, "an innermost routine that never waits"}, Case{1, "one frame"},
                   Case{3, "three frames"}}) {
        stepper().steps.clear();
        const int start = stepper().frame();
        stepper().startRoutine(stepper().outer(c.waits));
        // Starting in frame 10 with three waits, all three routines end in frame 13 and the outer
        // one's own wait ends in 14, hence waits + 1 frames. A scheduler that resumed one level
        // per frame would note 13, 14 and 15. With zero waits the three ends fall inside the
        // starting call.
        frames(c.waits + 1);
        const std::string end = std::to_string(start + c.waits);
        EXPECT_EQ(stepper().steps,
                  (std::vector<std::string>{"innermost end " + end, "middle end " + end,
                                            "outer end " + end,
                                            "outer next " + std::to_string(start + c.waits + 1)}))
            << c.what;
    }
}

TEST_F(RoutineTest, StopsByNameAndByStopAll) {
    EXPECT_TRUE(stepper().startRoutine("loop", Arg{}));
    frames(2);
    // One tick comes from the starting call and one from each of the two frames.
    EXPECT_EQ(stepper().steps.size(), 3u);
    stepper().stopRoutine("loop");
    frames(3);
    EXPECT_EQ(stepper().steps.size(), 3u);
    stepper().startRoutine("again", stepper().loop());
    stepper().stopAllRoutines();
    frames(2);
    // The fourth tick is again from the starting call; stopping everything before the next frame
    // prevents a fifth.
    EXPECT_EQ(stepper().steps.size(), 4u);
    EXPECT_EQ(engine.routines().countFor(stepper()), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingDoesNot) {
    stepper().startRoutine(stepper().loop());
    stepper().setEnabled(false);
    // One tick at the start and one in this frame, although the component is disabled.
    frames(1);
    EXPECT_EQ(stepper().steps.size(), 2u);
    stepper().gameObject().setActive(false);
    frames(3);
    EXPECT_EQ(stepper().steps.size(), 2u);
    stepper().gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(stepper().steps.size(), 2u) << "routines are not restarted by reactivation";
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsFrames) {
    stepper().startRoutine(stepper().loop());
    stepper().destroy(stepper().gameObject());
    frames(1);
    // The scheduler's total is checked because the owner no longer exists to be asked about.
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, UnknownRoutineNameAndAThrowingRoutineAreLogged) {
    EXPECT_FALSE(stepper().startRoutine("nope", Arg{}));
    EXPECT_TRUE(engine.log().containsFragment("has no routine 'nope'"));
    stepper().startRoutine(stepper().failing());
    // The exception must neither leave the frame call nor keep the routine: it is logged and the
    // routine is dropped.
    frames(2);
    EXPECT_TRUE(engine.log().containsFragment("boom inside"));
    EXPECT_EQ(engine.routines().countFor(stepper()), 0);
}

}  // namespace
}  // namespace ragbox::test

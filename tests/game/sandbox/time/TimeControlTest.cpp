// Time control on the headless engine with the player's controller: the real-time easing of
// TimeSlow, the Z key of SlowMotion with its stamina costs and physics step, and the clock.
#include "../../control/ControlFixture.h"
#include "game/sandbox/SlowMotion.h"
#include "game/sandbox/TimeSlow.h"
#include "game/sandbox/timeMaster.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

// Checks the two writers of the time scale, TimeSlow and SlowMotion, and the clock that runs on
// the scaled time. TimeSlow eases by real time and leaves the physics step alone, while SlowMotion
// switches scale and step together on Z and pays with the controller's stamina. Both write the
// same engine time, so one can overwrite the other, and one test covers that meeting. Frame counts
// are chosen for about 50 frames to a second, which places the checks just before and just after
// an expected change.
class TimeControlTest : public ControlFixture {
protected:
    float scale() { return engine.time().timeScale(); }
    float step() { return engine.time().fixedDeltaTime(); }
    float now() { return engine.time().realtimeSinceStartup(); }

    TimeSlow& buildTimeSlow() {
        slow = scene().createObject("TimeSlow").addComponent<TimeSlow>();
        frames(1);
        return *slow;
    }
    // The sprite and the controller are wired before any frame runs, so the component finds both
    // when it starts. The floor comes before the player, who then settles on it.
    SlowMotion& buildSlowMotion() {
        buildFloor();
        buildPlayer();
        sprite = &scene().createObject("SlowMoSprite");
        motion = scene().createObject("SlowMotion").addComponent<SlowMotion>();
        motion->SlowMoSprite = sprite;
        motion->Char = fps;
        settle();
        return *motion;
    }
    /// Presses Z and runs the frame of the press; the frame before it lets an earlier tap's
    /// release land, since a key changes at most once per frame.
    void pressZ() {
        frames(1);
        input("key tap z");
        frames(1);
    }

    TimeSlow* slow = nullptr;
    SlowMotion* motion = nullptr;
    GameObject* sprite = nullptr;
};

TEST_F(TimeControlTest, SlowTimeEasesDownHoldsAndEasesBackInRealTime) {
    TimeSlow& service = buildTimeSlow();
    EXPECT_EQ(TimeSlow::Instance.get(), &service);
    service.SlowTime();
    const float t0 = now();
    float lowest = 1;
    while (now() - t0 < 0.5f) {
        frames(1);
        const float fraction = std::min((now() - t0) / 0.5f, 1.0f);
        // Halfway through, at 0.25 s, the scale should be 0.75. The margin is a little more than
        // the 0.02 that one frame of easing changes.
        EXPECT_NEAR(scale(), 1 - 0.5f * fraction, 0.021f) << "eases with real, not game, time";
        lowest = std::min(lowest, scale());
    }
    EXPECT_FLOAT_EQ(scale(), 0.5f) << "the frame whose real time ends the ease-in reads 0.5, "
                                      "not the last eased value";
    // The ease-in takes 0.5 s and the hold 5 s, so the ease-out begins at 5.5 s and this loop ends
    // around that moment.
    while (now() - t0 < 5.49f) {
        frames(1);
        ASSERT_FLOAT_EQ(scale(), 0.5f) << "held at " << now() - t0;
    }
    float previous = scale();
    while (now() - t0 < 6.1f) {
        frames(1);
        EXPECT_GE(scale(), previous) << "the ease-out only rises";
        previous = scale();
    }
    EXPECT_EQ(scale(), 1.0f) << "ends exactly at 1";
    EXPECT_FLOAT_EQ(step(), 0.02f) << "TimeSlow never changes the physics step";
}

TEST_F(TimeControlTest, EachEasingEndsAtItsTargetInTheFrameItsRealTimeRunsOut) {
    TimeSlow& service = buildTimeSlow();
    // At 0.02 s a frame, 0.3 s ends on a frame edge, while 0.49 s and 0.25 s run out between two
    // frames. In both situations the first frame at or past the end must show the target itself.
    for (float transition : {0.49f, 0.3f, 0.25f}) {
        service.SlowTime(0.5f, 0.2f, transition);
        float t0 = now();
        while (now() - t0 < transition) {
            EXPECT_GT(scale(), 0.5f) << transition << " s: still easing in";
            frames(1);
        }
        EXPECT_FLOAT_EQ(scale(), 0.5f) << transition << " s: the nested ease-in has just ended";
        // The hold is timed from the frame that finished the ease-in, not from the exact moment
        // the transition ran out, so the start is read again for each phase.
        t0 = now();
        while (now() - t0 < 0.2f) frames(1);
        t0 = now();
        while (now() - t0 < transition) {
            EXPECT_LT(scale(), 1.0f) << transition << " s: still easing out";
            frames(1);
        }
        EXPECT_EQ(scale(), 1.0f) << transition << " s: the ease-out has just ended";
    }
}

TEST_F(TimeControlTest, ZeroTransitionJumpsAndARepeatedRequestRestartsFromOne) {
    TimeSlow& service = buildTimeSlow();
    service.SlowTime(0.2f, 1, 0);
    EXPECT_FLOAT_EQ(scale(), 0.2f) << "a zero transition skips the ease-in";
    // 45 frames are about 0.9 s and the next 10 reach 1.1 s, on either side of the hold of 1 s.
    frames(45);
    EXPECT_FLOAT_EQ(scale(), 0.2f);
    frames(10);
    EXPECT_EQ(scale(), 1.0f);

    service.SlowTime();
    frames(60);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    // The first request is still holding at 0.5 here. Restarting from 1 makes the scale jump up
    // before it eases down again.
    service.SlowTime();
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the new request eases in from 1 at once";
    // About 0.24 s into a 0.5 s ease-in, so the scale is near 0.76.
    frames(12);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_GT(scale(), 0.5f);
}

TEST_F(TimeControlTest, DeactivatingTheServiceStopsItWhereTheTimeScaleStands) {
    TimeSlow& service = buildTimeSlow();
    service.SlowTime();
    // About 0.2 s in, the scale stands near 0.8, partway through the ease-in.
    frames(10);
    const float stood = scale();
    service.gameObject().setActive(false);
    // About 8 s, longer than the whole run of roughly 6 s. Nothing brings the scale back to 1 once
    // the service is inactive.
    frames(400);
    EXPECT_FLOAT_EQ(scale(), stood);
}

TEST_F(TimeControlTest, KeyZSlowsTimeForTenStaminaAndDrainsEveryFrame) {
    buildSlowMotion();
    EXPECT_FALSE(sprite->activeSelf()) << "hidden at start";
    const float before = fps->Stamina;
    pressZ();
    EXPECT_TRUE(fps->SlowMo);
    EXPECT_TRUE(sprite->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    // The step is halved along with the scale, so physics keeps the same number of steps per real
    // second.
    EXPECT_FLOAT_EQ(step(), 0.01f);
    EXPECT_NEAR(fps->Stamina, before - 10, 1e-3f);
    frames(20);
    // 20 frames cost 1 on top of the 10 for the press. The amount goes by frames, not by scaled
    // time.
    EXPECT_NEAR(fps->Stamina, before - 10 - 20 * 0.05f, 1e-3f) << "0.05 per frame, no regeneration";

    pressZ();
    EXPECT_FALSE(fps->SlowMo);
    EXPECT_FALSE(sprite->activeSelf());
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.02f);
}

TEST_F(TimeControlTest, KeyZRefusesOrEndsSlowMotionWhenStaminaIsShort) {
    struct Case {
        float stamina;
        float step;
        const char* why;
    };
    // The order matters because both cases share one scene: the second leaves the step at 0.01,
    // which would break the first case's expectation of 0.02.
    for (Case c :
         {Case{9.5f, 0.02f, "below the cost: refused at normal speed"},
          Case{10, 0.01f, "spends down to 0 and ends in the same frame, step stays slow"}}) {
        SCOPED_TRACE(c.why);
        if (!motion) buildSlowMotion();
        fps->Stamina = c.stamina;
        pressZ();
        EXPECT_FALSE(fps->SlowMo);
        EXPECT_FALSE(sprite->activeSelf());
        EXPECT_EQ(scale(), 1.0f);
        EXPECT_FLOAT_EQ(step(), c.step);
    }
}

TEST_F(TimeControlTest, RunningOutOfStaminaEndsSlowMotionAndLeavesTheSlowStep) {
    buildSlowMotion();
    fps->Stamina = 12;
    pressZ();
    ASSERT_TRUE(fps->SlowMo);
    // Worked out from the stamina really left after the press: about 2 remain of 12, and (2 - 1) /
    // 0.05 is about 20 frames.
    const float expected = (fps->Stamina - 1) / 0.05f;  // a little regeneration came first
    int frameCount = 0;
    while (fps->SlowMo && frameCount < 100) {
        frames(1);
        ++frameCount;
    }
    EXPECT_NEAR(frameCount, expected, 1) << "down to the floor of 1 at 0.05 a frame";
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.01f) << "only the next Z restores the step";
    // Too little stamina is left to start slow motion again, yet the press still puts the step
    // back to 0.02.
    pressZ();
    EXPECT_FLOAT_EQ(step(), 0.02f);
}

TEST_F(TimeControlTest, ZWhileTimeSlowHoldsReturnsToNormalAndTheServiceWritesLater) {
    buildSlowMotion();
    TimeSlow& service = buildTimeSlow();
    service.SlowTime(0.5f, 1, 0.2f);
    // About 0.4 s, past the ease-in of 0.2 s and well inside the hold of 1 s.
    frames(20);
    ASSERT_FLOAT_EQ(scale(), 0.5f);
    pressZ();
    EXPECT_EQ(scale(), 1.0f) << "not exactly 1 before the press, so the press returns to normal";
    EXPECT_FALSE(fps->SlowMo);
    // Roughly 1.34 s after the request, between the start of the ease-out at 1.2 s and its end at
    // 1.4 s. A longer wait would find the scale back at 1 and prove nothing.
    frames(45);
    EXPECT_LT(scale(), 1.0f) << "the service's ease-out writes the time scale again";
}

TEST_F(TimeControlTest, TheMeterResetsOnlyADeepSlowdown) {
    buildSlowMotion();
    engine.time().setTimeScale(0.5f);
    frames(600);
    EXPECT_EQ(motion->currentAmount, 0) << "0.5 is not metered";
    engine.time().setTimeScale(0.05f);
    int frameCount = 0;
    // At a scale of 0.05 each frame adds only 0.02 * 0.05 = 0.001 s of game time, so about 5000
    // frames are needed; the limit of 10000 stops the loop if the reset never comes.
    while (scale() == 0.05f && frameCount < 10000) {
        frames(1);
        ++frameCount;
    }
    EXPECT_NEAR(frameCount * kTick * 0.05f, 5, 0.002f) << "a little over 5 s of game time";
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(motion->currentAmount, 0);
}

class ClockTest : public TimeControlTest {
protected:
    // Each call makes a new clock and points text and clock at it. The placeholder text shows
    // whether a tick has happened, since the first tick replaces it.
    timeMaster& buildClock(int hour, int minute, float interval = 1) {
        GameObject& object = scene().createObject("Clock");
        text = object.addComponent<Text>();
        text->text = "scene text";
        clock = object.addComponent<timeMaster>();
        clock->timeScale = interval;
        clock->Hour = hour;
        clock->Minute = minute;
        clock->Clock = text;
        return *clock;
    }
    Text* text = nullptr;
    timeMaster* clock = nullptr;
};

TEST_F(ClockTest, TheClockAdvancesOneMinutePerIntervalOfGameTimeAndWraps) {
    struct Case {
        int hour, minute;
        const char* shown;
    };
    for (Case c : {Case{23, 59, "00:00"}, Case{9, 59, "10:00"}, Case{7, 4, "07:05"}}) {
        timeMaster& master = buildClock(c.hour, c.minute);
        // 48 frames are about 0.96 s and 52 are 1.04 s, on either side of the first one-second
        // tick.
        frames(48);
        EXPECT_EQ(text->text, "scene text") << "kept until the first tick";
        frames(4);
        EXPECT_EQ(text->text, c.shown);
        master.gameObject().setActive(false);
    }
}

TEST_F(ClockTest, TheClockStandsStillWhenPausedAndRunsSlowerWhenSlowed) {
    buildClock(12, 0);
    engine.time().setTimeScale(0);
    frames(200);
    EXPECT_EQ(text->text, "scene text");
    engine.time().setTimeScale(0.5f);
    // At half speed 96 frames give about 0.96 s of game time, and the next 8 bring it to 1.04 s.
    // The 200 paused frames before must have added nothing, or the tick would come early.
    frames(96);
    EXPECT_EQ(text->text, "scene text");
    frames(8);
    EXPECT_EQ(text->text, "12:01");
}

TEST_F(ClockTest, ANonPositiveIntervalIsRefusedInsteadOfHanging) {
    buildClock(12, 0, 0);
    frames(10);
    EXPECT_TRUE(engine.log().containsFragment("timeScale must be a positive number"));
    EXPECT_EQ(text->text, "scene text");
    // The refusal happens before anything is scheduled, so no repeating call with an interval of 0
    // is left pending.
    EXPECT_FALSE(clock->isInvoking("UpdateTime"));
}

}  // namespace
}  // namespace ragbox::test

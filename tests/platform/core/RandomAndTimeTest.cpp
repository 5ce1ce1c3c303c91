/*
 * Checks the random generator's ranges, shapes and repeatability, the time settings' refusal of
 * bad values, and a clock that is set by hand and moved on. The generators take fixed seeds, so
 * each run draws the same numbers and the bounds on samples do not fail by chance. The time and
 * clock tests build their own objects and need no engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace ragbox {
namespace {

TEST(Random, IntegerRangesExcludeTheUpperBoundAndReachEveryValue) {
    Random random(3);
    std::set<int> seen;
    // With four possible values, 2000 draws leave practically no chance that one is missed, so a
    // set of exactly four shows that 2 and 5 both occur and 6 does not.
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives its lower argument back.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 1), 5);
}

TEST(Random, FloatRangesStayWithinBothBounds) {
    Random random(4);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.range(-1.0f, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    // The last hundredth at either end is 0.5% of the range, about 100 of the 20000 draws, so a
    // generator that fell short of its bounds would be noticed.
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, ShapesHaveTheirRadiiAndSeedsRepeat) {
    Random a(11), b(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(glm::length(a.onUnitSphere()), 1.0f, 1e-4f);
        EXPECT_LE(glm::length(a.insideUnitSphere()), 1.0001f);
        EXPECT_LE(glm::length(a.insideUnitCircle()), 1.0001f);
        EXPECT_NEAR(glm::length(a.rotationUniform()), 1.0f, 1e-4f);
    }
    // The second generator repeats the same calls in the same order. If both used up equally many
    // numbers, their next raw values match.
    for (int i = 0; i < 200; ++i)
        b.onUnitSphere(), b.insideUnitSphere(), b.insideUnitCircle(), b.rotationUniform();
    EXPECT_EQ(a.nextU32(), b.nextU32());
    EXPECT_NE(Random(1).nextU32(), Random(2).nextU32());
}

TEST(Time, RefusesBadScalesAndStepsWithALoggedError) {
    Log log;
    log.setEcho(false);
    Time time(log);
    // Each of the three calls is refused with one logged error, and the scale of 1 and step of
    // 0.02 stay as they were. NaN needs its own check, since it compares false with everything.
    time.setTimeScale(-1);
    time.setFixedDeltaTime(0);
    time.setTimeScale(std::nanf(""));
    EXPECT_EQ(time.timeScale(), 1.0f);
    EXPECT_EQ(time.fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.errorCount(), 3);
}

TEST(Clock, AFixedClockCanBeSetAndAdvances) {
    Clock clock;
    clock.set({2026, 12, 31, 23, 59, 59, 500, 0});
    // No 4 was passed to set, so the weekday is worked out from the date; Thursday as 4 means that
    // Sunday counts as 0.
    EXPECT_EQ(clock.now().dayOfWeek, 4) << "31 December 2026 is a Thursday";
    // 59.5 s plus 0.75 s is 60.25 s, which carries through minute, hour, day, month and year and
    // leaves 250 ms.
    clock.advance(0.75);
    LocalDateTime t = clock.now();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millisecond, 250);
}

}  // namespace
}  // namespace ragbox

// The analogue and digital clocks read the device's local time, here fixed by the test.
#include "RenderingFixture.h"
#include "game/library/rendering/AnalogClock.h"
#include "game/library/rendering/DisplayTimeOnText.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

// Sets the engine's clock to a chosen time, steps frames and compares what the clock components
// show, either as text or as the angles of two hands. setTime() has to come before frames(), since
// the components read the time as the frames run. The clock also advances with frame time, which
// one test uses to cross noon.
class ClockTest : public RenderingFixture {
protected:
    void setTime(int hour, int minute, int second = 0) {
        LocalDateTime now;
        now.hour = hour;
        now.minute = minute;
        now.second = second;
        engine.time().clock().set(now);
    }
};

struct DigitalCase {
    int hour, minute;
    const char* shown;
};

class DigitalClockTest : public ClockTest, public ::testing::WithParamInterface<DigitalCase> {};

TEST_P(DigitalClockTest, ShowsTheTwelveHourTimeWithoutMarker) {
    const DigitalCase c = GetParam();
    GameObject& face = object("Face");
    Text* text = face.addComponent<Text>();
    face.addComponent<DisplayTimeOnText>();
    // The seconds must not show: the expected text has hours and minutes only.
    setTime(c.hour, c.minute, 10);
    frames();
    EXPECT_EQ(text->text, c.shown);
}

// Hours count modulo 12 with 0 written as 12, and both parts are padded to two digits.
INSTANTIATE_TEST_SUITE_P(Times, DigitalClockTest,
                         ::testing::Values(DigitalCase{0, 0, "12:00"},   // midnight
                                           DigitalCase{12, 0, "12:00"},  // noon
                                           DigitalCase{13, 5, "01:05"}, DigitalCase{9, 7, "09:07"},
                                           DigitalCase{0, 59, "12:59"},
                                           DigitalCase{23, 59, "11:59"}));

TEST_F(ClockTest, TheDigitalClockFollowsTheClockAsItRuns) {
    GameObject& face = object("Face");
    Text* text = face.addComponent<Text>();
    face.addComponent<DisplayTimeOnText>();
    // One second before noon: the first frame adds only 0.02 s and still shows 11:59, while 61
    // frames add 1.22 s and pass it.
    setTime(11, 59, 59);
    frames();
    EXPECT_EQ(text->text, "11:59");
    frames(60);  // 1.2 s of frame time
    EXPECT_EQ(text->text, "12:00");
}

// The hour hand turns 30 degrees an hour plus half a degree a minute, the minute hand 6 degrees a
// minute. At 3:30 that is 90 + 15 = 105 and 180.
struct AnalogCase {
    int hour, minute;
    float hourAngle, minuteAngle;  // as local Euler z in [0, 360)
};

class AnalogClockTest : public ClockTest, public ::testing::WithParamInterface<AnalogCase> {};

TEST_P(AnalogClockTest, TurnsTheHandsAboutZAndKeepsTheirOtherAngles) {
    const AnalogCase c = GetParam();
    GameObject& dial = object("Dial");
    GameObject& hour = object("Hour");
    GameObject& minute = object("Minute");
    hour.transform().setParent(&dial.transform());
    minute.transform().setParent(&dial.transform());
    // These tilts about x and y are there to be preserved: a clock that wrote a plain z rotation
    // would wipe them out.
    hour.transform().setLocalEulerAngles({20, 0, 0});
    minute.transform().setLocalEulerAngles({0, 35, 0});
    auto* clock = dial.addComponent<AnalogClock>();
    clock->hourHand = Ref<Transform>(&hour.transform());
    clock->minuteHand = Ref<Transform>(&minute.transform());
    setTime(c.hour, c.minute);
    frames();
    expectNear(hour.transform().localEulerAngles(), Vector3(20, 0, c.hourAngle), 1e-2f);
    expectNear(minute.transform().localEulerAngles(), Vector3(0, 35, c.minuteAngle), 1e-2f);
}

// The last case shows that the hour hand creeps between hours: 330 + 29.5 = 359.5, with the minute
// hand at 59 x 6 = 354.
INSTANTIATE_TEST_SUITE_P(Times, AnalogClockTest,
                         ::testing::Values(AnalogCase{0, 0, 0, 0}, AnalogCase{3, 30, 105, 180},
                                           AnalogCase{15, 30, 105, 180},  // 465 wraps to 105
                                           AnalogCase{11, 59, 359.5f, 354}));

TEST_F(ClockTest, AMissingMinuteHandStillTurnsTheHourHandAndIsLogged) {
    GameObject& dial = object("Dial");
    GameObject& hour = object("Hour");
    auto* clock = dial.addComponent<AnalogClock>();
    // The minute hand stays unset on purpose; the hour hand must still reach 2 x 30 = 60 degrees.
    clock->hourHand = Ref<Transform>(&hour.transform());
    setTime(2, 0);
    frames();
    EXPECT_NEAR(hour.transform().localEulerAngles().z, 60, 1e-3f);
    EXPECT_TRUE(log().containsFragment("missing reference 'minuteHand'"));
}

}  // namespace
}  // namespace ragbox::test

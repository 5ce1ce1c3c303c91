// The player yard run headless with the time-control pieces added from their templates, and
// scripted input through the input facade: Z slows time and spends the player's stamina, the
// slow-down service eases in real time while the game is slowed, and the spectator camera
// flies in real time while the game is slowed or paused.
#include "../../control/ControlFixture.h"
#include "game/control/ExtendedFlycam.h"
#include "game/sandbox/SlowMotion.h"
#include "game/sandbox/TimeSlow.h"
#include "game/sandbox/timeMaster.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class TimeSceneTest : public ControlFixture {
protected:
    void SetUp() override {
        engine.loadScene("player-yard");
        fps = scene().find("FPSController")->getComponent<FirstPersonController>();
        ASSERT_NE(fps, nullptr);
        indicator = &scene().instantiate(engine.templates().get("slowmo_indicator"));
        clock = &scene().instantiate(engine.templates().get("clock"));
        GameObject& control = scene().createObject("TimeControl");
        motion = control.addComponent<SlowMotion>();
        motion->SlowMoSprite = indicator;
        motion->Char = fps;
        slow = control.addComponent<TimeSlow>();
        frames(10);
    }
    float scale() { return engine.time().timeScale(); }

    FirstPersonController* fps = nullptr;
    GameObject* indicator = nullptr;
    GameObject* clock = nullptr;
    SlowMotion* motion = nullptr;
    TimeSlow* slow = nullptr;
};

TEST_F(TimeSceneTest, KeyZSlowsTimeShowsTheIndicatorAndSpendsStamina) {
    ASSERT_FALSE(indicator->activeSelf());
    const float stamina = fps->Stamina;
    input("key tap z");
    frames(1);
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(fps->SlowMo);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.01f);
    frames(100);
    EXPECT_NEAR(fps->Stamina, stamina - 10 - 100 * 0.05f, 1e-3f);
    input("key tap z");
    frames(1);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(TimeSceneTest, TimeSlowEasesInRealTimeWhileTheGameIsSlowed) {
    slow->SlowTime(0.2f, 2, 1);
    const float realStart = engine.time().realtimeSinceStartup();
    const float gameStart = engine.time().time();
    frames(25);  // half a second of real time
    EXPECT_NEAR(scale(), 0.6f, 0.02f) << "half-way down after half a real second";
    EXPECT_LT(engine.time().time() - gameStart, 0.45f) << "game time ran slower meanwhile";
    frames(26);
    EXPECT_FLOAT_EQ(scale(), 0.2f);
    frames(100 + 55);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_NEAR(engine.time().realtimeSinceStartup() - realStart, 4.12f, 0.01f);
}

TEST_F(TimeSceneTest, TheClockTemplateShowsPaddedTimeAndTheFlycamFliesWhilePaused) {
    Text* text = clock->transform().find("Clock")->gameObject().getComponent<Text>();
    ASSERT_NE(text, nullptr);
    frames(45);
    EXPECT_EQ(text->text, "12:01");

    GameObject& spectator = scene().createObject("Spectator");
    spectator.addComponent<ExtendedFlycam>();
    frames(1);
    for (float timeScale : {0.5f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine.time().setTimeScale(timeScale);
        input("axis Vertical 1");  // a stick held forward: no keyboard ramp
        frames(1);
        const Vector3 start = spectator.transform().position();
        frames(30);
        EXPECT_NEAR(glm::distance(spectator.transform().position(), start), 6, 1e-3f);
        input("axis Vertical 0");
        frames(1);
    }
    EXPECT_EQ(text->text, "12:01") << "the clock stood still while paused";
}

// The showcase scene wires the same pieces from the scene file alone.
class TimeShowcaseScene : public ControlFixture {};

TEST_F(TimeShowcaseScene, RunsWithoutErrorsAndZSlowsTheYard) {
    engine.loadScene("sandbox-time");
    frames(10);
    input("key tap z");
    frames(1);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.5f);
    EXPECT_TRUE(scene().find("SlowMoSprite")->activeSelf());
    frames(200);
    EXPECT_EQ(engine.log().errorCount(), 0);
    Text* clock = scene().findByPath("GameClock/Clock")->getComponent<Text>();
    EXPECT_EQ(clock->text, "12:02") << "two game seconds at half speed";
}

}  // namespace
}  // namespace ragbox::test

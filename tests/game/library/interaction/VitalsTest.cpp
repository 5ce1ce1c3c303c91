// Health and air: what the trigger volumes cost, when the class-wide events fire and who
// hears them, and the bars.
#include "InteractionFixture.h"
#include "game/library/interaction/DieOnNoHealth.h"
#include "game/library/interaction/PlayerHealth.h"
#include "game/library/interaction/PlayerOxygen.h"
#include "platform/ui/Slider.h"

namespace ragbox::test {
namespace {

/// Counts raises of a class-wide event for as long as it lives.
class EventCounter {
public:
    // Joins with a lambda that captures this, so the counter has to stay where it was built until
    // its destructor runs.
    explicit EventCounter(ClassEvent<>& event)
        : event_(event), id_(event.join([this] { ++raised; })) {}
    // The event belongs to the class and outlives the test, so leaving it here keeps a later raise
    // from calling into a dead counter.
    ~EventCounter() { event_.leave(id_); }
    int raised = 0;

private:
    ClassEvent<>& event_;
    int id_;
};

class VitalsTest : public InteractionFixture {
protected:
    /// A ball with health (and air, when asked) and bars, resting at the origin.
    GameObject& diver(bool withAir) {
        // The origin matters: the tests centre their volumes there, so the body is inside each one
        // from the next physics step.
        GameObject& body = ball("Diver", Vector3(0));
        health = body.addComponent<PlayerHealth>();
        health->healthBar = object("HealthBar").addComponent<Slider>();
        if (withAir) {
            oxygen = body.addComponent<PlayerOxygen>();
            oxygen->oxygenBar = object("OxygenBar").addComponent<Slider>();
        }
        return body;
    }
    // Both stay null until diver() runs, and oxygen stays null after diver(false).
    PlayerHealth* health = nullptr;
    PlayerOxygen* oxygen = nullptr;
};

TEST_F(VitalsTest, TenTriggerVolumesEmptyHealthAndEveryListeningObjectDies) {
    diver(false);
    EventCounter noHealth(PlayerHealth::OnNoHealth);
    GameObject& doomedA = object("DoomedA");
    doomedA.addComponent<DieOnNoHealth>();
    GameObject& doomedB = object("DoomedB");
    doomedB.addComponent<DieOnNoHealth>();
    GameObject& spared = object("Spared");
    spared.addComponent<DieOnNoHealth>()->setEnabled(false);  // left the event
    // A Ref turns false once its object is destroyed, so these can be asked after the deaths, when
    // doomedA and doomedB must no longer be touched.
    Ref<GameObject> a = doomedA, b = doomedB, c = spared;
    steps();
    // Entering a volume costs one point, so nine take health from 10 to 1 and the bar to 1/10, one
    // short of raising the event.
    for (int i = 0; i < 9; ++i) volume("Spike" + std::to_string(i), Vector3(0), Vector3(1));
    steps();
    EXPECT_FLOAT_EQ(health->currentHealth, 1);
    EXPECT_FLOAT_EQ(health->healthBar->value(), 0.1f);
    EXPECT_EQ(noHealth.raised, 0);
    EXPECT_TRUE(a && b);
    volume("LastSpike", Vector3(0), Vector3(1));
    steps();
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_EQ(health->healthBar->value(), 0);
    EXPECT_EQ(noHealth.raised, 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    health->ReduceHealth(0.5f);  // every later reduction at 0 raises it again
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_EQ(noHealth.raised, 2);
}

TEST_F(VitalsTest, AirRunsOutAfterFiveHundredStepsInWaterThenDrownsByTheStep) {
    diver(true);
    EventCounter noOxygen(PlayerOxygen::OnNoOxygen);
    steps();
    log().clear();  // the dry first frame
    // Water is also a trigger volume to PlayerHealth, which is why health reads 9 and not 10
    // below.
    volume("Water", Vector3(0), Vector3(4));
    // Air drains by the step length: 499 * 0.02 = 9.98 of 10, which leaves 0.02 and a bar at
    // 0.002.
    steps(499);
    EXPECT_TRUE(oxygen->isUnderwater);
    EXPECT_GT(oxygen->currentOxygen, 0);
    EXPECT_NEAR(oxygen->currentOxygen, 0.02f, 1e-3f);
    EXPECT_NEAR(oxygen->oxygenBar->value(), 0.002f, 1e-4f);
    EXPECT_FLOAT_EQ(health->currentHealth, 9);  // entering the water cost a point
    EXPECT_EQ(noOxygen.raised, 0);
    // Step 500 takes the last 0.02. The event is raised in that same step and already costs health
    // one step's worth, 0.02.
    steps();
    EXPECT_EQ(oxygen->currentOxygen, 0);
    EXPECT_EQ(noOxygen.raised, 1);
    EXPECT_NEAR(health->currentHealth, 9 - 0.02f, 1e-5f);
    // Empty air raises the event again in every further step: 1 + 10 raises, so health is 9 - 0.22
    // = 8.78.
    steps(10);
    EXPECT_EQ(noOxygen.raised, 11);
    EXPECT_NEAR(health->currentHealth, 9 - 11 * 0.02f, 1e-4f);
    EXPECT_FALSE(log().contains("Not in water!"));
}

TEST_F(VitalsTest, OutOfWaterAirRefillsByFrameTimeUpToFullAndSaysSo) {
    diver(true);
    steps();
    GameObject& water = volume("Water", Vector3(0), Vector3(4));
    // 100 steps use 2 of the 10 units. Air must be below full here, or the refill could not be
    // measured.
    steps(100);
    EXPECT_NEAR(oxygen->currentOxygen, 8, 1e-3f);
    log().clear();
    water.setActive(false);
    // Refilling runs at the rate of draining: 50 * 0.02 = 1, from 8 to 9, with one message for
    // each dry frame.
    steps(50);
    EXPECT_FALSE(oxygen->isUnderwater);
    EXPECT_NEAR(oxygen->currentOxygen, 9, 1e-3f);
    EXPECT_EQ(log().count("Not in water!"), 50);
    // Another 2 units would make 11, so the exact 10 shows the cap.
    steps(100);
    EXPECT_EQ(oxygen->currentOxygen, 10);
    EXPECT_EQ(oxygen->oxygenBar->value(), 1);
}

TEST_F(VitalsTest, FramesWithoutAPhysicsStepKeepTheDiverUnderWater) {
    diver(true);
    steps();
    volume("Water", Vector3(0), Vector3(4));
    steps(10);
    log().clear();
    float before = oxygen->currentOxygen;
    // Six frames make 0.03 s against a physics step of 0.02 s, so several frames pass with no new
    // contact report. Those must not count as dry. The drop in air checked below proves that a
    // physics step did run.
    for (int i = 0; i < 6; ++i) engine.frame(0.005f);  // four frames per physics step
    EXPECT_TRUE(oxygen->isUnderwater);
    EXPECT_FALSE(log().contains("Not in water!"));
    EXPECT_LT(oxygen->currentOxygen, before);
}

TEST_F(VitalsTest, TwoOverlappingVolumesCostAirOnceAStep) {
    diver(true);
    steps();
    volume("Pool", Vector3(0), Vector3(4));
    volume("Current", Vector3(0), Vector3(3));
    // One charge a step gives 10 - 50 * 0.02 = 9. Charging for each volume would give 8.
    steps(50);
    EXPECT_NEAR(oxygen->currentOxygen, 9, 1e-3f);
}

TEST_F(VitalsTest, EveryHealthDrownsWithAnyDiverAndStopsListeningWhenDisabled) {
    diver(true);
    PlayerHealth* bystander = object("Bystander").addComponent<PlayerHealth>();
    PlayerHealth* away = object("Away").addComponent<PlayerHealth>();
    away->setEnabled(false);
    steps();
    // Raised by hand, with nobody in water and the diver's air full: each enabled PlayerHealth
    // loses one step's worth whoever ran out, so 10 becomes 9.98.
    PlayerOxygen::OnNoOxygen.raise();
    EXPECT_FLOAT_EQ(bystander->currentHealth, 10 - kStep);
    EXPECT_FLOAT_EQ(health->currentHealth, 10 - kStep);
    EXPECT_FLOAT_EQ(away->currentHealth, 10);
}

}  // namespace
}  // namespace ragbox::test

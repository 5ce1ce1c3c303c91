// Pushes at start and on a button, zero-gravity flight and turning from axes, the kinematic
// fall, and the one-line body settings.
#include <vector>

#include "ForcesFixture.h"
#include "game/library/forces/AddForceOnStart.h"
#include "game/library/forces/ApplyForceInRandomDirection.h"
#include "game/library/forces/KinematicLinearGravity.h"
#include "game/library/forces/MaintainOrientation.h"
#include "game/library/forces/SetMaxAngularVelocity.h"
#include "game/library/forces/SleepOnStart.h"
#include "game/library/forces/ZeroGMovement.h"
#include "game/library/forces/ZeroGRotation.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

// The push must happen once, at start: three steps run, yet the expected speed is that of a single
// push. The component's force is left at its default of 100, so changing that default breaks these
// numbers. With mass 4, Force gives 100 * 0.02 / 4 = 0.5, Acceleration drops the mass and gives 2,
// Impulse drops the step and gives 100 / 4 = 25, and VelocityChange drops both.
TEST(LibraryForcesPush, AddForceOnStartPushesAlongOwnForwardInEachMode) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // force 100, mass 4, one 0.02 s step
    };
    const std::vector<Case> cases = {
        {ForceMode::Force, 100 * ForcesWorld::kStep / 4},
        {ForceMode::Acceleration, 100 * ForcesWorld::kStep},
        {ForceMode::Impulse, 25},
        {ForceMode::VelocityChange, 100},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no body or velocity from the previous mode is left over.
        ForcesWorld w;
        GameObject& object = w.body("Rocket", Vector3(0), 4);
        object.transform().setRotation(rotation::angleAxis(90, axis::up));  // forward = +X
        object.addComponent<AddForceOnStart>()->forceMode = c.mode;
        w.steps(3);
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The tolerance scales with the speed, because the cases span 0.5 to 100: it is 0.0005 for
        // Force and 0.1 for VelocityChange.
        expectNear(ForcesWorld::rb(object).velocity(), Vector3(c.expectedSpeed, 0, 0),
                   c.expectedSpeed * 1e-3f);
    }
}

// The kick is predicted by drawing from a copy of the engine's random generator, which leaves the
// engine's own sequence where it was. The prediction holds only if the component draws the push
// direction first and the spin second.
TEST_F(ForcesFixture, LibraryForcesPushRandomKickUsesTwoIndependentDraws) {
    GameObject& object = body("Die", Vector3(0));
    auto* kick = object.addComponent<ApplyForceInRandomDirection>();
    kick->forceMode = ForceMode::VelocityChange;
    // Drag would shave the spin within the step, and a limit below 10 would clip it, so both are
    // moved out of the way before the kick.
    rb(object).setAngularDrag(0);
    rb(object).setMaxAngularVelocity(100);
    steps(2);
    EXPECT_EQ(rb(object).velocity(), Vector3(0));  // no press, no kick
    // Copied after the idle steps and right before the press, so that both generators start from
    // the same state. Another draw from the engine in between would shift the sequence and spoil
    // the prediction.
    Random predictor = engine.random();
    Vector3 direction = predictor.onUnitSphere();
    Vector3 spin = predictor.onUnitSphere();
    press();
    expectNear(rb(object).velocity(), direction * 10.0f, 1e-3f);
    expectNear(rb(object).angularVelocity(), spin * 10.0f, 1e-2f);
    // Both expectations above could also hold if the two predicted vectors were equal; this rules
    // that out, so one draw used for both push and spin would fail.
    EXPECT_GT(glm::length(direction - spin), 1e-3f);
}

class LibraryForcesZeroG : public ForcesFixture {
protected:
    // The quarter turn makes local and world axes differ, so a force or torque applied in world
    // axes by mistake shows up. Drag is off so that a spin keeps its value between steps.
    GameObject& flyer() {
        GameObject& object = body("Flyer", Vector3(0));
        object.transform().setRotation(rotation::angleAxis(90, axis::up));  // right = -Z
        rb(object).setAngularDrag(0);
        return object;
    }
    void stick(const char* axisName, float value) { queue->setAxis(axisName, value); }
};

// Deflection sets only the direction, never the strength. The body has mass 1 and the force is 10,
// so one step gives 10 * 0.02 = 0.2 for each case but the centred stick. That case must give zero,
// although normalising a zero vector would yield NaN.
TEST_F(LibraryForcesZeroG, MovementGivesFullForceForAnyDeflection) {
    struct Case {
        float horizontal, vertical;
        Vector3 localDirection;
    };
    const std::vector<Case> cases = {
        {0, 0, Vector3(0)},
        {0.5f, 0, axis::right},  // half stick: full force
        {0, -1, -axis::forward},
        {0.3f, 0.3f, glm::normalize(Vector3(1, 0, 1))},
    };
    for (const Case& c : cases) {
        ForcesWorld w;
        GameObject& object = w.body("Flyer", Vector3(0));
        object.transform().setRotation(rotation::angleAxis(90, axis::up));
        object.addComponent<ZeroGMovement>();
        w.queue->setAxis("Horizontal", c.horizontal);
        w.queue->setAxis("Vertical", c.vertical);
        w.steps();
        // The local direction is turned by the body's rotation: half stick to the right becomes
        // world -Z, so the velocity is (0, 0, -0.2).
        Vector3 expected = object.transform().rotation() * c.localDirection * (10 * kStep);
        SCOPED_TRACE(testing::Message() << c.horizontal << ", " << c.vertical);
        expectNear(ForcesWorld::rb(object).velocity(), expected, 1e-4f);
    }
}

// Unlike movement, turning is proportional to the stick: 0.5 on the axis gives a spin of 5, not
// 10. VelocityChange keeps mass and step length out of that number.
TEST_F(LibraryForcesZeroG, RotationYawsAboutUpAndPitchesTheNoseUp) {
    GameObject& object = flyer();
    auto* turn = object.addComponent<ZeroGRotation>();
    turn->horizontalAxisName = "Horizontal";  // scripted axes (the pointer axes read motion)
    turn->verticalAxisName = "Vertical";
    turn->forceMode = ForceMode::VelocityChange;
    stick("Horizontal", 0.5f);
    Vector3 up = object.transform().up();
    steps();
    expectNear(rb(object).angularVelocity(), up * 5.0f, 1e-3f);
    // With no angular drag the yaw would carry on, so both the stick and the spin are reset before
    // pitch is measured from rest.
    stick("Horizontal", 0);
    rb(object).setAngularVelocity(Vector3(0));
    stick("Vertical", 1);
    float noseBefore = object.transform().forward().y;
    steps(10);
    // With these axes a positive turn about right takes forward towards -Y, so a rising nose needs
    // the vertical axis applied with the opposite sign.
    EXPECT_GT(object.transform().forward().y, noseBefore + 0.01f);
}

TEST_F(ForcesFixture, LibraryForcesKinematicFallMovesAtConstantSpeedAndStops) {
    GameObject& floor = wall("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    (void)floor;
    auto& faller = behaviourAt<KinematicLinearGravity>("Faller", Vector3(0, 5, 0));
    steps(25);  // 0.5 s at 9.81 units/s, no acceleration
    // The fall covers 4.905 and leaves y at 0.095. A fall accelerating from rest would have
    // covered only about 1.23 by now.
    EXPECT_NEAR(faller.transform().position().y, 5 - 9.81f * 0.5f, 1e-3f);
    steps(10);  // the next step would pass the floor's top at 0: it stops in front of it
    float rest = faller.transform().position().y;
    EXPECT_GE(rest, 0);
    // One step covers 0.1962, more than the 0.095 that is left. The faller may therefore hang
    // above the floor, but by less than one step.
    EXPECT_LT(rest, 9.81f * kStep);
    steps(5);
    // Exact equality: a resting faller must not creep or jitter.
    EXPECT_EQ(faller.transform().position().y, rest);
}

TEST_F(ForcesFixture, LibraryForcesKinematicFallStandsStillWithTimeScaleZero) {
    auto& faller = behaviourAt<KinematicLinearGravity>("Faller", Vector3(0, 5, 0));
    // With time stopped the distance to fall is zero; that must neither move the object nor log an
    // error.
    engine.time().setTimeScale(0);
    steps(10);
    EXPECT_EQ(faller.transform().position().y, 5);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(ForcesFixture, LibraryForcesSettingsMaxAngularVelocityLimitsTheSpin) {
    GameObject& wheel = body("Wheel", Vector3(0));
    rb(wheel).setAngularDrag(0);
    wheel.addComponent<SetMaxAngularVelocity>()->maxAngularVelocity = 20;
    // The limit comes from the component, so a step has to run before it is read back from the
    // body.
    steps();
    EXPECT_EQ(rb(wheel).maxAngularVelocity(), 20);
    rb(wheel).setAngularVelocity(Vector3(0, 50, 0));
    steps();
    // Drag is off, so the drop from 50 to 20 can only come from the limit.
    EXPECT_NEAR(glm::length(rb(wheel).angularVelocity()), 20, 0.05f);
}

TEST_F(ForcesFixture, LibraryForcesSettingsSleepOnStartHoldsABodyInTheAir) {
    GameObject& prop = body("Prop", Vector3(0, 3, 0));
    // body() switches gravity off, which would keep the prop up without any sleeping. With gravity
    // at 9.81, an awake body would drop about 0.8 in these 20 steps.
    rb(prop).setUseGravity(true);
    prop.addComponent<SleepOnStart>();
    steps(20);
    EXPECT_TRUE(rb(prop).isSleeping());
    EXPECT_NEAR(prop.transform().position().y, 3, 1e-5f);
}

TEST_F(ForcesFixture, LibraryForcesSettingsMaintainOrientationIgnoresTurningParent) {
    GameObject& turret = scene().createObject("Turret");
    GameObject& sign = scene().createObject("Sign", &turret.transform());
    sign.transform().setLocalPosition(Vector3(0, 0, 2));
    Quaternion original = rotation::angleAxis(30, axis::right);
    sign.transform().setRotation(original);
    auto* keep = sign.addComponent<MaintainOrientation>();
    // This step comes before the turret turns, so the rotation being kept is the 30 degree tilt
    // and not one already carried round by the parent.
    steps();
    turret.transform().setRotation(rotation::angleAxis(90, axis::up));
    steps();
    EXPECT_LT(rotation::angle(sign.transform().rotation(), original), 1e-3f);
    // The stored rotation must also stay as it was; if it were refreshed from the turned parent,
    // the sign would slowly follow it.
    EXPECT_LT(rotation::angle(keep->originalRotation, original), 1e-3f);
    expectNear(sign.transform().position(), Vector3(2, 0, 0), 1e-4f);  // position follows
}

}  // namespace
}  // namespace ragbox::test

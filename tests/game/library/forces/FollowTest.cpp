// The two physics servos: the position servo's force against its analytic value and caps,
// and the rotation servo's torque, its fold-back beyond 90 degrees, the blind spot at 180
// degrees, the arcsine guard and the spherical tensor option.
#include <cmath>
#include <numbers>
#include <vector>

#include "ForcesFixture.h"
#include "game/library/forces/FollowPositionPhysics.h"
#include "game/library/forces/FollowRotationPhysics.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(LibraryForcesFollowPosition, ServoForceMatchesItsFormulaWithinTheCaps) {
    struct Case {
        float distance;
        float expectedSpeed;  // mass 1 after one 0.02 s step
    };
    const std::vector<Case> cases = {
        {2, 2.5f * 2 * 5 * ForcesWorld::kStep},  // wanted 5, force 25
        {5, 40 * ForcesWorld::kStep},            // force 62.5 capped at 40
        {10, 40 * ForcesWorld::kStep},           // wanted 25 capped at 15, force capped at 40
        {0, 0},                                  // at rest on the target: no force at all
    };
    for (const Case& c : cases) {
        ForcesWorld w;
        GameObject& goal = w.scene().createObject("Goal");
        goal.transform().setPosition(Vector3(c.distance, 0, 0));
        GameObject& follower = w.body("Follower", Vector3(0));
        follower.addComponent<FollowPositionPhysics>()->target = goal.transform();
        w.steps();
        SCOPED_TRACE(c.distance);
        expectNear(ForcesWorld::rb(follower).velocity(), Vector3(c.expectedSpeed, 0, 0), 1e-4f);
    }
}

TEST(LibraryForcesFollowPosition, VelocityErrorDampsAMovingBody) {
    FollowPositionPhysics servo;
    // On the target but moving at 2 units/s: the force brakes with gain 5.
    Vector3 f = servo.servoForce(Vector3(0), Vector3(2, 0, 0), Vector3(0));
    expectNear(f, Vector3(-10, 0, 0), 1e-5f);
}

TEST_F(ForcesFixture, LibraryForcesFollowPositionMissingTargetLogsAndSkips) {
    GameObject& follower = body("Follower", Vector3(0));
    follower.addComponent<FollowPositionPhysics>();
    steps(2);
    EXPECT_TRUE(log().containsFragment("missing reference 'target'"));
    EXPECT_EQ(rb(follower).velocity(), Vector3(0));
}

class LibraryForcesFollowRotation : public ForcesFixture {
protected:
    /// A unit-inertia body at the origin following a target turned `yawDegrees` about up.
    FollowRotationPhysics& follower(float yawDegrees) {
        GameObject& goal = scene().createObject("Goal");
        goal.transform().setRotation(rotation::angleAxis(yawDegrees, axis::up));
        GameObject& object = scene().createObject("Follower");
        object.addComponent<BoxCollider>()->setSize(Vector3(1, 2, 4));
        Rigidbody* body = object.addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setAngularDrag(0);
        auto* servo = object.addComponent<FollowRotationPhysics>();
        servo->target = goal.transform();
        servo->forceSphericalTensor = true;
        return *servo;
    }
    Rigidbody& bodyOf(FollowRotationPhysics& servo) { return rb(servo.gameObject()); }
};

TEST_F(LibraryForcesFollowRotation, QuarterTurnGivesTheAnalyticTorqueAndTurnsTowardsTarget) {
    FollowRotationPhysics& servo = follower(90);
    steps();
    // w = toVel * pi/2 about up; unit inertia; torque = gain * w (below the cap of 40).
    const float torque = 5 * 2.5f * kPi / 2;
    expectNear(bodyOf(servo).angularVelocity(), Vector3(0, torque * kStep, 0), 1e-3f);
    Vector3 goalForward = servo.target->forward();
    float before = vec::angle(servo.transform().forward(), goalForward);
    steps(150);
    EXPECT_LT(vec::angle(servo.transform().forward(), goalForward), std::min(before, 5.0f));
}

TEST_F(LibraryForcesFollowRotation, HalfTurnAboutUpOnlyDamps) {
    FollowRotationPhysics& servo = follower(180);
    steps();
    EXPECT_EQ(bodyOf(servo).angularVelocity(), Vector3(0));  // no torque at all
    // A spinning body is braked by gain * (0 - w) and never turned towards the target.
    bodyOf(servo).setAngularVelocity(Vector3(0, 1, 0));
    steps();
    expectNear(bodyOf(servo).angularVelocity(), Vector3(0, 1 - 5 * kStep, 0), 1e-3f);
}

TEST(LibraryForcesFollowRotationMath, CorrectionFoldsBackBeyondARightAngle) {
    FollowRotationPhysics servo;
    servo.maxVel = 1000;
    struct Case {
        float yaw;
        float expectedMagnitude;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {30, 2.5f * kPi / 6},
        {90, 2.5f * kPi / 2},
        {135, 2.5f * kPi / 4},  // arcsine of sin(135 degrees): smaller than at 90
        {180, 0},
    };
    for (const Case& c : cases) {
        Vector3 w =
            servo.desiredAngularVelocity(kIdentityRotation, rotation::angleAxis(c.yaw, axis::up));
        // The arcsine is steep near 1: float rounding there costs up to about 1e-3.
        EXPECT_NEAR(glm::length(w), c.expectedMagnitude, 2e-3f) << c.yaw;
    }
    servo.maxVel = 1;
    Vector3 capped =
        servo.desiredAngularVelocity(kIdentityRotation, rotation::angleAxis(90, axis::up));
    EXPECT_NEAR(glm::length(capped), 1, 1e-5f);
}

TEST(LibraryForcesFollowRotationMath, ArcsineGuardKeepsRightAnglesFinite) {
    FollowRotationPhysics servo;
    servo.maxVel = 1000;
    // Right angles about many axes: the cross products have length 1 up to rounding, which
    // may exceed 1; the result stays finite and equals pi/2 per misaligned axis.
    for (int i = 0; i < 64; ++i) {
        Vector3 tilt(std::cos(0.1f * i), 0.01f * i, std::sin(0.1f * i));
        Quaternion from = rotation::angleAxis(7.0f * i, tilt);
        Quaternion to = from * rotation::angleAxis(90, axis::up);
        Vector3 w = servo.desiredAngularVelocity(from, to);
        ASSERT_TRUE(vec::isFinite(w)) << i;
        EXPECT_NEAR(glm::length(w), 2.5f * kPi / 2, 5e-3f) << i;
    }
}

TEST_F(LibraryForcesFollowRotation, SphericalTensorOptionResetsTheMassFrame) {
    FollowRotationPhysics& servo = follower(0);
    steps();
    Rigidbody& body = bodyOf(servo);
    expectNear(body.inertiaTensor(), Vector3(1), 1e-5f);
    expectNear(body.centerOfMass(), Vector3(0), 1e-5f);
    EXPECT_NEAR(rotation::angle(body.inertiaTensorRotation(), kIdentityRotation), 0, 1e-3f);
}

TEST_F(LibraryForcesFollowRotation, DirectCallSteersTowardsAnyRotation) {
    FollowRotationPhysics& servo = follower(0);
    steps();
    servo.target = nullptr;  // no physics tick of its own any more: only the direct calls
    servo.setEnabled(false);
    Quaternion goal = rotation::angleAxis(90, axis::right);
    for (int i = 0; i < 150; ++i) {
        servo.UpdateAngularVelocity(goal);
        steps();
    }
    EXPECT_LT(rotation::angle(servo.transform().rotation(), goal), 5);
}

}  // namespace
}  // namespace ragbox::test

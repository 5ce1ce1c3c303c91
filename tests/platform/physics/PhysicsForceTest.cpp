/*
 * Checks forces, torques and explosions against speeds worked out from mass, moment of inertia and
 * step length. The tests apply one input to a weightless ball, run one 0.02 s step and compare the
 * resulting velocity, spin or position. Those that loop over the force modes remove each ball
 * before making the next one at the same place.
 */
#include "PhysicsFixture.h"
#include "platform/core/FieldCodec.h"

namespace ragbox::test {
namespace {

class PhysicsForceTest : public PhysicsTest {
protected:
    /// A weightless 2 kg ball of radius 0.5 (moment of inertia 0.4 m r^2 = 0.2) without drag.
    Rigidbody& ball(const Vector3& position = Vector3(0)) {
        GameObject& o = dynamicSphere("Ball", position, 0.5f);
        Rigidbody& rb = body(o);
        rb.setMass(2);
        rb.setUseGravity(false);
        rb.setAngularDrag(0);
        return rb;
    }
};

// The torque test reuses this type with an input of 1 and reads expected as spin in rad/s.
struct ModeCase {
    ForceMode mode;
    float expected;  // change of speed after one 0.02 s step for an input of 10
};

TEST_F(PhysicsForceTest, EachForceModeChangesTheVelocityOfA2KgBodyAsDefined) {
    // With 2 kg and 0.02 s the four results are 0.1, 0.2, 5 and 10 m/s: Force and Impulse are
    // divided by the mass, Force and Acceleration are multiplied by the step.
    const ModeCase cases[] = {
        {ForceMode::Force, 10 / 2.0f * kStep},
        {ForceMode::Acceleration, 10 * kStep},
        {ForceMode::Impulse, 10 / 2.0f},
        {ForceMode::VelocityChange, 10},
    };
    for (const ModeCase& c : cases) {
        Rigidbody& rb = ball();
        rb.addForce(Vector3(10, 0, 0), c.mode);
        steps();
        // The tolerance is absolute below 1 and relative above it: 1e-4 for 0.1 m/s, 1e-3 for 10.
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f * std::max(1.0f, c.expected))
            << EnumNames<ForceMode>::entries[int(c.mode)].second;
        EXPECT_NEAR(rb.velocity().y, 0, 1e-6f);
        engine.scene().destroy(rb.gameObject());
        steps();
    }
}

TEST_F(PhysicsForceTest, EachTorqueModeChangesTheSpinAsDefined) {
    // Gives 0.2, so the expected spins are 0.1, 0.02, 5 and 1 rad/s, below the default maximum of
    // 7 that would otherwise cut them.
    const float inertia = 0.4f * 2 * 0.25f;
    const ModeCase cases[] = {
        {ForceMode::Force, 1 / inertia * kStep},
        {ForceMode::Acceleration, 1 * kStep},
        {ForceMode::Impulse, 1 / inertia},
        {ForceMode::VelocityChange, 1},
    };
    for (const ModeCase& c : cases) {
        Rigidbody& rb = ball();
        EXPECT_NEAR(rb.inertiaTensor().x, inertia, 1e-5f);
        rb.addTorque(Vector3(0, 1, 0), c.mode);
        steps();
        EXPECT_NEAR(rb.angularVelocity().y, c.expected, 1e-3f * std::max(1.0f, c.expected))
            << EnumNames<ForceMode>::entries[int(c.mode)].second;
        engine.scene().destroy(rb.gameObject());
        steps();
    }
}

TEST_F(PhysicsForceTest, AForceAwayFromTheCentreAlsoSpinsTheBody) {
    Rigidbody& rb = ball();
    rb.addForceAtPosition(Vector3(0, 0, 4), Vector3(0.5f, 0, 0), ForceMode::Impulse);
    steps();
    EXPECT_NEAR(rb.velocity().z, 2, 1e-4f);
    // Torque r x J = (0.5, 0, 0) x (0, 0, 4) = (0, -2, 0) over a moment of 0.2 gives -10 rad/s,
    // which the default maximum angular velocity cuts to 7.
    EXPECT_NEAR(rb.angularVelocity().y, -7, 1e-3f);
    Rigidbody& free = ball(Vector3(5, 0, 0));
    // Raised above the expected 10 rad/s so that the uncut spin can be measured.
    free.setMaxAngularVelocity(50);
    free.addForceAtPosition(Vector3(0, 0, 4), Vector3(5.5f, 0, 0), ForceMode::Impulse);
    steps();
    EXPECT_NEAR(free.angularVelocity().y, -10, 1e-3f);
}

TEST_F(PhysicsForceTest, ExplosionsFallOffLinearlyAndLeaveFarBodiesAlone) {
    Rigidbody& near = ball(Vector3(2, 0, 0));
    Rigidbody& middle = ball(Vector3(0, 0, 4));
    Rigidbody& far = ball(Vector3(-6, 0, 0));
    for (Rigidbody* rb : {&near, &middle, &far}) {
        rb->addExplosionForce(100, Vector3(0), 5, 0, ForceMode::Impulse);
    }
    steps();
    // Strength 100 x (1 - d / 5) as an impulse on 2 kg, pointing away from the centre.
    EXPECT_NEAR(near.velocity().x, 100 * 0.6f / 2, 1e-3f);
    EXPECT_NEAR(middle.velocity().z, 100 * 0.2f / 2, 1e-3f);
    EXPECT_GT(glm::length(near.velocity()), glm::length(middle.velocity()));
    // At 6 m this ball is outside the radius of 5 and gets no impulse at all, so exact equality
    // holds.
    EXPECT_EQ(far.velocity(), Vector3(0));
}

TEST_F(PhysicsForceTest, TheUpwardsModifierLowersTheApparentCentre) {
    Rigidbody& level = ball(Vector3(3, 0, 0));
    level.addExplosionForce(10, Vector3(0), 10, 3, ForceMode::VelocityChange);
    steps();
    Vector3 v = level.velocity();
    EXPECT_GT(v.y, 0);
    // Direction from (0, -3, 0) to (3, 0, 0): 45 degrees up.
    EXPECT_NEAR(v.y, v.x, 1e-3f);
    // The falloff uses the distance 3 to the real centre, giving 10 x 0.7 = 7; the lowered centre,
    // 4.24 away, would give about 5.8.
    EXPECT_NEAR(glm::length(v), 10 * (1 - 0.3f), 1e-3f);
}

TEST_F(PhysicsForceTest, KinematicBodiesIgnoreForces) {
    Rigidbody& rb = ball();
    rb.setIsKinematic(true);
    // VelocityChange ignores mass, so a body that did react would be 2 m away after one step.
    rb.addForce(Vector3(100, 0, 0), ForceMode::VelocityChange);
    steps();
    EXPECT_EQ(rb.transform().position(), Vector3(0));
}

}  // namespace
}  // namespace ragbox::test

/*
 * Feeds NaN, infinity, zero and negative numbers to bodies, colliders, transforms and queries,
 * then reads the engine log and the resulting state. Three outcomes are pinned down: a non-finite
 * write is refused with an error and the old value stays, a size or scale that is not positive is
 * replaced by a usable one with a warning, and a query with non-finite input finds nothing and
 * logs an error. The messages are matched by object name, so the names given to the objects are
 * part of the checks.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

namespace ragbox::test {
namespace {

class PhysicsBadInputTest : public PhysicsTest {
protected:
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kInf = std::numeric_limits<float>::infinity();
};

TEST_F(PhysicsBadInputTest, NonFiniteValuesAreRefusedWithOneErrorNamingTheObject) {
    GameObject& box = dynamicBox("Crate", Vector3(0, 5, 0));
    Rigidbody& rb = body(box);
    // Without gravity the velocity stays at (1, 0, 0) from case to case, so any change comes from
    // a bad write.
    rb.setUseGravity(false);
    rb.setVelocity(Vector3(1, 0, 0));
    struct Case {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"velocity", [&] { rb.setVelocity(Vector3(kNaN, 0, 0)); }},
        {"angular velocity", [&] { rb.setAngularVelocity(Vector3(0, kInf, 0)); }},
        {"force", [&] { rb.addForce(Vector3(0, 0, kInf), ForceMode::Impulse); }},
        {"torque", [&] { rb.addTorque(Vector3(kNaN, 0, 0), ForceMode::Impulse); }},
        {"force position", [&] { rb.addForceAtPosition(Vector3(1, 0, 0), Vector3(kNaN)); }},
        {"explosion", [&] { rb.addExplosionForce(kInf, Vector3(0), 5); }},
        {"mass", [&] { rb.setMass(kNaN); }},
        {"position", [&] { box.transform().setPosition(Vector3(kNaN, 0, 0)); }},
        {"scale", [&] { box.transform().setLocalScale(Vector3(1, kInf, 1)); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one belongs to this write alone.
        engine.log().clear();
        c.write();
        // Stepping before the checks also counts errors raised only once a pose reaches the
        // simulation, and catches a value that spoils the body later.
        steps();
        EXPECT_EQ(engine.log().errorCount(), 1) << c.what;
        EXPECT_EQ(errorsMentioning("'Crate'"), 1) << c.what;
        EXPECT_TRUE(vec::isFinite(box.transform().position())) << c.what;
        EXPECT_NEAR(rb.velocity().x, 1, 1e-5f) << c.what;
        EXPECT_EQ(rb.angularVelocity(), Vector3(0)) << c.what;
        // The mass is never set to a valid number here, so 1 is the default surviving the refused
        // NaN.
        EXPECT_EQ(rb.mass(), 1) << c.what;
    }
}

TEST_F(PhysicsBadInputTest, NonPositiveSizesBecomeTheSmallestValidOneWithAWarning) {
    GameObject& box = dynamicBox("Crate", Vector3(0, 5, 0));
    Rigidbody& rb = body(box);
    rb.setMass(0);
    EXPECT_GT(rb.mass(), 0);
    EXPECT_LT(rb.mass(), 1e-6f);
    rb.setMass(-3);
    EXPECT_GT(rb.mass(), 0);
    // One warning for the 0 and one for the -3: each bad write is reported.
    EXPECT_EQ(warningsMentioning("'Crate': mass"), 2);

    GameObject& ball = object("Ball", Vector3(5, 0, 0));
    SphereCollider* sphere = ball.addComponent<SphereCollider>();
    sphere->setRadius(-1);
    EXPECT_GT(sphere->radius(), 0);
    EXPECT_EQ(warningsMentioning("'Ball'"), 1);

    GameObject& pill = object("Pill", Vector3(10, 0, 0));
    pill.addComponent<CapsuleCollider>()->setRadius(0);
    EXPECT_EQ(warningsMentioning("'Pill'"), 1);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(PhysicsBadInputTest, ZeroAndNegativeScalesGiveValidShapesWithAWarning) {
    GameObject& flat = staticBox("Flat", Vector3(0), Vector3(2));
    flat.transform().setLocalScale(Vector3(1, 0, 1));
    GameObject& mirrored = staticBox("Mirrored", Vector3(10, 0, 0), Vector3(2));
    mirrored.transform().setLocalScale(Vector3(-1, 1, 1));
    steps();
    EXPECT_EQ(warningsMentioning("'Flat': scale"), 1);
    EXPECT_EQ(warningsMentioning("'Mirrored': scale"), 1);
    Bounds thin = flat.getComponent<Collider>()->bounds();
    EXPECT_GT(thin.size().y, 0);
    EXPECT_LT(thin.size().y, 0.01f);
    // A scale of -1 counts by its size: 2 times 1 is still 2.
    EXPECT_NEAR(mirrored.getComponent<Collider>()->bounds().size().x, 2, 1e-3f);
    // The ray starts above the flattened box, which must still be hit although it has almost no
    // thickness.
    EXPECT_TRUE(Physics::raycast(engine, Vector3(0, 5, 0), -axis::up));
    steps(5);
    EXPECT_EQ(warningsMentioning("scale"), 2) << "warned once, not every step";
}

TEST_F(PhysicsBadInputTest, QueriesWithNonFiniteInputFindNothingAndSaySo) {
    // With a floor below, a valid downward ray would hit, so the misses come from the refused
    // input.
    floor();
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(engine, Vector3(kNaN), -axis::up, hit));
    EXPECT_FALSE(Physics::sphereCast(engine, Vector3(0, 5, 0), kInf, -axis::up, hit));
    EXPECT_TRUE(Physics::overlapSphere(engine, Vector3(0, kNaN, 0), 1).empty());
    EXPECT_EQ(engine.log().errorCount(), 3);
}

}  // namespace
}  // namespace ragbox::test

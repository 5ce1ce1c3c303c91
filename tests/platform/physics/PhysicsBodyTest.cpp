/*
 * Steps small scenes and checks that rigid bodies and their transforms agree: simulated poses are
 * written back to transforms, while kinematic bodies take theirs from them. Most tests build
 * objects with the fixture's helpers, advance a number of fixed steps and compare the result with
 * a value worked out from the step length. The last one builds whole engines of its own to compare
 * two runs.
 */
#include "PhysicsFixture.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace ragbox::test {
namespace {

class PhysicsBodyTest : public PhysicsTest {};

// Compares by distance, not by component, and prints both points when they are too far apart.
void expectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what = "") {
    EXPECT_LT(glm::length(a - b), tolerance)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

TEST_F(PhysicsBodyTest, SimulatedBodiesFallAndWriteTheirPoseBack) {
    GameObject& ball = dynamicSphere("Ball", Vector3(0, 10, 0));
    steps(50);
    // One second of symplectic Euler at 0.02 s: y = 10 - g dt^2 n(n+1)/2.
    EXPECT_NEAR(ball.transform().position().y, 10 - kGravity * kStep * kStep * 50 * 51 / 2, 1e-3f);
    // 50 steps of 0.02 s make one second, so the speed equals gravity. The fall above is 0.51 g
    // and not 0.5 g, because each step moves the body with its already updated velocity.
    EXPECT_NEAR(body(ball).velocity().y, -kGravity, 1e-3f);
}

TEST_F(PhysicsBodyTest, StaticCollidersStayAndBodiesComeToRestOnThem) {
    GameObject& ground = floor();
    GameObject& box = dynamicBox("Box", Vector3(0, 2, 0));
    steps(150);
    EXPECT_EQ(ground.transform().position(), Vector3(0, -0.5f, 0));
    // The box is one unit high and the floor's top is at 0, so its centre rests at 0.5.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body(box).velocity()), 0.05f);
}

TEST_F(PhysicsBodyTest, NestedBodiesEachKeepTheirOwnPoseAndParentsMoveFirst) {
    GameObject& hips = dynamicBox("Hips", Vector3(0, 5, 0));
    GameObject& arm = engine.scene().createObject("Arm", &hips.transform());
    arm.transform().setLocalPosition(Vector3(3, 0, 0));
    arm.addComponent<Rigidbody>();
    arm.addComponent<BoxCollider>();
    // The two velocities differ on purpose. After half a second the hips are at x = 0.5, and an
    // arm carried along by its parent would stand at x = 3.5 instead of 3.
    body(hips).setVelocity(Vector3(1, 0, 0));
    body(arm).setVelocity(Vector3(0, 0, 2));
    steps(25);
    // Each falls on its own; the arm's transform lands where its body is although its
    // parent moved too.
    expectNear(hips.transform().position(), body(hips).position(), 1e-4f, "hips");
    expectNear(arm.transform().position(), body(arm).position(), 1e-4f, "arm");
    EXPECT_NEAR(arm.transform().position().z, 2 * 0.5f, 1e-3f);
    EXPECT_NEAR(arm.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(hips.transform().position().x, 0.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicBodiesFollowTheirTransformAndPushOthers) {
    floor();
    GameObject& paddle = dynamicBox("Paddle", Vector3(-3, 0.5f, 0));
    body(paddle).setIsKinematic(true);
    GameObject& crate = dynamicBox("Crate", Vector3(0, 0.5f, 0));
    // The paddle goes from x = -3 to -0.05 and touches the crate when its centre passes -1, at
    // about i = 40. One step follows each move, so the velocity comes to 0.05 / 0.02 = 2.5.
    for (int i = 0; i < 60; ++i) {
        paddle.transform().setPosition(Vector3(-3 + 0.05f * i, 0.5f, 0));
        steps();
    }
    expectNear(body(paddle).position(), paddle.transform().position(), 1e-5f, "paddle");
    EXPECT_NEAR(body(paddle).velocity().x, 0.05f / kStep, 1e-3f)
        << "kinematic velocity follows the motion";
    EXPECT_GT(crate.transform().position().x, 0.3f) << "the paddle pushed the crate";
}

TEST_F(PhysicsBodyTest, SwitchingKinematicOffKeepsThePoseAndWakesTheBody) {
    GameObject& box = dynamicBox("Box", Vector3(0, 5, 0));
    Rigidbody& rb = body(box);
    rb.setIsKinematic(true);
    steps(200);
    EXPECT_EQ(box.transform().position(), Vector3(0, 5, 0));
    box.transform().setPosition(Vector3(1, 6, 0));
    // No step runs between moving the transform and this call, so the switch itself must take up
    // the new pose.
    rb.setIsKinematic(false);
    expectNear(rb.position(), Vector3(1, 6, 0), 1e-5f, "switched");
    EXPECT_FALSE(rb.isSleeping());
    steps(10);
    // Ten steps drop the box by 0.022 g, about 0.2, so it must have begun to fall at once.
    EXPECT_LT(box.transform().position().y, 6 - 0.1f);
}

TEST_F(PhysicsBodyTest, ChildCollidersFormOneRigidCompound) {
    GameObject& crate = object("Crate", Vector3(0, 3, 0));
    // The body is added before its colliders exist, so it has to take in those that appear later
    // on its children.
    Rigidbody& rb = *crate.addComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject& end = engine.scene().createObject("End", &crate.transform());
        end.transform().setLocalPosition(Vector3(x, 1, 0));
        end.addComponent<BoxCollider>()->setSize(Vector3(0.5f));
    }
    EXPECT_EQ(rb.colliders().size(), 2u);
    // Two equal boxes at x = -1 and x = 1, both one unit above the crate's origin, balance at (0,
    // 3 + 1, 0).
    expectNear(rb.worldCenterOfMass(), Vector3(0, 4, 0), 1e-4f, "centre of mass between the parts");
    expectNear(rb.centerOfMass(), Vector3(0, 1, 0), 1e-4f, "local centre of mass");
    rb.setAngularVelocity(Vector3(0, 0, 2));
    steps(20);
    Transform& left = *crate.transform().child(0);
    EXPECT_EQ(left.localPosition(), Vector3(-1, 1, 0)) << "parts ride along unchanged";
    // The crate turns about its centre of mass, which lifts its origin by about 0.3, but the fall
    // of about 0.8 outweighs that.
    EXPECT_LT(crate.transform().position().y, 3);
    // At 2 radians per second, 0.4 s turn it by about 46 degrees, so 30 leaves room for damping.
    EXPECT_GT(rotation::angle(crate.transform().rotation(), kIdentityRotation), 30);
}

TEST_F(PhysicsBodyTest, RemovingTheBodyLeavesItsCollidersAsStaticGeometry) {
    GameObject& box = dynamicBox("Box", Vector3(0, 3, 0));
    Collider& collider = *box.getComponent<Collider>();
    // Only the Rigidbody goes; the object and its collider live on, so the reference taken above
    // stays valid.
    engine.scene().destroy(*box.getComponent<Rigidbody>());
    steps(20);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    float y = box.transform().position().y;
    EXPECT_NEAR(y, 3, 0.01f) << "it fell for the one step before the destroy";
    steps(20);
    EXPECT_EQ(box.transform().position().y, y);
    // This scene has no floor, so the ray can hit nothing but the box.
    EXPECT_TRUE(Physics::raycast(engine, Vector3(0, 10, 0), -axis::up));
}

TEST_F(PhysicsBodyTest, SleepHoldsABodyUntilWokenAndRestingBodiesFallAsleep) {
    GameObject& box = dynamicBox("Box", Vector3(0, 5, 0));
    Rigidbody& rb = body(box);
    rb.sleep();
    steps(10);
    EXPECT_TRUE(rb.isSleeping());
    EXPECT_EQ(box.transform().position(), Vector3(0, 5, 0));
    rb.wakeUp();
    steps(10);
    EXPECT_LT(box.transform().position().y, 5);
    // The floor arrives while the box is still in the air, about 0.2 below its start; 300 steps
    // give it 6 seconds to land and settle.
    floor();
    steps(300);
    EXPECT_TRUE(rb.isSleeping()) << "a box resting on the floor goes to sleep";
}

// A blood pool growing under a body: the body lying wholly on it sleeps on and keeps its one
// contact, a body that the pool spreads under wakes, and the grown pool answers queries as a
// pool made at that size does.
TEST_F(PhysicsBodyTest, AGrowingStaticColliderWakesOnlyWhatItSpreadsUnder) {
    floor();
    GameObject& pool = staticBox("Pool", Vector3(0, 0.005f, 0), Vector3(1, 0.01f, 1));
    pool.transform().setLocalScale(Vector3(2, 1, 2));
    GameObject& lying = dynamicBox("Lying", Vector3(0, 0.3f, 0), Vector3(0.5f));
    // The near side of this box is at x = 1.6 - 0.25 = 1.35, while the pool, scaled to 2, ends at
    // x = 1.
    GameObject& beside = dynamicBox("Beside", Vector3(1.6f, 0.3f, 0), Vector3(0.5f));
    steps(300);
    ASSERT_TRUE(body(lying).isSleeping());
    ASSERT_TRUE(body(beside).isSleeping());
    // The probe is taken once the box has settled, so its lists must show nothing but contact
    // changes made by the growth.
    PhysicsProbe& lyingProbe = probe(lying);
    for (int drop = 0; drop < 20; ++drop) {
        Vector3 scale = pool.transform().localScale();
        // Twenty drops bring the scale to 2.07 and the pool's edge to 1.035, still short of the
        // box beside it.
        pool.transform().setLocalScale(scale + Vector3(0.0035f, 0, 0.0035f));
        steps(1);
        EXPECT_TRUE(body(lying).isSleeping()) << "after growth " << drop;
    }
    EXPECT_TRUE(lyingProbe.began.empty() && lyingProbe.ended.empty())
        << "the contact with the pool goes on";
    EXPECT_TRUE(body(beside).isSleeping()) << "the pool has not reached it yet";
    // The edge jumps to 1.6, past the near side of the box at 1.35.
    pool.transform().setLocalScale(Vector3(3.2f, 1, 3.2f));
    steps(1);
    EXPECT_FALSE(body(beside).isSleeping()) << "the pool now spreads under it";

    GameObject& fresh = staticBox("Fresh", Vector3(10, 0.005f, 0), Vector3(1, 0.01f, 1));
    fresh.transform().setLocalScale(Vector3(3.2f, 1, 3.2f));
    steps(1);
    Bounds grown = pool.getComponent<Collider>()->bounds(),
           made = fresh.getComponent<Collider>()->bounds();
    // Ten units apart the world bounds may round apart in the last bit.
    EXPECT_LT(glm::length(grown.size() - made.size()), 1e-5f);
    RaycastHit onGrown, onMade;
    // x = 1.55 lies inside the new edge at 1.6 but outside the earlier one at 1.035, so a stale
    // shape would be missed. z = 0.6 keeps the ray clear of the box beside, which reaches only to
    // 0.25.
    ASSERT_TRUE(Physics::raycast(engine, Vector3(1.55f, 1, 0.6f), -axis::up, onGrown));
    ASSERT_TRUE(Physics::raycast(engine, Vector3(11.55f, 1, 0.6f), -axis::up, onMade));
    EXPECT_EQ(onGrown.collider->gameObject().name(), "Pool");
    EXPECT_FLOAT_EQ(onGrown.distance, onMade.distance);
}

TEST_F(PhysicsBodyTest, GravitySettingsAndLayerMatrixApply) {
    Physics::setGravity(engine, Vector3(0, -1, 0));
    GameObject& slow = dynamicSphere("Slow", Vector3(0, 10, 0));
    GameObject& weightless = dynamicSphere("Weightless", Vector3(5, 10, 0));
    body(weightless).setUseGravity(false);
    GameObject& ghost = dynamicBox("Ghost", Vector3(10, 1, 0));
    ghost.setLayer(8);
    floor().setLayer(9);
    Physics::ignoreLayerCollision(engine, 8, 9);
    // The layers are asked for in the opposite order, because the setting belongs to the pair.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(engine, 9, 8));
    steps(100);
    EXPECT_NEAR(body(slow).velocity().y, -2, 1e-3f);
    EXPECT_EQ(weightless.transform().position().y, 10);
    // With gravity 1 the ghost falls about 2 in 100 steps, from y = 1 to about -1; a floor that
    // held it would stop it at 0.5.
    EXPECT_LT(ghost.transform().position().y, -0.5f) << "layers 8 and 9 pass through each other";
}

TEST_F(PhysicsBodyTest, TheSameSceneStepsToTheSameStateEveryRun) {
    // Each call builds and drops its own engine. The positions are copied out as floats before it
    // goes, since the object pointers die with it.
    auto run = [] {
        Engine e(quietOptions(1));
        PhysicsWorld::install(e);
        e.time().setFixedDeltaTime(kStep);
        GameObject& ground = e.scene().createObject("Floor");
        ground.transform().setPosition(Vector3(0, -0.5f, 0));
        ground.addComponent<BoxCollider>()->setSize(Vector3(20, 1, 20));
        std::vector<GameObject*> pile;
        for (int i = 0; i < 12; ++i) {
            GameObject& o = e.scene().createObject("Box");
            // The boxes start staggered and tilted, so they tumble into one another and a
            // difference in contact order would show in the final positions.
            o.transform().setPosition(Vector3(0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)));
            o.transform().setEulerAngles(Vector3(10.0f * i, 7.0f * i, 0));
            o.addComponent<Rigidbody>();
            o.addComponent<BoxCollider>();
            pile.push_back(&o);
        }
        for (int i = 0; i < 150; ++i) e.frame(kStep);
        std::vector<float> state;
        for (GameObject* o : pile) {
            Vector3 p = o->transform().position();
            state.insert(state.end(), {p.x, p.y, p.z});
        }
        return state;
    };
    // The floats are compared exactly, with no tolerance, since even a small drift would mean the
    // runs differ.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace ragbox::test

/*
 * Checks when trigger colliders report a visitor entering, staying and leaving, and which side is
 * told. Each test sets up an overlap, runs fixed steps and reads the step numbers logged by probes
 * on the objects. A probe logs nothing from before it was attached, so its place among the steps
 * decides whether the first entry is counted.
 */
#include "PhysicsFixture.h"

namespace ragbox::test {
namespace {

class PhysicsTriggerTest : public PhysicsTest {
protected:
    GameObject& zone(const Vector3& position, const Vector3& size) {
        GameObject& z = staticBox("Zone", position, size);
        z.getComponent<Collider>()->setIsTrigger(true);
        return z;
    }
    /// A weightless ball moving along +x at `speed`.
    GameObject& flyingBall(const Vector3& position, float speed) {
        GameObject& ball = dynamicSphere("Ball", position, 0.25f);
        body(ball).setUseGravity(false);
        body(ball).setVelocity(Vector3(speed, 0, 0));
        return ball;
    }
};

TEST_F(PhysicsTriggerTest, ReportsEnteredOnceStayEveryStepInsideAndExitedOnce) {
    GameObject& z = zone(Vector3(0), Vector3(2));
    GameObject& ball = flyingBall(Vector3(-3, 0, 0), 5);
    PhysicsProbe& inside = probe(z);
    PhysicsProbe& visitor = probe(ball);
    // The box spans x from -1 to 1 and the ball's radius widens that to 1.25, so a ball starting
    // at -3 touches after about 18 steps and is clear after about 43. 100 steps cover both.
    steps(100);
    ASSERT_EQ(inside.enteredAt.size(), 1u);
    ASSERT_EQ(inside.exitedAt.size(), 1u);
    int first = inside.enteredAt[0], last = inside.exitedAt[0];
    // Overlapping for 2.5 units at 0.1 units per step.
    EXPECT_NEAR(last - first, 25, 2);
    // Stay is reported on the step of entry but not on the step of exit: entering at 18 and
    // leaving at 43 gives 18 to 42, which is 25 reports.
    ASSERT_EQ(inside.stayAt.size(), size_t(last - first));
    for (size_t i = 0; i < inside.stayAt.size(); ++i) EXPECT_EQ(inside.stayAt[i], first + int(i));
    EXPECT_EQ(visitor.enteredAt, inside.enteredAt);
    EXPECT_EQ(visitor.exitedAt, inside.exitedAt);
    EXPECT_EQ(visitor.triggerOthers, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(visitor.began.empty()) << "triggers do not collide";
    EXPECT_NEAR(body(ball).velocity().x, 5, 1e-4f);
}

TEST_F(PhysicsTriggerTest, ATriggerOnAKinematicBodyFindsStaticColliders) {
    GameObject& crate = staticBox("Crate", Vector3(0), Vector3(1));
    GameObject& scanner = object("Scanner", Vector3(-5, 0, 0));
    scanner.addComponent<Rigidbody>()->setIsKinematic(true);
    SphereCollider* sense = scanner.addComponent<SphereCollider>();
    sense->setIsTrigger(true);
    PhysicsProbe& seen = probe(scanner);
    probe(crate);
    for (int i = 0; i < 100; ++i) {
        scanner.transform().setPosition(Vector3(-5 + 0.1f * i, 0, 0));
        steps();
    }
    EXPECT_EQ(seen.enteredAt.size(), 1u);
    EXPECT_EQ(seen.exitedAt.size(), 1u);
    // The count holds only if this call returns the probe attached before the loop.
    EXPECT_EQ(probe(crate).enteredAt.size(), 1u);
    EXPECT_EQ(sense->attachedRigidbody(), scanner.getComponent<Rigidbody>());
}

TEST_F(PhysicsTriggerTest, DeactivatingAVisitorExitsItWithoutCallingIt) {
    GameObject& z = zone(Vector3(0), Vector3(4));
    GameObject& ball = flyingBall(Vector3(0), 0);
    steps(3);
    // Attached after the entry, with no step before the deactivation, so the exit is the only
    // report left to see.
    PhysicsProbe& inside = probe(z);
    PhysicsProbe& visitor = probe(ball);
    ball.setActive(false);
    steps(3);
    EXPECT_EQ(inside.exitedAt.size(), 1u);
    EXPECT_TRUE(inside.stayAt.empty());
    EXPECT_TRUE(visitor.exitedAt.empty());
}

TEST_F(PhysicsTriggerTest, DisablingTheTriggerStopsItsReports) {
    GameObject& z = zone(Vector3(0), Vector3(4));
    flyingBall(Vector3(0), 0);
    steps(3);
    PhysicsProbe& inside = probe(z);
    z.getComponent<Collider>()->setEnabled(false);
    steps(3);
    EXPECT_TRUE(inside.stayAt.empty());
    z.getComponent<Collider>()->setEnabled(true);
    steps(1);
    // The first entry came before the probe was attached, so this one is due to enabling the
    // collider again.
    EXPECT_EQ(inside.enteredAt.size(), 1u);
}

}  // namespace
}  // namespace ragbox::test

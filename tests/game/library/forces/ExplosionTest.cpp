// The explosion family: linear falloff in each force mode, the skipped and twice-pushed
// colliders, when each member explodes, and the sight test of the blockable explosion.
#include <vector>

#include "ForcesFixture.h"
#include "game/library/forces/AddBlockableExplosionForceOnStart.h"
#include "game/library/forces/AddExplosionForceOnStart.h"
#include "game/library/forces/ContinuousExplosionForce.h"
#include "game/library/forces/ExplodeOnButton.h"
#include "platform/physics/Physics.h"

namespace ragbox::test {
namespace {

// Force 100, radius 5, a body 2 units away: falloff 1 - 2/5 = 0.6, strength 60.
constexpr float kStrength = 60;

TEST(LibraryForcesExplosion, StartExplosionFollowsForceModeAndFalloff) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // mass 2, one 0.02 s step
    };
    const std::vector<Case> cases = {
        {ForceMode::Force, kStrength * ForcesWorld::kStep / 2},
        {ForceMode::Acceleration, kStrength * ForcesWorld::kStep},
        {ForceMode::Impulse, kStrength / 2},
        {ForceMode::VelocityChange, kStrength},
    };
    for (const Case& c : cases) {
        ForcesWorld w;
        GameObject& target = w.body("Target", Vector3(2, 0, 0), 2);
        auto& blast = w.behaviourAt<AddExplosionForceOnStart>("Blast", Vector3(0));
        blast.forceMode = c.mode;
        w.steps();
        Vector3 v = ForcesWorld::rb(target).velocity();
        SCOPED_TRACE(static_cast<int>(c.mode));
        expectNear(v, Vector3(c.expectedSpeed, 0, 0), c.expectedSpeed * 2e-3f);
        w.steps(3);  // once only: no further push
        EXPECT_NEAR(ForcesWorld::rb(target).velocity().x, c.expectedSpeed, c.expectedSpeed * 5e-3f);
    }
}

class LibraryForcesExplosionCases : public ForcesFixture {
protected:
    AddExplosionForceOnStart& blastAtOrigin() {
        auto& blast = behaviourAt<AddExplosionForceOnStart>("Blast", Vector3(0));
        blast.forceMode = ForceMode::VelocityChange;
        return blast;
    }
};

TEST_F(LibraryForcesExplosionCases, SphereWithoutBodiesDoesNothing) {
    GameObject& far = body("Far", Vector3(6, 0, 0));
    wall("Static", Vector3(0, -1, 0), Vector3(2, 0.5f, 2));
    blastAtOrigin();
    steps(2);
    EXPECT_EQ(rb(far).velocity(), Vector3(0));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LibraryForcesExplosionCases, BodyWithTwoCollidersOnItsObjectIsPushedTwice) {
    GameObject& twin = body("Twin", Vector3(2, 0, 0));
    twin.addComponent<SphereCollider>()->setRadius(0.25f);
    blastAtOrigin();
    steps();
    expectNear(rb(twin).velocity(), Vector3(2 * kStrength, 0, 0), 0.2f);
}

TEST_F(LibraryForcesExplosionCases, ChildColliderOfCompoundBodyIsSkipped) {
    // The body's own object is outside the radius; only its child's collider overlaps.
    GameObject& parent = scene().createObject("Compound");
    parent.transform().setPosition(Vector3(8, 0, 0));
    Rigidbody* compound = parent.addComponent<Rigidbody>();
    compound->setUseGravity(false);
    GameObject& part = scene().createObject("Part", &parent.transform());
    part.transform().setPosition(Vector3(2, 0, 0));
    part.addComponent<SphereCollider>()->setRadius(0.25f);
    blastAtOrigin();
    steps(2);
    EXPECT_EQ(compound->velocity(), Vector3(0));
}

TEST_F(LibraryForcesExplosionCases, ContinuousExplosionPushesInEveryPhysicsTick) {
    // A heavy body barely moves, so the falloff stays 0.6 and the pushes add up linearly.
    GameObject& target = body("Target", Vector3(2, 0, 0), 100);
    behaviourAt<ContinuousExplosionForce>("Wind", Vector3(0));
    const float perTick = kStrength * kStep / 100;
    steps();
    EXPECT_NEAR(rb(target).velocity().x, perTick, perTick * 5e-3f);
    steps(4);
    EXPECT_NEAR(rb(target).velocity().x, 5 * perTick, 5 * perTick * 5e-3f);
}

TEST_F(LibraryForcesExplosionCases, ExplodeOnButtonFiresOnlyInFramesOfThePress) {
    GameObject& target = body("Target", Vector3(2, 0, 0), 100);
    auto& bomb = behaviourAt<ExplodeOnButton>("Bomb", Vector3(0));
    bomb.forceMode = ForceMode::VelocityChange;
    bomb.force = 1;  // slow, so the body stays near 2 units away
    steps(2);
    EXPECT_EQ(rb(target).velocity(), Vector3(0));
    press();
    const float once = 0.6f;
    EXPECT_NEAR(rb(target).velocity().x, once, 1e-3f);
    steps(3);  // held: no new edge
    EXPECT_NEAR(rb(target).velocity().x, once, 1e-3f);
    release();
    press();
    // The body has drifted; the second push is weaker by the falloff at its new distance.
    float distance = target.transform().position().x;
    EXPECT_GT(distance, 2.05f);
    EXPECT_NEAR(rb(target).velocity().x, once + (1 - distance / 5), 1e-3f);
}

TEST_F(LibraryForcesExplosionCases, BlockableExplosionSparesBodiesOutOfSight) {
    GameObject& open = body("Open", Vector3(2, 0, 0));
    GameObject& hidden = body("Hidden", Vector3(-2, 0, 0));
    wall("Wall", Vector3(-1, 0, 0), Vector3(0.2f, 2, 2));
    // A body whose position lies inside a larger collider (on a layer it passes through):
    // the ray from the centre meets the large collider first.
    GameObject& buried = body("Buried", Vector3(0, 0, 2));
    buried.setLayer(9);
    GameObject& block = wall("Block", Vector3(0, 0, 2.2f), Vector3(1, 1, 1.2f));
    block.setLayer(8);
    Physics::ignoreLayerCollision(engine, 8, 9);
    auto& blast = behaviourAt<AddBlockableExplosionForceOnStart>("Blast", Vector3(0));
    blast.forceMode = ForceMode::VelocityChange;
    steps();
    expectNear(rb(open).velocity(), Vector3(kStrength, 0, 0), 0.1f);
    EXPECT_EQ(rb(hidden).velocity(), Vector3(0));
    EXPECT_EQ(rb(buried).velocity(), Vector3(0));
}

}  // namespace
}  // namespace ragbox::test

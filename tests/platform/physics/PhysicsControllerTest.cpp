/*
 * Drives a CharacterController through standing, falling, sliding, climbing and pushing, and
 * checks where it ends up and what it reports. Walker turns a wanted velocity into one move per
 * physics tick and keeps the returned flags and the hits it is told of; player() builds the object
 * and points the fixture's controller at it. The tests run a number of steps, then compare
 * positions with distances worked out from the sizes in the scene.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerHit.h"
#include "platform/physics/MeshCollider.h"

namespace ragbox::test {
namespace {

/// Walks its controller at `velocity` with gravity each physics tick, like a player
/// controller, and pushes loose bodies it touches with a tenth of its velocity.
class Walker : public Behaviour {
public:
    Vector3 velocity{0};
    float fall = 0;
    bool push = false;
    std::vector<ControllerHit> hits;
    CollisionFlags lastFlags = CollisionFlags::None;

    void onPhysicsTick() override {
        auto& controller = *gameObject().getComponent<CharacterController>();
        float dt = time().deltaTime();
        // Fall speed grows by 9.81 x 0.02, about 0.2 m/s, per airborne tick. On the ground it is
        // held at -1, so the move still presses down by 2 cm and meets the floor again; at 0 it
        // would have no downward part.
        fall = controller.isGrounded() ? -1.0f : fall - 9.81f * dt;
        lastFlags = controller.move((velocity + Vector3(0, fall, 0)) * dt);
    }
    void onControllerHit(const ControllerHit& hit) override {
        hits.push_back(hit);
        Rigidbody* rb = hit.rigidbody.get();
        // lastFlags is assigned when move() returns, so a hit delivered during a move is judged by
        // the flags of the move before it.
        if (!push || !rb || rb->isKinematic() || lastFlags == CollisionFlags::Below) return;
        auto& controller = *gameObject().getComponent<CharacterController>();
        // At 3 m/s this is an impulse of 0.3, which speeds up a 1 kg crate by 0.3 m/s per hit.
        rb->addForceAtPosition(controller.velocity() * 0.1f, hit.point, ForceMode::Impulse);
    }
};

class PhysicsControllerTest : public PhysicsTest {
protected:
    PhysicsControllerTest() { registerType<Walker, Behaviour>("TestWalker"); }

    /// A 2 m capsule of radius 0.5 whose origin is at its centre, standing on the floor.
    Walker& player(const Vector3& feet, const Vector3& velocity = Vector3(0)) {
        // Half the 2 m height plus 0.1 puts the capsule's lower end 0.1 m above feet, so it starts
        // clear of the ground and drops onto it.
        GameObject& o = object("Player", feet + Vector3(0, 1.1f, 0));
        controller = o.addComponent<CharacterController>();
        Walker* w = o.addComponent<Walker>();
        w->velocity = velocity;
        return *w;
    }
    float feetY() const { return controller->transform().position().y - 1; }

    // Set by player() and overwritten by its next call, so the checks and feetY() read the latest
    // player and must not run before the first.
    CharacterController* controller = nullptr;
};

TEST_F(PhysicsControllerTest, StandsGroundedOnTheFloor) {
    floor();
    player(Vector3(0));
    steps(50);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_EQ(controller->collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(feetY(), controller->skinWidth, 0.01f) << "it floats by its skin";
    EXPECT_NEAR(controller->transform().position().x, 0, 1e-4f);
}

TEST_F(PhysicsControllerTest, FallsWhenThereIsNoGround) {
    player(Vector3(0, 5, 0));
    steps(30);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(feetY(), 4);
    EXPECT_LT(controller->velocity().y, -3);
}

TEST_F(PhysicsControllerTest, SlidesAlongAWallItWalksInto) {
    floor();
    staticBox("Wall", Vector3(0, 1.5f, 3), Vector3(20, 3, 1));
    Walker& walker = player(Vector3(0), Vector3(2, 0, 2));
    bool touchedSides = false;
    for (int i = 0; i < 100; ++i) {
        steps();
        touchedSides |= hasFlags(walker.lastFlags, CollisionFlags::Sides);
    }
    Vector3 p = controller->transform().position();
    EXPECT_TRUE(touchedSides);
    // The wall's near face is at 3 - 0.5 = 2.5, so a capsule of radius 0.5 must stop with its
    // centre at 2.0.
    EXPECT_LT(p.z, 2.5f - 0.5f + 1e-3f) << "never inside the wall";
    EXPECT_GT(p.z, 1.8f) << "pressed against it";
    EXPECT_GT(p.x, 3.2f) << "kept walking along it";
    EXPECT_TRUE(controller->isGrounded());
    bool hitWall = false;
    for (const ControllerHit& h : walker.hits) hitWall |= h.gameObject->name() == "Wall";
    EXPECT_TRUE(hitWall);
}

TEST_F(PhysicsControllerTest, ClimbsAStepBelowItsStepOffsetButNotAHigherOne) {
    for (float height : {0.2f, 0.6f}) {
        floor();
        // Centred at half its height, the step has its top at y = height and its front face at z =
        // 2.
        GameObject& step = staticBox("Step", Vector3(0, height / 2, 3), Vector3(4, height, 2));
        Walker& walker = player(Vector3(0), Vector3(0, 0, 2));
        steps(100);
        float z = controller->transform().position().z;
        if (height < controller->stepOffset) {
            EXPECT_GT(z, 2.5f) << "walked onto the step";
            EXPECT_NEAR(feetY(), height + controller->skinWidth, 0.02f);
            EXPECT_TRUE(controller->isGrounded());
        } else {
            EXPECT_LT(z, 2 - 0.5f + 1e-3f) << "stopped in front of the " << height << " m ledge";
            EXPECT_TRUE(hasFlags(walker.lastFlags, CollisionFlags::Sides));
        }
        // Both passes use the same object names and places, so this pass's objects are removed and
        // a step is run before the next pass builds its own.
        engine.scene().destroy(step);
        engine.scene().destroy(controller->gameObject());
        engine.scene().destroy(*engine.scene().find("Floor"));
        steps();
    }
}

TEST_F(PhysicsControllerTest, RefusesSlopesSteeperThanItsLimit) {
    for (float degrees : {30.0f, 60.0f}) {
        floor();
        GameObject& ramp = staticBox("Ramp", Vector3(0, 0, 3), Vector3(4, 0.2f, 12));
        // A negative turn about x raises the +z end. The ramp pivots at floor level, so its lower
        // half lies under the floor and its surface comes out near z = 3, ahead of the player at z
        // = -1.
        ramp.transform().setEulerAngles(Vector3(-degrees, 0, 0));
        player(Vector3(0, 0, -1), Vector3(0, 0, 2));
        steps(200);
        float rise = feetY();
        if (degrees < controller->slopeLimit) {
            EXPECT_GT(rise, 1.5f) << "walked up the " << degrees << " degree ramp";
        } else {
            EXPECT_LT(rise, controller->stepOffset + 0.1f)
                << "stayed below the " << degrees << " degree ramp";
        }
        engine.scene().destroy(ramp);
        engine.scene().destroy(controller->gameObject());
        engine.scene().destroy(*engine.scene().find("Floor"));
        steps();
    }
}

TEST_F(PhysicsControllerTest, PushesALooseBoxThroughItsHitCallback) {
    // On ice, so that every push shows in how far the crate slides.
    floor().getComponent<Collider>()->setFriction(0);
    GameObject& crate = dynamicBox("Crate", Vector3(0, 0.5f, 2.5f));
    crate.getComponent<Collider>()->setFriction(0);
    Walker& walker = player(Vector3(0), Vector3(0, 0, 3));
    walker.push = true;
    steps(60);
    EXPECT_GT(crate.transform().position().z, 2.8f) << "the crate was pushed ahead";
    EXPECT_GT(body(crate).velocity().z, 0.1f);
    bool hitCrate = false;
    for (const ControllerHit& h : walker.hits) {
        if (h.collider.get() != crate.getComponent<Collider>()) continue;
        hitCrate = true;
        EXPECT_EQ(h.rigidbody.get(), crate.getComponent<Rigidbody>());
        EXPECT_EQ(h.controller.get(), controller);
        EXPECT_GT(h.moveDirection.z, 0.9f);
        EXPECT_LT(h.normal.z, -0.5f);
    }
    EXPECT_TRUE(hitCrate);
}

TEST_F(PhysicsControllerTest, StandingOnALooseBoxDoesNotPushIt) {
    floor();
    GameObject& crate = dynamicBox("Crate", Vector3(0, 0.5f, 0), Vector3(2, 1, 2), 5);
    Walker& walker = player(Vector3(0, 1, 0));
    // Pushing is switched on, yet hits that follow a move touching nothing but the ground are
    // dropped by Walker's check for Below.
    walker.push = true;
    steps(60);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(crate.transform().position().x, 0, 0.01f);
    EXPECT_NEAR(crate.transform().position().z, 0, 0.01f);
}

}  // namespace
}  // namespace ragbox::test

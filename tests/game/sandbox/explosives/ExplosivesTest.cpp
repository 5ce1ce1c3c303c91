// The bomb's fuse and its single explosion, the blast's damage and impulse rules, and the
// thruster's per-frame push, on objects built in code.
#include <glm/geometric.hpp>

#include "ExplosivesFixture.h"
#include "game/weapons/boost.h"
#include "platform/physics/Collision.h"

namespace ragbox::test {
namespace {

// Checks the rules of bomb, blast and thruster on single objects built in code, where distances,
// masses and collider counts are chosen so that results can be worked out by hand. Bomb tests hand
// a made-up contact straight to the bomb and count booms in the log. Blast tests place an
// explosion, run a few frames because it acts one frame after its start, and compare health or
// velocity. Thruster tests compare the speed gained at different frame rates and orientations.
class BombTest : public ExplosivesFixture {
protected:
    // Fills in only the relative velocity; the contact is passed to the bomb by hand, so no
    // physics landing is needed.
    static Collision landing(float speed) {
        Collision c;
        c.relativeVelocity = Vector3(0, speed, 0);
        return c;
    }
};

TEST_F(BombTest, AContactFasterThanMinCollisionLightsTheFuseAndOnlyThat) {
    struct Case {
        float speed;
        bool lit;
    };
    // The threshold is strict: exactly 10 leaves the bomb idle, while 10.01 lights it.
    for (Case c : {Case{12, true}, Case{10, false}, Case{9.5f, false}, Case{10.01f, true}}) {
        SCOPED_TRACE(c.speed);
        Bomb& b = bomb(Vector3(0, 0.2f, 0));
        // Booms of earlier cases stay in the log, so each case counts only the increase.
        int before = booms();
        frames(1);
        b.onContactBegan(landing(c.speed));
        seconds(6);
        EXPECT_EQ(booms() - before, c.lit ? 1 : 0);
        EXPECT_EQ(b.triggered, c.lit);
    }
}

TEST_F(BombTest, TheFuseBurnsFiveSecondsAndASecondLandingAddsNothing) {
    Bomb& b = bomb(Vector3(0, 0.2f, 0));
    frames(1);
    b.onContactBegan(landing(12));
    seconds(2);
    b.onContactBegan(landing(15));  // a bounce during the fuse
    b.transform().setPosition(Vector3(3, 0.2f, 1));
    // 120 + 174 = 294 frames have run, just short of the 300 that make five seconds; the 12 frames
    // after the next checks carry the count past it.
    seconds(2.9f);
    EXPECT_EQ(booms(), 0);
    EXPECT_FALSE(b.triggered);
    seconds(0.2f);
    EXPECT_EQ(booms(), 1);
    EXPECT_TRUE(b.triggered);
    std::vector<GameObject*> spawned = named("Explosion");
    ASSERT_EQ(spawned.size(), 1u);
    // Spawned where the bomb was when the fuse burnt down, not where it landed.
    EXPECT_NEAR(glm::distance(spawned[0]->transform().position(), Vector3(3, 0.2f, 1)), 0, 1e-4f);
    // The second landing came at frame 120, so a fuse of its own would end at frame 420; this wait
    // reaches 426.
    seconds(2);  // the second fuse has burnt down by now
    EXPECT_EQ(booms(), 1);
    EXPECT_EQ(named("Explosion").size(), 1u);
    EXPECT_EQ(named("Bomb").size(), 1u);
}

TEST_F(BombTest, ExplodeCalledTwiceSpawnsOneExplosion) {
    Bomb& b = bomb(Vector3(0, 0.2f, 0));
    frames(1);
    // Both calls arrive before the next frame, one directly and one by name, so the second must be
    // refused at once.
    b.Explode();
    b.gameObject().sendMessage("Explode");
    frames(1);
    EXPECT_EQ(booms(), 1);
    EXPECT_EQ(named("Explosion").size(), 1u);
}

class BlastTest : public ExplosivesFixture {};

TEST_F(BlastTest, BodyPartsTakeDamageOverDistanceOncePerOwnCollider) {
    struct Case {
        const char* what;
        float multiplier;
        float distance;
        int colliders;
        bool childCollider;
        float expected;
    };
    // Damage is 50 over the distance: 50 / 2 = 25, and three colliders make 75. A multiplier of 2
    // widens the radius of 10 so that it takes in 12 units, but leaves the damage at 50 / 12.
    const Case cases[] = {
        {"two units away", 1, 2, 1, false, 25},
        {"outside the radius", 1, 12, 1, false, 0},
        {"inside a doubled radius", 2, 12, 1, false, 50.0f / 12.0f},
        {"three own colliders", 1, 2, 3, false, 75},
        {"a child collider without a part", 1, 2, 1, true, 25},
    };
    Human owner = stillHuman();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 centre(100, 5, 100);
        DamageSystem& hurt =
            part(owner, centre + Vector3(0, 0, c.distance), c.colliders, c.childCollider);
        explosion(centre, c.multiplier, 50);
        frames(4);
        EXPECT_NEAR(100 - hurt.health, c.expected, 1e-3f);
        // Removes the part before the next case sets off its blast around the same centre; the
        // extra frame lets the removal take effect.
        scene().destroy(hurt.gameObject());
        frames(1);
    }
}

TEST_F(BlastTest, APartAtTheVeryCentreTakesFiniteDamage) {
    Human owner = stillHuman();
    DamageSystem& hurt = part(owner, Vector3(100, 5, 100));
    // The distance is 0 here, so a plain damage / distance would be infinite and would spread into
    // the owner's pain.
    explosion(Vector3(100, 5, 100), 1, 0.5f);
    frames(4);
    EXPECT_TRUE(std::isfinite(hurt.health));
    EXPECT_TRUE(std::isfinite(owner.character->pain));
    EXPECT_LT(hurt.health, 100);
}

TEST_F(BlastTest, EachBodyGetsOneImpulseWhateverItsColliderCount) {
    Vector3 centre(0, 5, 0);
    Rigidbody& single = looseBody(centre + Vector3(4, 0, 0), 1);
    Rigidbody& triple = looseBody(centre + Vector3(-4, 0, 0), 3);
    Rigidbody& far = looseBody(centre + Vector3(0, 0, 11), 1);
    explosion(centre, 1, 0).explosionForce = 6;
    frames(4);
    // Impulse 6 × (1 - 4/10) away from the centre lowered by the lift of 1, on 2 kg.
    Vector3 away = glm::normalize(Vector3(4, 1, 0));
    // The speed is 6 * 0.6 / 2 = 1.8, which along (4, 1, 0) gives about (1.75, 0.44, 0). An
    // impulse for each collider would make the triple body three times as fast.
    Vector3 expected = away * (6 * 0.6f / 2);
    EXPECT_NEAR(glm::distance(single.velocity(), expected), 0, 1e-3f);
    // Only x changes sign, since the lift points up on both sides.
    Vector3 mirrored(-expected.x, expected.y, expected.z);
    EXPECT_NEAR(glm::distance(triple.velocity(), mirrored), 0, 1e-3f);
    EXPECT_EQ(far.velocity(), Vector3(0));
}

TEST_F(BlastTest, ItActsOneFrameAfterItsStart) {
    Rigidbody& body = looseBody(Vector3(2, 0, 0), 1);
    explosion(Vector3(0), 1, 0);
    frames(1);  // the explosion's start step: it waits for the next frame
    EXPECT_EQ(body.velocity(), Vector3(0));
    frames(1);
    EXPECT_GT(body.velocity().x, 0);
}

class BoostTest : public ExplosivesFixture {
protected:
    boost& thruster(const Vector3& position) {
        GameObject& object = scene().createObject("Booster");
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>()->setSize(Vector3(0.3f));
        auto* body = object.addComponent<Rigidbody>();
        body->setUseGravity(false);
        auto* b = object.addComponent<boost>();
        b->rigid = body;
        b->thrust = 0.05f;
        b->greenArrow = true;
        b->redArrow = true;
        return *b;
    }
};

TEST_F(BoostTest, PushesAlongItsOwnAxesOncePerFrameTick) {
    boost& at60 = thruster(Vector3(0, 10, 0));
    boost& at30 = thruster(Vector3(20, 10, 0));
    frames(5);
    EXPECT_EQ(at60.rigid->velocity(), Vector3(0)) << "idle until triggered";
    at60.gameObject().sendMessage("trigger");
    // Both thrusters burn for one second, this one over 60 frames and the other over 30. The push
    // belongs to the frame and not to elapsed time, hence the ratio of 2 below.
    frames(60, 1.0f / 60.0f);
    at60.Triggered = false;
    frames(2, 1.0f / 60.0f);  // the steps that take the last frame's push
    Vector3 v60 = at60.rigid->velocity();
    at30.trigger();
    frames(30, 1.0f / 30.0f);
    at30.Triggered = false;
    frames(1, 1.0f / 30.0f);
    Vector3 v30 = at30.rigid->velocity();
    // Diagonally up and to the right; 5 N per axis for one physics step per frame, on 1 kg.
    EXPECT_NEAR(v60.x, v60.y, 1e-4f);
    EXPECT_NEAR(v60.z, 0, 1e-4f);
    // Each frame adds 5 * 0.02 = 0.1 along each axis, so 60 frames give 6.
    EXPECT_NEAR(v60.x, 60 * 5 * 0.02f, 0.05f);
    EXPECT_NEAR(glm::length(v60) / glm::length(v30), 2, 1e-3f);
}

TEST_F(BoostTest, ATurnedThrusterPushesAlongItsTurnedAxes) {
    boost& b = thruster(Vector3(0, 10, 0));
    b.greenArrow = false;
    b.redArrow = false;
    b.blueArrow = true;
    // A quarter turn about y carries the local forward axis from +z to +x.
    b.transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    b.trigger();
    frames(30);
    Vector3 v = b.rigid->velocity();
    EXPECT_GT(v.x, 1);  // forward turned onto +x
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

}  // namespace
}  // namespace ragbox::test

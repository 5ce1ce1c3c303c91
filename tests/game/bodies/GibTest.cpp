// Loose pieces: Gib (drips decals on its own clock, holding its interval within bounds, for a
// fixed number of drops) and GibOnCollide (replaced by a gib template at its first contact).
#include "BodyFixture.h"
#include "game/bodies/Gib.h"
#include "game/bodies/GibOnCollide.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"

namespace ragbox::test {
namespace {

// Sets fields on a fresh gib or fragile prop, advances the scene with frames() and reads back the
// fields and spawned objects. Fields must be set before the first frame, because the start step
// takes the interval it finds as the cap. The decal and shard templates live in the template
// store, so scene lookups find only spawned copies.
class GibTest : public BodyFixture {
protected:
    void SetUp() override {
        buildFloor();
        decal = &engine.templates().store().createObject("Blood");
        decal->setTag("Decal");
        decal->transform().setLocalScale(Vector3(0.5f, 0.5f, 1));
        decal->addComponent<BoxCollider>()->setSize(Vector3(1, 1, 0.01f));
    }
    /// A gib hanging still half a metre above the floor.
    Gib& gibAbove(float bleedInterval = 10, int drops = 0) {
        GameObject& piece = scene().createObject("Piece");
        piece.transform().setPosition(Vector3(0, 0.5f, 0));
        auto* gib = piece.addComponent<Gib>();
        gib->bleedInterval = bleedInterval;
        gib->bloodObjects = {decal};
        gib->drops = drops;
        return *gib;
    }
    std::vector<GameObject*> decals() { return scene().findAllWithTag("Decal"); }

    GameObject* decal = nullptr;
};

TEST_F(GibTest, StartStepTakesTheSceneIntervalAsTheCapThenDripsFast) {
    // The start step keeps the scene's interval as the cap and switches to 0.05. A scene value of
    // 10 thus ends at 0.05, while a cap of 0.03 pulls the interval down to 0.03.
    struct Case {
        float sceneInterval;
        float cap, afterFirstTick;
    } cases[] = {{10, 10, 0.05f}, {0.03f, 0.03f, 0.03f}, {0.05f, 0.05f, 0.05f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sceneInterval);
        Gib& gib = gibAbove(test.sceneInterval);
        frames(1);
        EXPECT_FLOAT_EQ(gib.startBleedInterval, test.cap);
        EXPECT_FLOAT_EQ(gib.bleedInterval, test.afterFirstTick);
        scene().destroy(gib.gameObject());
    }
}

TEST_F(GibTest, FrameTickOnlyHoldsTheIntervalWithinBounds) {
    // Values up to and including 0.0001 jump to 0.02 instead of the nearest bound, so 0.00011
    // passes unchanged. The upper bound is the cap of 10 from the start step.
    struct Case {
        float set, expected;
    } cases[] = {{0.0001f, 0.02f}, {-1, 0.02f}, {20, 10}, {5, 5}, {0.00011f, 0.00011f}};
    Gib& gib = gibAbove();
    frames(1);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.set);
        gib.bleedInterval = test.set;
        frames(1);
        EXPECT_FLOAT_EQ(gib.bleedInterval, test.expected);
        frames(1);
        EXPECT_FLOAT_EQ(gib.bleedInterval, test.expected);  // no drift
    }
    EXPECT_FALSE(gib.bleedCoroutine);  // with no drops to give, nothing starts the routine
    EXPECT_TRUE(decals().empty());
}

TEST_F(GibTest, ACappedReopenedIntervalEndsAtTheCap) {
    Gib& gib = gibAbove(0.01f);
    frames(1);
    // The reset value 0.02 lies above this gib's cap of 0.01, so the low check has to run before
    // the cap check.
    gib.bleedInterval = 0.00005f;
    frames(1);
    EXPECT_FLOAT_EQ(gib.bleedInterval, 0.01f);  // 0.02, then capped
}

TEST_F(GibTest, BleedWaitsOnItsOwnClockAndTakesNothingFromAnyone) {
    Human h = buildHuman();
    Gib& gib = gibAbove();
    frames(1);
    // Taken before the routine starts, so it matches the routine's own draw. The interval is 0.05
    // by now, giving a wait of 0.04 to 0.06 seconds.
    Random next = predictor();
    float wait = 0.05f * next.range(0.8f, 1.2f);
    // With zero drops the frame tick won't start the routine, so the test raises the flag and
    // waits for the routine to lower it.
    gib.bleedCoroutine = true;
    gib.startRoutine("Bleed", Arg{});
    double started = engine.time().timeAsDouble();
    while (gib.bleedCoroutine && engine.time().timeAsDouble() - started < 1) frames(1);
    double elapsed = engine.time().timeAsDouble() - started;
    EXPECT_GE(elapsed, wait - 1e-4);
    EXPECT_LE(elapsed, wait + kFrame + 1e-4);
    EXPECT_EQ(decals().size(), 1u);
    EXPECT_FLOAT_EQ(h.c().bloodInLiters, 5);
    EXPECT_FLOAT_EQ(h.c().health, 100);
}

TEST_F(GibTest, GivesItsDropsOneAtATimeThenStops) {
    for (int drops : {0, 1, 3}) {
        SCOPED_TRACE(drops);
        float poolScale = 0.5f;  // the first drop lays the pool, every later one grows it
        // Three drops give 0.5, 0.504667, then 0.509319, since growth is divided by the current
        // scale plus one. Zero or one drop skips the loop.
        for (int grown = 1; grown < drops; ++grown) poolScale += 0.007f / (poolScale + 1);
        Gib& gib = gibAbove(10, drops);
        frames(60);
        EXPECT_EQ(gib.drops, 0);
        EXPECT_FALSE(gib.bleedCoroutine);
        std::vector<GameObject*> pools = decals();
        ASSERT_EQ(pools.size(), drops > 0 ? 1u : 0u);
        if (!pools.empty()) {
            EXPECT_NEAR(pools.front()->transform().localScale().x, poolScale, 1e-6);
            // A pool left here would be grown by the next case's first drop and spoil its expected
            // scale.
            scene().destroy(*pools.front());
        }
        scene().destroy(gib.gameObject());
        frames(1);
    }
}

TEST_F(GibTest, GibOnCollideTurnsIntoItsGibAtTheFirstContact) {
    GameObject& shards = engine.templates().store().createObject("Shards");
    GameObject& vase = scene().createObject("Vase");
    vase.transform().setPosition(Vector3(0.5f, 2, -1));
    vase.transform().setEulerAngles(Vector3(0, 30, 0));
    vase.addComponent<BoxCollider>()->setSize(Vector3(0.3f));
    vase.addComponent<Rigidbody>();
    auto* fragile = vase.addComponent<GibOnCollide>();
    fragile->gib = shards;
    Ref<GameObject> original = vase;
    Vector3 lastPosition;
    Quaternion lastRotation;
    // The pose is saved before each frame, so after the loop it is the last one before contact.
    // The vase is read only while the Ref shows it still exists.
    for (int i = 0; i < 120 && !original.isNull(); ++i) {
        lastPosition = vase.transform().position();
        lastRotation = vase.transform().rotation();
        frames(1);
    }
    ASSERT_TRUE(original.isNull()) << "the vase never touched the floor";
    GameObject* copy = scene().find("Shards");
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(glm::distance(copy->transform().position(), lastPosition), 0.2f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(copy->transform().rotation(), lastRotation)), 1, 1e-3);
}

TEST_F(GibTest, GibOnCollideSpawnsOnceWhenSeveralContactsArriveTogether) {
    GameObject& shards = engine.templates().store().createObject("Shards");
    GameObject& vase = scene().createObject("Vase");
    auto* fragile = vase.addComponent<GibOnCollide>();
    fragile->gib = shards;
    frames(1);
    Collision contact;
    // Both calls come before another frame runs, like two contacts from one physics step.
    fragile->onContactBegan(contact);
    fragile->onContactBegan(contact);
    frames(1);
    int copies = 0;
    for (GameObject* root : scene().roots()) copies += root->name() == "Shards" ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(GibTest, GibOnCollideWithoutAGibIsAMissingReference) {
    GameObject& vase = scene().createObject("Vase");
    auto* fragile = vase.addComponent<GibOnCollide>();
    frames(1);
    EXPECT_THROW(fragile->onContactBegan(Collision{}), MissingReference);
    // A destroy requested before the throw would have taken effect by the end of this frame.
    frames(1);
    EXPECT_NE(scene().find("Vase"), nullptr);  // nothing was destroyed
}

}  // namespace
}  // namespace ragbox::test

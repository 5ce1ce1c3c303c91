// Bleeding of body parts: the frame tick that closes the wound and starts the drops, the
// Bleed routine's wait and drains, and the drop that lays or grows a blood decal.
#include <cmath>

#include "BodyFixture.h"
#include "game/bodies/BloodDrop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

// Puts a floor under the human and gives its pelvis a blood template, so drops really land and can
// be counted. Tests shorten bleedInterval to bring a drop on quickly, and watch bleedCoroutine,
// which is true while one is pending.
class DamageSystemBleedTest : public BodyFixture {
protected:
    void SetUp() override {
        buildFloor();
        // Created in the template store and not in the scene, so decals() finds only the copies
        // that drops have laid.
        decal = &engine.templates().store().createObject("Blood");
        decal->setTag("Decal");
        decal->transform().setLocalScale(Vector3(0.5f, 0.5f, 1));
        // With the scale above, a laid decal is a slab half a metre wide and a centimetre thick.
        // Drops from one metre land within 0.09 m of the centre line, so a second one meets the
        // first decal.
        decal->addComponent<BoxCollider>()->setSize(Vector3(1, 1, 0.01f));
    }
    /// A started human whose pelvis bleeds onto the floor one metre below it.
    Human bleedingHuman() {
        Human h = buildHuman();
        h.pelvisPart->bleedAble = true;
        h.pelvisPart->bloodObjects = {decal};
        frames(1);
        return h;
    }
    std::vector<GameObject*> decals() { return scene().findAllWithTag("Decal"); }
    void removeHuman(Human& h) {
        // Decals do not belong to the human and would outlive it. One left on the floor would let
        // the drops of the next case grow it instead of laying their own.
        for (GameObject* d : decals()) scene().destroy(*d);
        scene().destroy(*h.root);
        frames(1);
    }
    /// Frames until `done` holds, at most `limit`; returns how many ran.
    int framesUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        // Checked before the first frame, so a condition that already holds returns 0 at once.
        // Callers waiting for a drop to end must first make sure that one is pending.
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    GameObject* decal = nullptr;
};

TEST_F(DamageSystemBleedTest, FrameTickClosesTheWoundPerFrameAndStartsOneDrop) {
    struct Case {
        const char* name;
        float interval;
        bool organs, loose, bleedAble;
        float dt;
        float expected;
        bool dropPending;
    } cases[] = {
        {"at rest", 10, false, false, true, kFrame, 10, false},
        {"above rest", 15, false, false, true, kFrame, 10, false},
        {"a wound", 5, false, false, true, kFrame, 5.00005f, true},
        {"a wound, long frame", 5, false, false, true, 0.25f, 5.00005f, true},
        {"an organ wound", 5, true, false, true, kFrame, 5.0001f, true},
        {"a loose part", 5, false, true, true, kFrame, 5.0001f, true},
        {"a part that cannot bleed", 5, false, false, false, kFrame, 5.00005f, false},
        {"a closed wound reopens", 0.0001f, false, false, true, kFrame, 0.00025f, true},
        {"below zero", -3, false, false, true, kFrame, 0.00025f, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = bleedingHuman();
        DamageSystem& part = *h.pelvisPart;
        part.bleedInterval = test.interval;
        part.includesOrgans = test.organs;
        part.disconnected = test.loose;
        part.bleedAble = test.bleedAble;
        // The tick adds 0.00005 to the interval, or 0.0001 for organs or a loose part, whatever
        // the frame time. 15 is cut to the resting 10, where no drop starts, while 0.0001 and -3
        // both end at 0.00025. A part that cannot bleed still closes its wound.
        frames(1, test.dt);
        EXPECT_NEAR(part.bleedInterval, test.expected, 1e-6);
        EXPECT_EQ(part.bleedCoroutine, test.dropPending);
        removeHuman(h);
    }
}

TEST_F(DamageSystemBleedTest, DropWaitGrowsAsTheBloodRunsLowAndDrainsTheCharacter) {
    Human h = bleedingHuman();
    DamageSystem& part = *h.pelvisPart;
    h.c().bloodInLiters = 3.75f;  // 75 %
    // The drop's wait is divided by the measured blood share, so a tick has to turn 3.75 of 5
    // litres into 75 percent before the wound opens.
    frames(1);
    ASSERT_FLOAT_EQ(h.c().bloodInPercent, 75);
    part.bleedInterval = 1;
    // Only the wait's draw is predicted: footsteps of the walk cycle draw clips meanwhile.
    float wait = 1 * predictor().range(0.8f, 1.2f) / 0.75f;
    float health = h.c().health;
    frames(1);
    ASSERT_TRUE(part.bleedCoroutine);
    double started = engine.time().timeAsDouble();
    framesUntil([&] { return !part.bleedCoroutine; }, 400);
    double elapsed = engine.time().timeAsDouble() - started;
    EXPECT_FALSE(part.bleedCoroutine);
    EXPECT_GE(elapsed, wait - 1e-4);
    // The drop may come one frame late. The extra 1e-4 covers the closing of the wound: 0.00005
    // more interval adds at most 0.00005 x 1.2 / 0.75 = 0.00008 seconds.
    EXPECT_LE(elapsed, wait + kFrame + 1e-4);
    // There is a single template to choose from, so the whole number drawn below 1 can only be 0.
    EXPECT_EQ(part.ranNum, 0);
    EXPECT_GE(health - h.c().health, 0.01f - 1e-5f);
    EXPECT_LE(health - h.c().health, 0.1f + 1e-5f);
    EXPECT_GE(3.75f - h.c().bloodInLiters, 0.001f - 1e-6f);
    EXPECT_LE(3.75f - h.c().bloodInLiters, 0.002f + 1e-6f);
    ASSERT_EQ(decals().size(), 1u);
}

TEST_F(DamageSystemBleedTest, ALoosePartDrainsBloodButNotHealth) {
    Human h = bleedingHuman();
    DamageSystem& part = *h.pelvisPart;
    part.disconnected = true;
    part.bleedInterval = 0.01f;
    Random next = predictor();
    next.range(0.8f, 1.2f);
    // The routine's draws come in a fixed order: the wait, the template, then the blood loss. A
    // loose part skips the health loss, so the third draw is already the blood.
    next.range(0, 1);
    float bloodLoss = next.range(0.001f, 0.002f);
    // Waits for the drop to begin. Without this line the next one would find no drop pending and
    // return before any blood was lost.
    framesUntil([&] { return part.bleedCoroutine; }, 2);
    framesUntil([&] { return !part.bleedCoroutine; }, 10);
    EXPECT_FLOAT_EQ(h.c().health, 100);
    EXPECT_NEAR(h.c().bloodInLiters, 5 - bloodLoss, 1e-5);
}

// bloodInPercent reads 0 until the Character's first vitals step (and stays so while its frame
// tick is frozen); a drop then waits as for a full body instead of forever.
TEST_F(DamageSystemBleedTest, DropWaitsAsForAFullBodyBeforeTheBloodIsMeasured) {
    Human h = buildHuman();
    h.pelvisPart->bleedAble = true;
    h.pelvisPart->bloodObjects = {decal};
    engine.time().setTimeScale(0.1f);  // the Character's frame tick does not run
    frames(1);
    ASSERT_FLOAT_EQ(h.c().bloodInPercent, 0);
    // Set after the frozen frame, so the drop starts while the percentage is still 0 and its wait
    // cannot be divided by that value.
    h.pelvisPart->bleedInterval = 0.05f;
    framesUntil([&] { return h.pelvisPart->bleedCoroutine; }, 2);
    // 0.05 s x at most 1.2 of game time is 60 ms, 0.6 s of real time at a tenth.
    int ran = framesUntil([&] { return !h.pelvisPart->bleedCoroutine; }, 60);
    EXPECT_FALSE(h.pelvisPart->bleedCoroutine) << "the drop never came";
    EXPECT_LE(ran, 40);
    EXPECT_LT(h.c().bloodInLiters, 5);
}

TEST_F(DamageSystemBleedTest, OnceBledOutNoPartBleedsAgainEvenAfterHealing) {
    Human h = bleedingHuman();
    DamageSystem& part = *h.pelvisPart;
    // Set before the wound opens, so the routine finds it on its first run and ends without laying
    // a drop or draining blood.
    h.c().bledOut = true;
    part.bleedInterval = 0.01f;
    frames(30);
    EXPECT_TRUE(part.bleedCoroutine);  // held: the routine ended at once
    EXPECT_TRUE(decals().empty());
    h.c().Heal();
    h.c().bledOut = false;  // not even this brings it back: the routine never starts again
    frames(30);
    EXPECT_TRUE(decals().empty());
    EXPECT_FLOAT_EQ(h.c().bloodInLiters, 5);
}

TEST_F(DamageSystemBleedTest, ADropLaysADecalOnTheFloorBelowFacingAlongTheNormal) {
    Human h = bleedingHuman();
    h.pelvisPart->bleedInterval = 0.01f;
    framesUntil([&] { return !decals().empty(); }, 10);
    ASSERT_EQ(decals().size(), 1u);
    Transform& laid = decals().front()->transform();
    Vector3 below = h.pelvis->transform().position();
    // The tilt is at most 5 degrees, so a drop from one metre can land at most tan 5 = 0.087 m to
    // the side.
    float reach = std::tan(glm::radians(5.0f)) * below.y;
    EXPECT_NEAR(laid.position().y, 0, 1e-3);
    EXPECT_LE(std::hypot(laid.position().x - below.x, laid.position().z - below.z), reach + 1e-3);
    EXPECT_NEAR(glm::dot(laid.forward(), axis::up), 1, 1e-4);
    EXPECT_EQ(laid.localScale(), Vector3(0.5f, 0.5f, 1));  // the template's own scale
}

TEST_F(DamageSystemBleedTest, ASecondDropOnAnExistingDecalGrowsItInsteadOfSpawning) {
    Human h = bleedingHuman();
    DamageSystem& part = *h.pelvisPart;
    part.bleedInterval = 0.01f;
    framesUntil([&] { return decals().size() == 1; }, 10);
    ASSERT_EQ(decals().size(), 1u);
    Transform& pool = decals().front()->transform();
    // The flag of the finished drop has to be seen clear by a tick before the next one can start,
    // so the second drop comes at least one frame later.
    frames(1);  // the frame that starts the next drop
    framesUntil([&] { return pool.localScale().x > 0.5f; }, 10);
    EXPECT_EQ(decals().size(), 1u);
    // The growth is 0.007 divided by one plus the current width, here 0.007 / 1.5 = 0.00467 for a
    // pool 0.5 wide.
    float step = 0.007f / 1.5f;
    EXPECT_NEAR(pool.localScale().x, 0.5f + step, 1e-6);
    EXPECT_NEAR(pool.localScale().y, 0.5f + step, 1e-6);
    EXPECT_FLOAT_EQ(pool.localScale().z, 1);
}

TEST_F(DamageSystemBleedTest, GrowthSlowsAsThePoolGrows) {
    // The same formula over a range of sizes: 0.007 / 1, then 0.007 / 2, then 0.007 / 4. The
    // thickness, set to 2, must not change.
    struct Case {
        float x, added;
    } cases[] = {{0, 0.007f}, {1, 0.0035f}, {3, 0.00175f}};
    GameObject& pool = scene().createObject("Pool");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.x);
        pool.transform().setLocalScale(Vector3(test.x, test.x, 2));
        BloodDrop::grow(pool.transform());
        EXPECT_NEAR(pool.transform().localScale().x, test.x + test.added, 1e-7);
        EXPECT_NEAR(pool.transform().localScale().y, test.x + test.added, 1e-7);
        EXPECT_FLOAT_EQ(pool.transform().localScale().z, 2);
    }
}

TEST_F(DamageSystemBleedTest, DropsFallWithinFiveDegreesOfStraightDown) {
    // A fixed seed makes the 500 directions the same on every run, so the lower bound on the
    // spread below cannot fail by chance.
    Random random(3);
    float widest = 0;
    for (int i = 0; i < 500; ++i) {
        Vector3 d = BloodDrop::direction(random);
        EXPECT_NEAR(glm::length(d), 1, 1e-5);
        // Rounding can push the product of two unit vectors just above 1, where acos gives NaN, so
        // it is capped first.
        float degrees = glm::degrees(std::acos(std::min(1.0f, glm::dot(d, -axis::up))));
        widest = std::max(widest, degrees);
    }
    EXPECT_LE(widest, 5.001f);
    EXPECT_GT(widest, 4.5f);  // the tilt really spreads
}

TEST_F(DamageSystemBleedTest, ADropWithNoTemplateToLayIsReported) {
    Human h = bleedingHuman();
    h.pelvisPart->bloodObjects.clear();
    h.pelvisPart->bleedInterval = 0.01f;
    // Five frames are enough for the 0.01 second wait to pass and the drop to reach the point
    // where it needs a template.
    frames(5);
    EXPECT_TRUE(engine.log().containsFragment("DamageSystem on 'Human/Pelvis'"));
    EXPECT_TRUE(engine.log().containsFragment("bloodObjects"));
    EXPECT_TRUE(decals().empty());
}

}  // namespace
}  // namespace ragbox::test

// The timed, button-driven, scattering and picking spawners.
#include "game/library/spawning/RandomActivator.h"
#include "game/library/spawning/RandomlyPlaceObjectsOnSurface.h"
#include "game/library/spawning/SpawnObjects.h"
#include "game/library/spawning/SpawnOnButton.h"
#include "platform/math/Rotation.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

class LibrarySpawnersTest : public SpawningFixture {};

// The delay of 0.5 s is 32 frames, so the first copy falls due between the checks at 31 and 33
// frames. The 128 frames after that add four more, which makes five.
TEST_F(LibrarySpawnersTest, SpawnObjectsDropsAWorldAlignedCopyEveryDelay) {
    auto& spawner = behaviourAt<SpawnObjects>("Spawner", Vector3(1, 2, 3));
    // The spawner is turned so that a copy which took over its rotation would fail the identity
    // check below.
    spawner.transform().setRotation(rotation::fromEuler(Vector3(0, 45, 0)));
    spawner.objectToSpawn = templateObject("Drop");
    spawner.delay = 0.5f;
    frames(31);
    EXPECT_EQ(countOf("Drop"), 0) << "the first copy waits one delay";
    frames(2);
    ASSERT_EQ(countOf("Drop"), 1);
    GameObject& drop = *copiesOf("Drop")[0];
    expectNear(drop.transform().position(), Vector3(1, 2, 3), 1e-5f);
    EXPECT_NEAR(rotation::angle(drop.transform().rotation(), kIdentityRotation), 0, 1e-3f);
    frames(128);  // two seconds more
    EXPECT_EQ(countOf("Drop"), 5);
}

// Unlike the timed spawner, this one passes on its rotation as well as its position, hence the 90
// degree yaw expected on the copy.
TEST_F(LibrarySpawnersTest, SpawnOnButtonCopiesOncePerPressAtItsPose) {
    auto& spawner = behaviourAt<SpawnOnButton>("Spawner", Vector3(0, 1, 0));
    spawner.transform().setRotation(rotation::fromEuler(Vector3(0, 90, 0)));
    spawner.objectToSpawn = templateObject("Ball");
    frames();
    queue->buttonDown("Jump");
    frames();
    EXPECT_EQ(countOf("Ball"), 0) << "another button";
    queue->buttonDown("Fire1");
    frames(5);  // held for five frames: one press
    ASSERT_EQ(countOf("Ball"), 1);
    EXPECT_NEAR(copiesOf("Ball")[0]->transform().eulerAngles().y, 90, 1e-3f);
    // The release gets a frame of its own, so the next press counts as a new one and not as the
    // same hold.
    queue->buttonUp("Fire1");
    frames();
    queue->buttonDown("Fire1");
    frames();
    EXPECT_EQ(countOf("Ball"), 2);
}

class LibraryScatterTest : public SpawningFixture {
protected:
    // The template's yaw of 30 degrees makes a kept rotation distinguishable from a reset one. The
    // placer hangs 5 units up and scatters over a disc of radius 4, so a test has to put a surface
    // below it before it runs a frame.
    RandomlyPlaceObjectsOnSurface& scatter(int count) {
        GameObject& rock = templateObject("Rock");
        rock.transform().setRotation(rotation::fromEuler(Vector3(0, 30, 0)));
        auto& placer = behaviourAt<RandomlyPlaceObjectsOnSurface>("Placer", Vector3(0, 5, 0));
        placer.objectsToSpawn = {Ref<GameObject>(rock)};
        placer.numberOfObjects = count;
        placer.spawnRadius = 4;
        return placer;
    }
};

TEST_F(LibraryScatterTest, CopiesLandOnTheSurfaceBelowTheDisc) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0. It reaches 10 units each way,
    // well past the disc, so all 25 attempts must land.
    wall("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    scatter(25);
    frames();
    std::vector<GameObject*> rocks = copiesOf("Rock");
    ASSERT_EQ(rocks.size(), 25u);
    for (GameObject* rock : rocks) {
        Vector3 p = rock->transform().position();
        EXPECT_NEAR(p.y, 0, 1e-4f);
        // Distance is measured in the ground plane only, and the small excess over 4 allows for
        // rounding.
        EXPECT_LE(glm::length(Vector2(p.x, p.z)), 4.0001f);
        EXPECT_NEAR(rock->transform().eulerAngles().y, 30, 1e-3f) << "the template's rotation";
    }
}

// The ground covers only half of the disc, so about 30 of 60 attempts should land. The bounds of
// 10 and 50 are wide because the points are random, and the upper one shows that misses are not
// tried again until they succeed.
TEST_F(LibraryScatterTest, AttemptsThatFindNoSurfaceAreSkipped) {
    wall("HalfGround", Vector3(5, -0.5f, 0), Vector3(10, 1, 20));  // only x > 0
    scatter(60);
    frames();
    std::vector<GameObject*> rocks = copiesOf("Rock");
    EXPECT_GT(rocks.size(), 10u);
    EXPECT_LT(rocks.size(), 50u);
    for (GameObject* rock : rocks) EXPECT_GE(rock->transform().position().x, 0);
    EXPECT_EQ(log().errorCount(), 0);
}

// Both cases ask for alignment to the surface, and the second adds random orientation, which must
// win. Each case gets its own world, so copies from one cannot be counted in the other.
TEST_F(LibraryScatterTest, OrientationModes) {
    struct Case {
        bool random, toSurface;
    };
    for (const Case c : {Case{false, true}, Case{true, true}}) {
        SpawningWorld world;
        GameObject& ramp = world.scene().createObject("Ramp");
        ramp.transform().setPosition(Vector3(0, -1, 0));
        // The tilt about z leaves the template's forward axis at right angles to the surface
        // normal, so a rock that was never turned cannot pass as aligned.
        ramp.transform().setRotation(rotation::fromEuler(Vector3(0, 0, 20)));
        ramp.addComponent<BoxCollider>()->setSize(Vector3(20, 1, 20));
        GameObject& rock = world.templateObject("Rock");
        auto& placer = world.behaviourAt<RandomlyPlaceObjectsOnSurface>("Placer", Vector3(0, 5, 0));
        placer.objectsToSpawn = {Ref<GameObject>(rock)};
        placer.numberOfObjects = 10;
        placer.spawnRadius = 3;
        placer.randomOrientation = c.random;
        placer.orientToSurface = c.toSurface;
        world.frames();
        std::vector<GameObject*> rocks = world.copiesOf("Rock");
        ASSERT_EQ(rocks.size(), 10u);
        const Vector3 normal = ramp.transform().up();
        // It is the forward axis, not the up axis, that follows the normal. A dot product above
        // 0.9999 means the two are less than one degree apart.
        int alongNormal = 0;
        for (GameObject* r : rocks)
            if (glm::dot(r->transform().forward(), normal) > 0.9999f) ++alongNormal;
        EXPECT_EQ(alongNormal, c.random ? 0 : 10) << "random " << c.random;
    }
}

TEST_F(LibraryScatterTest, AnEmptyTemplateListPlacesNothingAndReportsOnce) {
    // Ground is present, so the empty list is the only thing left to report.
    wall("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    behaviourAt<RandomlyPlaceObjectsOnSurface>("Placer", Vector3(0, 5, 0));
    // Several frames are run to show that the report is not repeated in each of them.
    frames(3);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(logged("no entries in 'objectsToSpawn'"));
}

TEST_F(LibrarySpawnersTest, RandomActivatorActivatesExactlyOneAndDeactivatesNothing) {
    std::vector<GameObject*> lamps;
    auto& activator = behaviourAt<RandomActivator>("Activator");
    for (int i = 0; i < 4; ++i) {
        GameObject& lamp = scene().createObject("Lamp" + std::to_string(i));
        // With the last lamp already on, picking it leaves one lit and picking another leaves two,
        // which is why both counts are accepted below.
        lamp.setActive(i == 3);  // one already on: it stays on
        lamps.push_back(&lamp);
        activator.OBJs.emplace_back(lamp);
    }
    frames();
    int on = 0;
    for (GameObject* lamp : lamps) on += lamp->activeSelf() ? 1 : 0;
    EXPECT_TRUE(lamps[3]->activeSelf());
    EXPECT_GE(on, 1);
    EXPECT_LE(on, 2);
    // The second half starts with every lamp off, so exactly one may be lit in each world. The
    // tally across 30 seeds then shows that no entry is out of reach, including the first and the
    // last.
    int picks[3] = {0, 0, 0};
    for (int seed = 0; seed < 30; ++seed) {
        SpawningWorld world;
        // The seed must be set before the first frame, because that is when the pick is made.
        world.engine.random().setSeed(static_cast<uint64_t>(seed));
        auto& pick = world.behaviourAt<RandomActivator>("Activator");
        for (int i = 0; i < 3; ++i) {
            GameObject& lamp = world.scene().createObject("Lamp" + std::to_string(i));
            lamp.setActive(false);
            pick.OBJs.emplace_back(lamp);
        }
        world.frames();
        int active = 0;
        for (int i = 0; i < 3; ++i) {
            if (pick.OBJs[static_cast<size_t>(i)]->activeSelf()) {
                ++active;
                ++picks[i];
            }
        }
        EXPECT_EQ(active, 1) << "seed " << seed;
    }
    for (int count : picks) EXPECT_GT(count, 0) << "every entry can be picked";
}

// An empty list must end in one report rather than a pick from nothing, and the further frames
// must add no more.
TEST_F(LibrarySpawnersTest, RandomActivatorWithNothingToPickReportsOnce) {
    behaviourAt<RandomActivator>("Activator");
    frames(3);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(logged("no entries in 'OBJs'"));
}

}  // namespace
}  // namespace ragbox::test

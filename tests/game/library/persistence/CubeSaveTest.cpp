// Saved cubes across program runs: two runs on one settings file are two launches of the
// game, a scene reload inside one run is not.
#include <fstream>

#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/settings/SettingsArray.h"
#include "tests/game/library/persistence/PersistenceFixture.h"

namespace ragbox::test {
namespace {

/// Two free-floating saved cubes, "CubeA" at (0, 1, 0) and "CubeB" at (3, 1, 0), no gravity.
constexpr const char* kCubesScene = R"({"name": "cubes", "objects": [
  {"name": "CubeA", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}, {"type": "CubeSave"}]},
  {"name": "CubeB", "position": [3, 1, 0], "components": [
    {"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}, {"type": "CubeSave"}]}
]})";

// Compares the position alone; the rotation is checked separately where it matters. The object's
// name is added to the message because both cubes go through here.
void expectPose(const GameObject& object, const Vector3& position) {
    EXPECT_NEAR(glm::distance(object.transform().position(), position), 0, 1e-4f) << object.name();
}

class LibraryCubeSaveTest : public ::testing::Test {
protected:
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test loads it.
    LibraryCubeSaveTest() { std::ofstream(scenePath) << kCubesScene; }
    // Throws instead of using ASSERT, which needs a function returning void. The exception fails
    // the test before a null pointer is dereferenced.
    static GameObject& cube(ProgramRun& run, const char* name) {
        GameObject* object = run.scene().findByPath(name);
        if (!object) throw std::runtime_error(std::string("no ") + name);
        return *object;
    }
    static Rigidbody& body(ProgramRun& run, const char* name) {
        return *cube(run, name).getComponent<Rigidbody>();
    }

    // Declared first because the two paths below are built from it, and members are initialised in
    // declaration order.
    TempDir dir;
    std::string settingsPath = dir.file("settings.db");
    std::string scenePath = dir.file("cubes.json");
};

TEST_F(LibraryCubeSaveTest, TheNextRunRestoresEachCubeStillMovingAsItWas) {
    Vector3 savedPosition;
    Quaternion savedRotation;
    float savedSpin = 0;
    {
        // The inner scope is the first launch: destroying the run at its end writes the cubes to
        // the settings file, so the second run must not be created before then.
        ProgramRun first(settingsPath);
        first.engine.loadScene(scenePath);
        first.frames(1);
        EXPECT_FALSE(first.settings().hasKey("CubePosition0")) << "first run: nothing saved yet";
        expectPose(cube(first, "CubeA"), Vector3(0, 1, 0));
        body(first, "CubeA").setVelocity(Vector3(1, 0, 0.5f));
        body(first, "CubeA").setAngularVelocity(Vector3(0, 2, 0));
        body(first, "CubeB").setVelocity(Vector3(0, 0, -1));
        // At 1 unit per second half a second moves CubeA about 0.5 in X, so the check for more
        // than 0.4 below proves there is movement to restore.
        first.frames(25);  // half a second of flight
        savedPosition = cube(first, "CubeA").transform().position();
        savedRotation = cube(first, "CubeA").transform().rotation();
        savedSpin = body(first, "CubeA").angularVelocity().y;  // a little under 2: damping
        EXPECT_GT(savedPosition.x, 0.4f);
    }
    ProgramRun second(settingsPath);
    second.engine.loadScene(scenePath);
    second.frames(1);
    // Identities are handed out from 0 again in a new run, in scene order. That is what lets each
    // cube find the keys it wrote last time.
    EXPECT_EQ(cube(second, "CubeA").getComponent<CubeSave>()->cubeID, 0);
    EXPECT_EQ(cube(second, "CubeB").getComponent<CubeSave>()->cubeID, 1);
    const Vector3 restored = cube(second, "CubeA").transform().position();
    // The cube keeps flying after it is restored: a speed of about 1.118 for one frame of 0.02 s
    // puts it some 0.022 past the saved position.
    EXPECT_NEAR(glm::distance(restored, savedPosition),
                glm::length(Vector3(1, 0, 0.5f)) * ProgramRun::kFrame, 1e-3f)
        << "restored at the start step, then one frame of motion";
    // The spin carries on as well: 2 radians per second for 0.02 s is 0.04 radians, about 2.3
    // degrees beyond the saved rotation. The wide tolerance absorbs the damping.
    EXPECT_NEAR(rotation::angle(cube(second, "CubeA").transform().rotation(), savedRotation),
                glm::degrees(2.0f * ProgramRun::kFrame), 0.2f);
    EXPECT_NEAR(body(second, "CubeA").velocity().x, 1, 1e-3f);
    EXPECT_NEAR(body(second, "CubeA").velocity().z, 0.5f, 1e-3f);
    EXPECT_NEAR(body(second, "CubeA").angularVelocity().y, savedSpin, 0.01f);
    EXPECT_NEAR(body(second, "CubeB").velocity().z, -1, 1e-3f);
    EXPECT_LT(cube(second, "CubeB").transform().position().z, -0.45f);
}

TEST_F(LibraryCubeSaveTest, AReloadInTheSameRunGivesNewIdentitiesThatFindNothing) {
    ProgramRun run(settingsPath);
    run.engine.loadScene(scenePath);
    run.frames(1);
    body(run, "CubeA").setVelocity(Vector3(0, 0, 2));
    run.frames(20);
    run.engine.loadScene(scenePath);  // leaving the scene saves identities 0 and 1
    run.frames(1);
    EXPECT_TRUE(run.settings().hasKey("CubePosition0"));
    EXPECT_TRUE(run.settings().hasKey("CubeRigidbodyAngularVelocity1"));
    // The counter goes on from 2 within the same run, so the reloaded cubes look for keys that
    // were never written. They therefore stand at the scene's positions and at rest, although the
    // values for 0 and 1 are in the store.
    EXPECT_EQ(cube(run, "CubeA").getComponent<CubeSave>()->cubeID, 2);
    EXPECT_EQ(cube(run, "CubeB").getComponent<CubeSave>()->cubeID, 3);
    expectPose(cube(run, "CubeA"), Vector3(0, 1, 0));
    EXPECT_NEAR(glm::length(body(run, "CubeA").velocity()), 0, 1e-5f);
    EXPECT_EQ(CubeSave::currentCubeID, 4);
}

TEST_F(LibraryCubeSaveTest, EachOfTheFourValuesIsStoredUnderItsOwnKey) {
    {
        ProgramRun run(settingsPath);
        run.engine.loadScene(scenePath);
        run.frames(1);
        // Changes CubeB, identity 1, with no further frame, so the values read back must come from
        // the save made when the run ends.
        cube(run, "CubeB").transform().setRotation(rotation::fromEuler(Vector3(0, 90, 0)));
        body(run, "CubeB").setVelocity(Vector3(0, 3, 0));
    }
    // This run has its own in-memory settings and serves to supply a log; the file under test is
    // opened separately.
    ProgramRun reader(":memory:");
    auto store = reopen(settingsPath, reader.log());
    ASSERT_NE(store, nullptr);
    // The fallback of -1 cannot be mistaken for the expected x of 3, so a missing key fails the
    // check.
    Vector3 position = SettingsArray::getVector3(*store, "CubePosition1", Vector3(-1));
    EXPECT_NEAR(position.x, 3, 1e-4f);
    Quaternion turned = SettingsArray::getQuaternion(*store, "CubeRotation1");
    EXPECT_NEAR(rotation::angle(turned, rotation::fromEuler(Vector3(0, 90, 0))), 0, 1e-2f);
    EXPECT_NEAR(SettingsArray::getVector3(*store, "CubeRigidbodyVelocity1").y, 3, 1e-3f);
    EXPECT_TRUE(store->hasKey("CubeRigidbodyAngularVelocity1"));
    // Two cubes use identities 0 and 1, so a key ending in 2 would mean that an extra identity was
    // given out.
    EXPECT_FALSE(store->hasKey("CubePosition2"));
}

}  // namespace
}  // namespace ragbox::test

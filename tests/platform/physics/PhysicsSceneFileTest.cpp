/*
 * Loads scene files through the engine and checks that joints, colliders, bodies and the character
 * controller come out with the values written there, that the loaded scene then simulates, and
 * that joints appear in a state dump. Malformed components are fed to the loader as text, to check
 * that the error says where the fault is. The expected numbers mirror the JSON assets, so an asset
 * and its test have to change together.
 */
#include "BuildPaths.h"
#include "PhysicsFixture.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/StateDump.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/WeldJoint.h"

namespace ragbox::test {
namespace {

std::string assetPath(const std::string& name) {
    return std::string(RAGBOX_SOURCE_DIR) + "/tests/platform/physics/assets/" + name;
}

class PhysicsSceneFileTest : public PhysicsTest {
protected:
    // Throws instead of returning null, so a misspelt path fails the test with that path in the
    // message. Children are reached with slashes, as in "Crate/Door".
    GameObject& get(const std::string& path) {
        GameObject* o = engine.scene().findByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
};

TEST_F(PhysicsSceneFileTest, SceneFilesSetEveryPhysicsField) {
    engine.loadScene(assetPath("physics-scene.json"));
    auto& floorBox = *get("Floor").getComponent<BoxCollider>();
    EXPECT_EQ(floorBox.size(), Vector3(20, 1, 20));
    EXPECT_TRUE(floorBox.walkable);
    EXPECT_FLOAT_EQ(floorBox.friction(), 0.9f);

    Rigidbody& crate = *get("Crate").getComponent<Rigidbody>();
    EXPECT_EQ(crate.mass(), 3);
    EXPECT_EQ(crate.drag(), 0.5f);
    EXPECT_EQ(crate.angularDrag(), 0.2f);
    EXPECT_FALSE(crate.useGravity());
    EXPECT_EQ(crate.maxAngularVelocity(), 20);
    // Exact comparison works because no step has run since loading; drag would already have
    // changed the velocity after one.
    EXPECT_EQ(crate.velocity(), Vector3(1, 0, 0));
    EXPECT_EQ(get("Crate").getComponent<BoxCollider>()->center(), Vector3(0, 0.5f, 0));

    HingeJoint& hinge = *get("Crate/Door").getComponent<HingeJoint>();
    // Compares addresses: the reference in the file must resolve to the crate's own body in this
    // scene, not to an equal one.
    EXPECT_EQ(hinge.connectedBody.get(), &crate);
    EXPECT_EQ(hinge.axis(), Vector3(0, 1, 0));
    EXPECT_EQ(hinge.anchor(), Vector3(-0.5f, 0, 0));
    EXPECT_TRUE(hinge.useSpring());
    EXPECT_EQ(hinge.spring(), (JointSpring{40, 4, 30}));
    EXPECT_TRUE(hinge.useLimits());
    EXPECT_EQ(hinge.limits().min, -45);
    EXPECT_EQ(get("Crate/Door").getComponent<CapsuleCollider>()->direction(), 2);

    CharacterJoint& joint = *get("Arm").getComponent<CharacterJoint>();
    EXPECT_EQ(joint.swingAxis(), Vector3(0, 0, 1));
    EXPECT_EQ(joint.lowTwistLimit().limit, -10);
    EXPECT_EQ(joint.highTwistLimit().limit, 15);
    EXPECT_EQ(joint.swing2Limit().limit, 5);
    EXPECT_EQ(joint.breakForce, 500);
    EXPECT_TRUE(get("Arm").getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(get("Arm").getComponent<SphereCollider>()->isTrigger());

    auto& player = *get("Player").getComponent<CharacterController>();
    EXPECT_EQ(player.radius(), 0.4f);
    EXPECT_EQ(player.stepOffset, 0.25f);
    EXPECT_EQ(get("Ground").getComponent<PlaneCollider>()->size(), Vector2(4, 4));
    // Counts vertex indices, so 3 is a single triangle.
    EXPECT_EQ(get("Mesh").getComponent<MeshCollider>()->triangles().size(), 3u);
    // Catches problems that were logged during loading without being thrown.
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(PhysicsSceneFileTest, ALoadedSceneSimulatesItsBodiesAndJoints) {
    engine.loadScene(assetPath("physics-scene.json"));
    steps(10);
    Rigidbody& crate = *get("Crate").getComponent<Rigidbody>();
    EXPECT_GT(crate.transform().position().x, 0.1f) << "moving off at its loaded velocity";
    // Makes 100 steps in all, so the hinge is judged after it has been under load for a while and
    // not just after loading.
    steps(90);
    EXPECT_TRUE(get("Crate/Door").getComponent<HingeJoint>()->holding());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(engine, Vector3(0.2f, 5, 10.2f), -axis::up, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Mesh");
    ASSERT_TRUE(Physics::raycast(engine, Vector3(1.5f, 5, 1.5f), -axis::up, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground")
        << "the plane's surface is at its object";
    // The plane adds no thickness of its own: the ray must stop at the object's height, 0.5.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
}

TEST_F(PhysicsSceneFileTest, BadPhysicsValuesNameTheFileAndPlace) {
    // Each case breaks a different rule: an unknown member, an array that is too short, a wrong
    // scalar type, and a number where an object belongs.
    struct Case {
        const char* component;
        const char* fragment;
    } cases[] = {
        {R"({"type": "HingeJoint", "spring": {"strength": 3}})", "unknown member 'strength'"},
        {R"({"type": "BoxCollider", "size": [1, 2]})", "expected an array of 3 numbers"},
        {R"({"type": "Rigidbody", "mass": "heavy"})", "expected a number"},
        {R"({"type": "CharacterJoint", "lowTwistLimit": 5})", "expected an object"},
    };
    for (const Case& c : cases) {
        // The component becomes the first of the first object, which is why the error must point
        // at /objects/0/components/0.
        std::string text =
            std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}";
        // Stays outside the try because all four texts are well-formed JSON; the error under test
        // has to come from loading, not parsing.
        Json document = SceneLoader::parseText(text, "bad.json");
        // Declared before the try so that the handler can still reach it and abandon it. Each case
        // opens its own.
        Scene::Batch batch(engine.scene());
        try {
            SceneLoader::loadScene(engine.scene(), document, "bad.json", engine.templates());
            // Reached only if nothing was thrown. It records the failure without returning, so the
            // other cases still run.
            ADD_FAILURE() << "loaded " << c.component;
        } catch (const LoadError& e) {
            batch.abandon();
            std::string message = e.what();
            EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find("/objects/0/components/0"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
}

TEST_F(PhysicsSceneFileTest, WeldsAndRopesAreReadFromAndWrittenToTheSceneFormat) {
    engine.loadScene(assetPath("weld-rope-scene.json"));
    Rigidbody& beam = *get("Beam").getComponent<Rigidbody>();
    WeldJoint& weld = *get("Plate").getComponent<WeldJoint>();
    RopeJoint& rope = *get("Weight").getComponent<RopeJoint>();
    EXPECT_EQ(weld.connectedBody.get(), &beam);
    EXPECT_EQ(weld.anchor(), Vector3(0, 0.25f, 0));
    EXPECT_EQ(rope.connectedBody.get(), &beam);
    EXPECT_EQ(rope.connectedAnchor(), Vector3(1, 0, 0));
    EXPECT_EQ(rope.maxDistance(), 2.5f);
    // Gives the plate and the weight time to settle before their positions are measured.
    steps(200);
    EXPECT_NEAR(get("Plate").transform().position().y, 9.5f, 0.02f) << "welded under the beam";
    // The connected anchor (1, 0, 0) on the beam is at (1, 10, 0) in the world. A weight at rest
    // hangs with the rope taut, so its end is the full maxDistance of 2.5 away.
    EXPECT_NEAR(glm::distance(rope.ownEndInWorld(), Vector3(1, 10, 0)), 2.5f, 0.05f);

    const Json dump = StateDump::capture(engine);
    const std::string text = dump.dump();
    // The quotes are part of the search, so only a whole name matches and not a piece of a longer
    // one. Presence is checked here, not the values.
    for (const char* field :
         {"\"WeldJoint\"", "\"RopeJoint\"", "\"connectedAnchor\"", "\"maxDistance\""})
        EXPECT_NE(text.find(field), std::string::npos) << field;
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test

// Taking an object out of the physics world wakes exactly the bodies that one of its contact
// manifolds touches: the bodies a scan of every manifold in the world finds, and no others.
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <set>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/WakingDispatcher.h"

namespace ragbox::test {
namespace {

class WakingDispatcherTest : public PhysicsTest {
protected:
    /// A floor with a thin pad on it; a stack of two boxes and a two-box body on the pad, a box
    /// on the floor beside it, stepped until all sleep.
    void restingScene() {
        floor();
        staticBox("Pad", Vector3(0, 0.005f, 0), Vector3(2, 0.01f, 2));
        dynamicBox("Bottom", Vector3(-0.5f, 0.21f, 0), Vector3(0.4f));
        dynamicBox("Top", Vector3(-0.5f, 0.62f, 0), Vector3(0.4f));
        GameObject& pair = object("Pair", Vector3(0.4f, 0.21f, 0.5f));
        pair.addComponent<Rigidbody>();
        for (float x : {-0.3f, 0.3f}) {
            GameObject& half = engine.scene().createObject("Half", &pair.transform());
            half.transform().setLocalPosition(Vector3(x, 0, 0));
            half.addComponent<BoxCollider>()->setSize(Vector3(0.4f));
        }
        dynamicBox("Beside", Vector3(4, 0.2f, 0), Vector3(0.4f));
        for (int i = 0; i < 600 && !awake().empty(); ++i) steps();
    }
    GameObject& named(const std::string& name) { return *engine.scene().find(name); }
    /// The object a Bullet object stands for: a body's, or a collider's without a body.
    static const std::string& nameOf(const btCollisionObject& object) {
        if (btRigidBody::upcast(&object))
            return static_cast<Rigidbody*>(object.getUserPointer())->gameObject().name();
        return static_cast<Collider*>(object.getUserPointer())->gameObject().name();
    }
    std::set<std::string> awake() {
        std::set<std::string> names;
        for (Rigidbody* body : world.bodies()) {
            if (!body->isSleeping()) names.insert(body->gameObject().name());
        }
        return names;
    }
    /// The bodies sharing a contact manifold with `removed`, found by a scan of every manifold.
    std::set<std::string> touching(const std::string& removed) {
        std::set<std::string> names;
        WakingDispatcher& dispatcher = world.bullet().dispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            if (nameOf(*a) != removed && nameOf(*b) != removed) continue;
            const btCollisionObject* other = nameOf(*a) == removed ? b : a;
            if (!other->isStaticOrKinematicObject()) names.insert(nameOf(*other));
        }
        return names;
    }
};

TEST_F(WakingDispatcherTest, RemovingAnObjectWakesWhatItsManifoldsTouchAndNothingElse) {
    // A static collider leaving and a body leaving, with sleepers on it, beside it and on top.
    for (const char* removed : {"Pad", "Floor", "Bottom", "Beside"}) {
        SCOPED_TRACE(removed);
        engine.scene().clear();
        restingScene();
        ASSERT_TRUE(awake().empty()) << "the scene must come to rest first";
        std::set<std::string> expected = touching(removed);
        if (std::string(removed) == "Pad") {
            EXPECT_EQ(expected, (std::set<std::string>{"Bottom", "Pair"}))
                << "the pad carries the stack's bottom box and the two-box body";
        }
        // Destroyed at the end of the frame, after its physics step.
        engine.scene().destroy(named(removed));
        steps();
        EXPECT_EQ(awake(), expected);
    }
}

}  // namespace
}  // namespace ragbox::test

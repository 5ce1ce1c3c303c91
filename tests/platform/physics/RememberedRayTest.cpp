// A remembered ray answers as a fresh cast answers, whatever happens to what it hit.
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RememberedRay.h"

namespace ragbox::test {
namespace {

class RememberedRayTest : public PhysicsTest {
protected:
    static constexpr float kReach = 10;
    // Lying on the floor's top face, as a ragdolled human's object is.
    const Vector3 kOrigin{0.3f, 0, -0.2f};
};

// Each case rebuilds the scene, lets the ray remember a hit on the floor, applies one change, then
// compares the remembered answer with a fresh cast, once before and once after a physics step.
TEST_F(RememberedRayTest, AnswersAsAFreshCastAfterEveryKindOfChange) {
    struct Case {
        const char* change;
        std::function<void(GameObject& ground, GameObject& box, Vector3& origin)> apply;
        bool hitAfter;  // what a fresh cast answers once the change is in the world
    };
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&, Vector3&) {}, true},
        {"the floor moved away",
         [](GameObject& g, GameObject&, Vector3&) {
             g.transform().setPosition(Vector3(50, -0.5f, 0));
         },
         false},
        {"the floor shrunk away from under the ray",
         [](GameObject& g, GameObject&, Vector3&) {
             // Scaled to a tenth, the floor no longer reaches x 0.3, where the ray starts; the y
             // scale stays 1, so its thickness is unchanged.
             g.transform().setLocalScale(Vector3(0.1f, 1, 0.1f));
         },
         false},
        {"the floor on the layer rays ignore",
         [](GameObject& g, GameObject&, Vector3&) { g.setLayer(kIgnoreRaycastLayer); }, false},
        {"the floor destroyed",
         [this](GameObject& g, GameObject&, Vector3&) { engine.scene().destroy(g); }, false},
        {"the floor's collider disabled",
         [](GameObject& g, GameObject&, Vector3&) {
             g.getComponent<Collider>()->setEnabled(false);
         },
         false},
        {"the floor made a trigger",
         [](GameObject& g, GameObject&, Vector3&) {
             g.getComponent<Collider>()->setIsTrigger(true);
         },
         false},
        {"the ray moved off the floor", [](GameObject&, GameObject&, Vector3& o) { o.x = 30; },
         false},
        {"the ray starting over the box, which then leaves",
         [](GameObject&, GameObject& b, Vector3& o) {
             // The expected miss needs the floor to end short of x -3: from y 1.5, a reach of 10
             // would otherwise get down to it.
             o = Vector3(-3, 1.5f, 0);
             b.transform().setPosition(Vector3(-20, 0.5f, 0));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        engine.scene().clear();
        GameObject& ground = floor(4);
        GameObject& box = dynamicBox("Box", Vector3(-3, 0.5f, 0));
        // Kinematic, the box neither falls nor is pushed, so it is still under the cast at x -3.
        body(box).setIsKinematic(true);
        steps();
        RememberedRay ray;
        Vector3 origin = kOrigin;
        auto fresh = [&] { return Physics::raycast(engine, origin, -axis::up, kReach); };
        ASSERT_TRUE(ray.hitsAnything(engine, origin, -axis::up, kReach));
        Vector3 overBox(-3, 1.5f, 0);
        // A temporary ray makes this check so that `ray` keeps remembering the floor.
        ASSERT_TRUE(RememberedRay().hitsAnything(engine, overBox, -axis::up, kReach));
        c.apply(ground, box, origin);
        // Before the physics step takes the change in, and after.
        EXPECT_EQ(ray.hitsAnything(engine, origin, -axis::up, kReach), fresh()) << "before";
        steps();
        // Checked against the table first: a change that never reached the world stops the test
        // here, instead of passing because both casts give the same wrong answer.
        ASSERT_EQ(fresh(), c.hitAfter);
        EXPECT_EQ(ray.hitsAnything(engine, origin, -axis::up, kReach), c.hitAfter) << "after";
    }
}

}  // namespace
}  // namespace ragbox::test

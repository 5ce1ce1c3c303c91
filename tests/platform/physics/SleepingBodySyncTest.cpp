// A body at rest is not looked at again until its transform's world may have moved. These
// cases change a resting body in every way that reaches Bullet and check that Bullet follows
// exactly as for a body that is looked at every step.
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace ragbox::test {
namespace {

class SleepingBodySyncTest : public PhysicsTest {
protected:
    /// A box resting on the floor under a plain holder, with a second body stacked on it as
    /// its child: the shapes a skipped body meets in play (loose props, ragdoll parts).
    struct Stack {
        GameObject* holder;
        GameObject* base;
        GameObject* top;
    };
    Stack stack(float x) {
        GameObject& holder = object("Holder", Vector3(x, 0, 0));
        GameObject& base = engine.scene().createObject("Base", &holder.transform());
        base.transform().setLocalPosition(Vector3(0, 0.5f, 0));
        base.addComponent<Rigidbody>();
        base.addComponent<BoxCollider>()->setSize(Vector3(1));
        GameObject& top = engine.scene().createObject("Top", &base.transform());
        top.transform().setLocalPosition(Vector3(0, 1, 0));
        top.addComponent<Rigidbody>();
        top.addComponent<BoxCollider>()->setSize(Vector3(1));
        return {&holder, &base, &top};
    }
    void settle(const Stack& s) {
        for (int i = 0; i < 600 && !(body(*s.base).isSleeping() && body(*s.top).isSleeping()); ++i)
            steps();
        // A few steps more, so the verdict "unchanged" is kept for both bodies.
        steps(3);
        ASSERT_TRUE(body(*s.base).isSleeping());
        ASSERT_TRUE(body(*s.top).isSleeping());
    }
    /// Bullet has the body where its transform says.
    static void expectMirrored(GameObject& o, const std::string& what) {
        Rigidbody& rb = body(o);
        Vector3 inBullet = rb.position(), inScene = o.transform().position();
        EXPECT_LT(glm::length(inBullet - inScene), 1e-4f)
            << what << ", " << o.name() << ": Bullet (" << inBullet.x << ", " << inBullet.y << ", "
            << inBullet.z << ") vs transform (" << inScene.x << ", " << inScene.y << ", "
            << inScene.z << ")";
    }
};

TEST_F(SleepingBodySyncTest, ARestingBodyFollowsEveryKindOfChange) {
    floor(200);
    struct Case {
        const char* what;
        std::function<void(Stack&)> change;
        // Where the base's transform is expected to have gone, checked after `after` steps.
        std::function<bool(const Stack&)> moved;
        int after = 1;
    };
    auto x = [](const GameObject* o) { return o->transform().position().x; };
    auto y = [](const GameObject* o) { return o->transform().position().y; };
    const Case cases[] = {
        {"teleported by a transform write",
         [](Stack& s) { s.base->transform().setPosition(Vector3(0, 4, 3)); },
         [&](const Stack& s) { return y(s.base) > 3.5f && y(s.top) > 4.5f; }},
        {"plain parent moved", [](Stack& s) { s.holder->transform().translate(Vector3(2, 0, 0)); },
         [&](const Stack& s) { return x(s.base) > 1.9f; }},
        {"parent body moved under a resting child",
         [](Stack& s) { s.base->transform().translate(Vector3(0, 0, 2)); },
         [&](const Stack& s) { return s.top->transform().position().z > 1.9f; }},
        {"re-parented to a moved holder",
         [this](Stack& s) {
             GameObject& other = object("Other", Vector3(0, 0, -6));
             s.base->transform().setParent(&other.transform(), false);
         },
         [&](const Stack& s) { return s.base->transform().position().z < -5.9f; }},
        {"holder rescaled", [](Stack& s) { s.holder->transform().setLocalScale(Vector3(2)); },
         [&](const Stack& s) { return y(s.top) > 2.5f; }},
        {"made kinematic and moved",
         [](Stack& s) {
             body(*s.base).setIsKinematic(true);
             s.base->transform().setPosition(s.base->transform().position() + Vector3(0, 1, 0));
         },
         [&](const Stack& s) { return y(s.base) > 1.4f; }},
        {"made kinematic, lifted and simulated again at once",
         [](Stack& s) {
             body(*s.base).setIsKinematic(true);
             s.base->transform().setPosition(s.base->transform().position() + Vector3(0, 1, 0));
             body(*s.base).setIsKinematic(false);
         },
         [&](const Stack& s) { return y(s.base) < 0.6f; }, 60},
        {"woken by a contact",
         [this](Stack& s) {
             GameObject& ball =
                 dynamicSphere("Ball", s.base->transform().position() + Vector3(-1.5f, 0, 0), 0.4f);
             body(ball).setMass(20);
             body(ball).setVelocity(Vector3(12, 0, 0));
         },
         [&](const Stack& s) { return x(s.base) > 0.2f; }, 15},
        {"moved to a layer the floor does not collide with",
         [this](Stack& s) {
             world.setLayersCollide(0, 5, false);
             s.base->setLayer(5);
         },
         [&](const Stack& s) { return y(s.base) < -0.5f; }, 30},
        {"collider grown",
         [](Stack& s) { s.base->getComponent<BoxCollider>()->setSize(Vector3(1, 3, 1)); },
         [&](const Stack& s) { return y(s.base) > 1.2f; }, 60},
        {"collider centre moved",
         [](Stack& s) { s.base->getComponent<BoxCollider>()->setCenter(Vector3(0, 0.5f, 0)); },
         [&](const Stack& s) { return y(s.base) < 0.3f; }, 60},
    };
    for (const Case& c : cases) {
        Stack s = stack(0);
        settle(s);
        c.change(s);
        steps(c.after);
        expectMirrored(*s.base, c.what);
        expectMirrored(*s.top, c.what);
        EXPECT_TRUE(c.moved(s)) << c.what << ": base at (" << x(s.base) << ", " << y(s.base) << ")";
        std::vector<GameObject*> roots = engine.scene().roots();
        for (GameObject* o : roots)
            if (o->name() != "Floor") engine.scene().destroy(*o);
        steps();
    }
}

}  // namespace
}  // namespace ragbox::test

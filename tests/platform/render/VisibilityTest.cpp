/*
 * Covers which renderers count as seen by a camera and the world boxes that decision rests on.
 * Visibility is worked out during a frame, so the tests change the scene, call frame() and only
 * then read isVisible() or the counts of a probe placed on the same object. The last test sets a
 * cache of world boxes against freshly computed ones through a long run of random edits, then
 * checks that visibility agrees with the camera's frustum.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "RenderFixture.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Decal.h"
#include "platform/render/WorldBoundsCache.h"

namespace ragbox::test {
namespace {

// Counts the visibility calls its object receives.
class VisibilityProbe : public Component {
public:
    int becameVisible = 0;
    int becameInvisible = 0;
    void onBecameVisible() override { ++becameVisible; }
    void onBecameInvisible() override { ++becameInvisible; }
};

// Registers the probe type in the constructor, before any test body adds one to an object.
class RenderVisibility : public RenderFixture {
protected:
    RenderVisibility() { registerType<VisibilityProbe, Component>("VisibilityProbe"); }

    VisibilityProbe& probe(Renderer& renderer) {
        return *renderer.gameObject().addComponent<VisibilityProbe>();
    }
};

TEST_F(RenderVisibility, RendererEnteringAndLeavingTheViewIsToldOnceEach) {
    makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 10});
    VisibilityProbe& seen = probe(cube);
    // The cube counts as unseen until a frame has run, so this first one already brings a visible
    // call.
    frame();
    EXPECT_TRUE(cube.isVisible());
    EXPECT_EQ(seen.becameVisible, 1);
    frame();
    EXPECT_EQ(seen.becameVisible, 1) << "staying in view is no new event";
    // Behind the camera, which sits at the origin without rotation and looks along +z.
    cube.transform().setPosition({0, 0, -10});
    frame();
    EXPECT_FALSE(cube.isVisible());
    EXPECT_EQ(seen.becameInvisible, 1);
    cube.transform().setPosition({0, 0, 10});
    frame();
    EXPECT_EQ(seen.becameVisible, 2);
}

TEST_F(RenderVisibility, BoxesAtTheEdgeOfTheViewCountAsSeen) {
    Camera& camera = makeCamera({0, 0, 0});
    // A 90 degree field of view makes the half height equal to the depth, since tan 45 is 1. The
    // half width at depth 10 is then 17.78 for a 1280 x 720 picture.
    camera.setFieldOfView(90);
    // At depth 10 the view reaches 10 * 16/9 sideways: a cube a little past that still has
    // corners inside; one moved clear of the slanted side plane has none.
    MeshRenderer& edge = makeCube({10 * 1280.0f / 720.0f + 0.4f, 0, 10});
    // Its near side in x is at 19.28, while even at the cube's back face, depth 10.5, the view
    // ends at 18.67. The edge cube starts at 17.68 and so reaches inside there.
    MeshRenderer& outside = makeCube({10 * 1280.0f / 720.0f + 2.0f, 0, 10});
    // The centre is 1 past the far plane and the cube reaches only 0.5 towards the camera, so all
    // of it lies beyond.
    MeshRenderer& beyondFar = makeCube({0, 0, camera.farClipPlane() + 1});
    frame();
    EXPECT_TRUE(edge.isVisible());
    EXPECT_FALSE(outside.isVisible());
    EXPECT_FALSE(beyondFar.isVisible());
}

TEST_F(RenderVisibility, DisablingASeenRendererReportsInvisibleAtTheNextVisibilityStep) {
    makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 5});
    VisibilityProbe& seen = probe(cube);
    frame();
    cube.setEnabled(false);
    EXPECT_EQ(seen.becameInvisible, 0) << "nothing is called from inside the disable step";
    frame();
    EXPECT_EQ(seen.becameInvisible, 1);
    EXPECT_FALSE(cube.isVisible());
    // A further frame shows that the disabled renderer is not reported again.
    frame();
    EXPECT_EQ(seen.becameInvisible, 1);
}

TEST_F(RenderVisibility, CullingMaskAndDisabledCamerasDoNotSee) {
    Camera& camera = makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 5});
    cube.gameObject().setLayer(8);
    // Clears bit 8 alone, so layer 8 is hidden from this camera and the other layers stay visible
    // to it.
    camera.cullingMask = LayerMask{~(1 << 8)};
    frame();
    EXPECT_FALSE(cube.isVisible());
    camera.cullingMask = LayerMask{};
    frame();
    EXPECT_TRUE(cube.isVisible());
    // This is the only camera in the scene, so nothing is left that could see the cube.
    camera.setEnabled(false);
    frame();
    EXPECT_FALSE(cube.isVisible()) << "a renderer no enabled camera sees is invisible";
}

TEST_F(RenderVisibility, DestroyingTheSeenObjectInItsCallbackIsSafe) {
    makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 5});
    struct DestroyOnInvisible : VisibilityProbe {
        // Removes its own object while the visibility step is still calling out, which that step
        // must survive without touching the renderer afterwards.
        void onBecameInvisible() override {
            VisibilityProbe::onBecameInvisible();
            scene().destroy(gameObject());
        }
    };
    registerType<DestroyOnInvisible, VisibilityProbe>("DestroyOnInvisibleProbe");
    cube.gameObject().addComponent<DestroyOnInvisible>();
    frame();
    cube.transform().setPosition({0, 0, -5});
    frame();
    // Asks the scene and the module instead of `cube`, because the object it refers to has been
    // destroyed.
    EXPECT_EQ(engine.scene().find("Cube"), nullptr);
    EXPECT_TRUE(module->renderers().empty());
}

TEST_F(RenderVisibility, WorldBoundsFollowScaleAndRotation) {
    MeshRenderer& cube = makeCube({1, 2, 3});
    cube.transform().setLocalScale({2, 4, 6});
    Bounds box = cube.bounds();
    expectNear(box.center, {1, 2, 3}, 1e-5f);
    // The unit cube reaches 0.5 from its centre, so scale {2, 4, 6} gives extents {1, 2, 3}.
    expectNear(box.extents, {1, 2, 3}, 1e-5f);
    cube.transform().setRotation(rotation::fromEuler({0, 90, 0}));
    // A quarter turn about y swaps the x and z extents. The tolerance is wider because the
    // rotation adds rounding.
    expectNear(cube.bounds().extents, {3, 2, 1}, 1e-4f);
    GameObject& decal = engine.scene().createObject("Decal");
    decal.transform().setPosition({0, 1, 0});
    decal.transform().setRotation(rotation::lookRotation(axis::up));
    auto* mark = decal.addComponent<Decal>();
    // A decal facing up lies flat: wide in x and z, thin in y.
    EXPECT_NEAR(mark->bounds().extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(mark->bounds().extents.z, 0.5f, 1e-4f);
    EXPECT_LT(mark->bounds().extents.y, 0.02f);
}

// Compares bytes because == would call 0.0 and -0.0 equal. A kept box has to be the very same
// result, not merely a close one.
bool sameBits(const Bounds& a, const Bounds& b) {
    return std::memcmp(&a.center, &b.center, sizeof(Vector3)) == 0 &&
           std::memcmp(&a.extents, &b.extents, sizeof(Vector3)) == 0;
}

// Random edits of a forest of renderers, with a few kept boxes read after each (so some are
// kept and some stale when the next edit comes): a kept box must be the box worked out from
// scratch, through local writes above and at the renderer, scale, re-parenting, a mesh swapped
// or edited in place, and a body the physics moves. The visibility step's answers follow them.
TEST_F(RenderVisibility, KeptWorldBoundsEqualTheBoundsWorkedOutAfterAnyEdit) {
    PhysicsWorld::install(engine);
    Camera& camera = makeCamera({0, 0, -12});
    std::vector<Renderer*> renderers;
    WorldBoundsCache cache;
    // A renderer's slot in the cache is its index in `renderers`, so the cache is told the size
    // before the push.
    auto keep = [&](Renderer& r) {
        cache.added(renderers.size(), r);
        renderers.push_back(&r);
    };
    GameObject& floor = engine.scene().createObject("Floor");
    floor.transform().setPosition({0, -8, 0});
    floor.addComponent<BoxCollider>()->setSize({40, 1, 40});
    for (int i = 0; i < 10; ++i) {
        MeshRenderer& cube = makeCube({float(i) - 5, 0, 0}, "Cube");
        // Makes chains of three, each cube under the one before it: 0-1-2, 3-4-5, 6-7-8, with 9
        // alone. An edit at a root must then reach boxes two levels down.
        if (i % 3 != 0) cube.transform().setParent(&renderers.back()->transform());
        keep(cube);
    }
    MeshRenderer& falling = makeCube({0, 4, 0}, "Falling");
    falling.gameObject().addComponent<Rigidbody>();
    falling.gameObject().addComponent<BoxCollider>();
    keep(falling);
    GameObject& mark = engine.scene().createObject("Mark", &renderers[1]->transform());
    keep(*mark.addComponent<Decal>());
    // A copy, so that scaling its vertices later does not alter the primitive cube mesh the other
    // renderers use.
    auto edited =
        std::make_shared<Mesh>(*renderers[2]->gameObject().getComponent<MeshRenderer>()->mesh);
    std::shared_ptr<Mesh> sphere =
        engine.services().get<RenderAssets>().primitive(PrimitiveType::Sphere);

    // A failed ASSERT leaves only this lambda: the remaining slots are skipped, but the test goes
    // on. The trace names the edit and the object.
    auto expectKeptBoundsFresh = [&](int edit) {
        for (size_t slot = 0; slot < renderers.size(); ++slot) {
            SCOPED_TRACE("edit " + std::to_string(edit) + ", " +
                         renderers[slot]->gameObject().path());
            ASSERT_TRUE(sameBits(cache.bounds(slot, *renderers[slot]), renderers[slot]->bounds()));
        }
    };
    // The fixed seed repeats the same run, so a reported edit number can be reached again.
    std::mt19937 random(11);
    auto any = [&] { return &renderers[random() % renderers.size()]->transform(); };
    auto value = [&] { return std::uniform_real_distribution<float>(-3, 3)(random); };
    auto vector = [&] { return Vector3(value(), value(), value()); };
    for (int edit = 0; edit < 300; ++edit) {
        Transform& t = *any();
        auto* mesh = t.gameObject().getComponent<MeshRenderer>();
        switch (random() % 8) {
            case 0:
                t.setLocalPosition(vector());
                break;
            case 1:
                // Values from -3 to 3 times 60 give angles from -180 to 180 degrees.
                t.setLocalRotation(rotation::fromEuler(vector() * 60.0f));
                break;
            case 2:
                // Keeps each factor between 0.2 and 3.2, so no box collapses to zero size or is
                // mirrored.
                t.setLocalScale(glm::abs(vector()) + Vector3(0.2f));
                break;
            case 3:
                // The pick may be the object itself or one below it, so impossible parents are
                // asked for too.
                t.setParent(any(), random() % 2 == 0);
                break;
            case 4:
                t.setParent(nullptr);
                break;
            case 5:
                // The decal's object has no MeshRenderer, so this edit does nothing there.
                if (mesh) mesh->mesh = random() % 2 ? sphere : edited;
                break;
            case 6:
                // Edited in place with only the bounds refreshed: no new mesh, no version.
                for (Vector3& v : edited->vertices) v *= 1.25f;
                // Growth adds up over the run: ten such edits make the mesh about 9 times as
                // large.
                edited->recalculateBounds();
                break;
            default:
                frame();  // the physics moves the falling cube; the visibility step runs
        }
        for (int read = 0; read < 3; ++read) {
            size_t slot = random() % renderers.size();
            (void)cache.bounds(slot, *renderers[slot]);
        }
        // Checking reads every slot and so refreshes it. Doing that after each edit would leave no
        // stale box to live through several edits.
        if (edit % 5 == 0) expectKeptBoundsFresh(edit);
    }
    // Puts the body back at the root, so that no parent moved by the edits affects its fall.
    falling.transform().setParent(nullptr);
    falling.transform().setPosition({0, 5, 0});
    // Twenty frames of 1/60 s are a third of a second. From rest at 9.81 m/s² that is a drop of
    // about 0.55, just enough to pass below 4.5.
    for (int step = 0; step < 20; ++step) {
        frame();
        expectKeptBoundsFresh(1000 + step);
    }
    EXPECT_LT(falling.transform().position().y, 4.5f) << "the physics moved the cube";
    // Nothing has moved since the last frame, so isVisible() must match a test made now.
    Frustum view = camera.frustum();
    for (Renderer* r : renderers) EXPECT_EQ(r->isVisible(), view.intersects(r->bounds()));
}

}  // namespace
}  // namespace ragbox::test

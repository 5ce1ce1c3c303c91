/*
 * Checks which renderers count as seen and when their objects are told. Visibility is worked out
 * during frame(), so the tests change the scene, run a frame and then read isVisible() or the
 * probe's counters. The probe is a component placed on the renderer's own object, where it counts
 * the calls it receives. Cameras made without a rotation look along +Z, so a cube at positive z is
 * in front. The last test needs no frame, as it reads bounds straight from the transform.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Decal.h"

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

class RenderVisibility : public RenderFixture {
protected:
    // Registers the probe type before the test body runs, so that probe() can add it to objects in
    // this engine.
    RenderVisibility() { registerType<VisibilityProbe, Component>("VisibilityProbe"); }

    VisibilityProbe& probe(Renderer& renderer) {
        return *renderer.gameObject().addComponent<VisibilityProbe>();
    }
};

TEST_F(RenderVisibility, RendererEnteringAndLeavingTheViewIsToldOnceEach) {
    makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 10});
    VisibilityProbe& seen = probe(cube);
    frame();
    EXPECT_TRUE(cube.isVisible());
    EXPECT_EQ(seen.becameVisible, 1);
    frame();
    EXPECT_EQ(seen.becameVisible, 1) << "staying in view is no new event";
    // Same distance but behind the camera, so only the view decides and not the range.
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
    // With 90 degrees the view's half height equals the depth, which makes its half width the
    // depth times 1280 / 720.
    camera.setFieldOfView(90);
    // At depth 10 the view reaches 10 * 16/9 sideways: a cube a little past that still has
    // corners inside; one moved clear of the slanted side plane has none.
    MeshRenderer& edge = makeCube({10 * 1280.0f / 720.0f + 0.4f, 0, 10});
    // The cube's nearest side is at x = 17.78 + 2 - 0.5 = 19.28, while at its far face, depth
    // 10.5, the view reaches only 18.67.
    MeshRenderer& outside = makeCube({10 * 1280.0f / 720.0f + 2.0f, 0, 10});
    // The cube's half size is 0.5, so its nearest face still lies 0.5 past the far plane.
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
    // The disable step only changes state; the next frame makes the call, once, and the frame
    // after that must not repeat it.
    EXPECT_EQ(seen.becameInvisible, 0) << "nothing is called from inside the disable step";
    frame();
    EXPECT_EQ(seen.becameInvisible, 1);
    EXPECT_FALSE(cube.isVisible());
    frame();
    EXPECT_EQ(seen.becameInvisible, 1);
}

TEST_F(RenderVisibility, CullingMaskAndDisabledCamerasDoNotSee) {
    Camera& camera = makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 5});
    cube.gameObject().setLayer(8);
    // Sets every bit except bit 8, the cube's layer. The default mask put back below includes that
    // layer again.
    camera.cullingMask = LayerMask{~(1 << 8)};
    frame();
    EXPECT_FALSE(cube.isVisible());
    camera.cullingMask = LayerMask{};
    frame();
    EXPECT_TRUE(cube.isVisible());
    camera.setEnabled(false);
    frame();
    EXPECT_FALSE(cube.isVisible()) << "a renderer no enabled camera sees is invisible";
}

TEST_F(RenderVisibility, DestroyingTheSeenObjectInItsCallbackIsSafe) {
    makeCamera({0, 0, 0});
    MeshRenderer& cube = makeCube({0, 0, 5});
    // Destroys its own object while the visibility calls are being made, so the code making them
    // must cope with a renderer that goes away midway.
    struct DestroyOnInvisible : VisibilityProbe {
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
    EXPECT_EQ(engine.scene().find("Cube"), nullptr);
    // The object's removal must also take its renderer off the module's list, or the module would
    // keep a pointer to a destroyed component.
    EXPECT_TRUE(module->renderers().empty());
}

TEST_F(RenderVisibility, WorldBoundsFollowScaleAndRotation) {
    MeshRenderer& cube = makeCube({1, 2, 3});
    cube.transform().setLocalScale({2, 4, 6});
    Bounds box = cube.bounds();
    expectNear(box.center, {1, 2, 3}, 1e-5f);
    // Extents are half sizes: a unit cube scaled by (2, 4, 6) gives (1, 2, 3), which only happens
    // to equal the position.
    expectNear(box.extents, {1, 2, 3}, 1e-5f);
    cube.transform().setRotation(rotation::fromEuler({0, 90, 0}));
    // A quarter turn about Y swaps the x and z extents and leaves y as it was.
    expectNear(cube.bounds().extents, {3, 2, 1}, 1e-4f);
    GameObject& decal = engine.scene().createObject("Decal");
    decal.transform().setPosition({0, 1, 0});
    // Turns the decal's forward axis to +Y, so its thin direction becomes the world's y.
    decal.transform().setRotation(rotation::lookRotation(axis::up));
    auto* mark = decal.addComponent<Decal>();
    // A decal facing up lies flat: wide in x and z, thin in y.
    EXPECT_NEAR(mark->bounds().extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(mark->bounds().extents.z, 0.5f, 1e-4f);
    EXPECT_LT(mark->bounds().extents.y, 0.02f);
}

}  // namespace
}  // namespace ragbox::test

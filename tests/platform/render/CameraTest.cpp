/*
 * Checks how a camera converts between world and screen points, how a custom projection replaces
 * the computed one, and how the main camera and the drawing order are chosen. The suites are
 * aliases of one fixture, so they share its engine, makeCamera() and frame(), and the expected
 * numbers take the screen to be 1280 by 720 until a test resizes it. Screen points count x and y
 * from the bottom left, and their z is the signed distance along the view axis in world units.
 * Many cases convert a point to the screen and back, so an error in either direction shows up.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/LoadError.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/RenderTypes.h"

namespace ragbox::test {
namespace {

using CameraConversion = RenderFixture;

// A camera position and its rotation as Euler angles in degrees.
struct CameraPose {
    Vector3 position;
    Vector3 euler;
};

// Poses chosen so that every axis of rotation and a translation off the origin take part.
const CameraPose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 2, -7}, {0, 90, 0}},
    {{-1, 5, 4}, {35, -120, 0}},
    {{10, -3, 2}, {-60, 200, 15}},
};

TEST_F(CameraConversion, PointOnTheViewAxisLandsAtTheScreenCentreAndComesBack) {
    for (const CameraPose& pose : kPoses) {
        Camera& camera = makeCamera(pose.position, pose.euler);
        for (float depth : {0.5f, 3.0f, 40.0f, 900.0f}) {
            SCOPED_TRACE("depth " + std::to_string(depth));
            Vector3 world = pose.position + camera.transform().forward() * depth;
            Vector3 screen = camera.worldToScreenPoint(world);
            EXPECT_NEAR(screen.x, 640.0f, 1e-2f);
            EXPECT_NEAR(screen.y, 360.0f, 1e-2f);
            // The tolerance grows with depth because float error does: 0.009 at depth 900, but
            // 0.000005 at depth 0.5.
            EXPECT_NEAR(screen.z, depth, depth * 1e-5f);
            expectNear(camera.screenToWorldPoint({640, 360, depth}), world, depth * 1e-4f);
        }
        // Each pose gets a camera of its own; the frame lets the destruction finish before the
        // next one is made.
        engine.scene().destroy(camera.gameObject());
        frame();
    }
}

TEST_F(CameraConversion, ScreenToWorldInvertsWorldToScreenOffTheAxis) {
    Camera& camera = makeCamera({2, 1, -5}, {10, 30, 0});
    const Vector3 points[] = {{0, 0, 0}, {4, 3, 2}, {-3, 1, 6}, {2.5f, -1, -1}};
    for (const Vector3& p : points) {
        Vector3 screen = camera.worldToScreenPoint(p);
        // A point behind the camera has negative z, so this stops on a badly chosen table entry
        // before the round trip is judged.
        ASSERT_GT(screen.z, 0) << "the table's points must lie in front of the camera";
        expectNear(camera.screenToWorldPoint(screen), p, 1e-3f);
    }
}

TEST_F(CameraConversion, ScreenCornersFollowTheFieldOfViewAndAspect) {
    Camera& camera = makeCamera({0, 0, 0});
    camera.setFieldOfView(90);
    // At depth d a 90 degree view spans d above and below the axis, and aspect times d across.
    Vector3 topRight = camera.screenToWorldPoint({1280, 720, 2});
    // With d = 2 and an aspect of 1280 / 720 = 1.778, the corner lies at x 3.556 and y 2.
    expectNear(topRight, {2 * 1280.0f / 720.0f, 2, 2}, 1e-3f);
    Vector3 bottomLeft = camera.screenToWorldPoint({0, 0, 2});
    expectNear(bottomLeft, {-2 * 1280.0f / 720.0f, -2, 2}, 1e-3f);
}

TEST_F(CameraConversion, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Camera& camera = makeCamera({1, 2, 3}, {20, 45, 0});
    Ray centre = camera.screenPointToRay({640, 360, 0});
    expectNear(centre.direction, camera.transform().forward(), 1e-4f);
    expectNear(centre.origin,
               Vector3(1, 2, 3) + camera.transform().forward() * camera.nearClipPlane(), 1e-4f);
    Ray corner = camera.screenPointToRay({100, 600, 0});
    Vector3 farPoint = camera.screenToWorldPoint({100, 600, 50});
    // The dot product is the distance along the ray at which it passes closest to the far point,
    // given a direction of unit length. getPoint() at that distance must then land on the point
    // itself; any gap left is how far the ray misses it.
    float along = glm::dot(farPoint - corner.origin, corner.direction);
    expectNear(corner.getPoint(along), farPoint, 1e-3f);
}

TEST_F(CameraConversion, PointsBehindTheCameraReportNegativeDepth) {
    Camera& camera = makeCamera({0, 0, 0});
    EXPECT_LT(camera.worldToScreenPoint({0, 0, -5}).z, 0);
    EXPECT_NEAR(camera.worldToScreenPoint({0, 0, -5}).z, -5, 1e-4f);
}

TEST_F(CameraConversion, ViewFollowsTheScreenSizeUntilAnAspectIsSet) {
    Camera& camera = makeCamera({0, 0, 0});
    engine.screen().setSize(800, 800);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    EXPECT_EQ(camera.pixelWidth(), 800);
    EXPECT_NEAR(camera.worldToScreenPoint({0, 0, 3}).x, 400, 1e-3f);
    camera.setAspect(2);
    // The new size alone would give 1000 / 250 = 4, but the aspect set by hand stays at 2 until
    // resetAspect() hands control back to the screen.
    engine.screen().setSize(1000, 250);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.resetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 4.0f);
}

using CameraProjection = RenderFixture;

// While a custom matrix is set, the lens setters must leave it exactly as given yet still store
// their values, because resetProjectionMatrix() rebuilds the projection from them.
TEST_F(CameraProjection, CustomProjectionSurvivesFieldOfViewAndAspectChanges) {
    Camera& camera = makeCamera({0, 0, 0});
    Matrix4 custom = camera.projectionMatrix();
    // Matrices are indexed column first, so [2][0] is the third column's first row.
    custom[2][0] = 0.3f;  // row 0, column 2: the oblique shift sideways
    custom[2][1] = -0.2f;
    camera.setProjectionMatrix(custom);
    camera.setFieldOfView(20);
    camera.setAspect(3);
    camera.setNearClipPlane(1);
    EXPECT_TRUE(camera.hasCustomProjection());
    EXPECT_EQ(camera.projectionMatrix(), custom);
    camera.resetProjectionMatrix();
    EXPECT_FALSE(camera.hasCustomProjection());
    Matrix4 rebuilt = camera.projectionMatrix();
    // The rebuilt matrix reflects the field of view set while the custom one was in force.
    EXPECT_NEAR(rebuilt[1][1], 1.0f / std::tan(glm::radians(10.0f)), 1e-4f);
    // A 20 degree view gives 1 / tan(10 degrees) = 5.671 for the vertical scale; the aspect of 3
    // set earlier makes the horizontal one 1.890.
    EXPECT_NEAR(rebuilt[0][0], rebuilt[1][1] / 3.0f, 1e-4f);
}

TEST_F(CameraProjection, ObliqueShiftMovesTheViewWithoutTurningTheCamera) {
    Camera& camera = makeCamera({0, 0, 0});
    Matrix4 m = camera.projectionMatrix();
    m[2][0] = 0.5f;
    camera.setProjectionMatrix(m);
    // Camera space z of a point ahead is negative, so clip x gains 0.5 * z = -0.5 * w and the
    // point moves left by a quarter of the screen width.
    Vector3 screen = camera.worldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(screen.x, 640 - 0.25f * 1280, 1e-2f);
    EXPECT_NEAR(screen.y, 360, 1e-2f);
    // The way back must undo the custom matrix too, or the point would return shifted sideways.
    expectNear(camera.screenToWorldPoint(screen), {0, 0, 10}, 1e-3f);
}

TEST_F(CameraProjection, OrthographicViewKeepsSizeWithDepth) {
    Camera& camera = makeCamera({0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 2;
    // The orthographic size is half the view's height, so y 2 sits on the top edge, 720, at depth
    // 1 and at depth 50 alike. A perspective view would draw the farther point closer to the
    // centre.
    EXPECT_NEAR(camera.worldToScreenPoint({0, 2, 1}).y, 720, 1e-2f);
    EXPECT_NEAR(camera.worldToScreenPoint({0, 2, 50}).y, 720, 1e-2f);
    expectNear(camera.screenToWorldPoint({640, 720, 7}), {0, 2, 7}, 1e-3f);
}

using CameraMain = RenderFixture;

TEST_F(CameraMain, MainIsTheEnabledCameraTaggedMainCamera) {
    // Made before the others but without the tag, so a lookup that took the first camera
    // regardless of tag would fail.
    Camera& other = makeCamera({0, 0, 0}, {}, "Untagged");
    EXPECT_EQ(Camera::main(engine), nullptr);
    Camera& first = makeCamera({1, 0, 0});
    Camera& second = makeCamera({2, 0, 0});
    // Of two tagged cameras the one made first wins; the next steps rule them out in turn, one by
    // its component and one by its object.
    EXPECT_EQ(Camera::main(engine), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    other.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), &other);
}

TEST_F(CameraMain, CamerasDrawInDepthOrderAndNoneIsCurrentOutsideRendering) {
    // The camera with the higher depth is made first, so creation order alone cannot give the
    // expected result.
    Camera& late = makeCamera({0, 0, 0});
    late.depth = 5;
    Camera& early = makeCamera({0, 0, 0}, {}, "Untagged");
    early.depth = -1;
    std::vector<Camera*> order = Camera::allCameras(engine);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &early);
    EXPECT_EQ(order[1], &late);
    frame();
    EXPECT_EQ(Camera::current(engine), nullptr);
}

TEST_F(CameraMain, SceneFilesSetTheCamerasFieldsByTheirNames) {
    TempAssets assets;
    assets.write("scenes/eye.json", R"({"objects": [{"name": "Eye", "tag": "MainCamera",
        "components": [{"type": "Camera", "fieldOfView": 75, "nearClipPlane": 0.1,
                        "clearFlags": "depth", "depth": 2}]}]})");
    engine.loadScene(assets.path("scenes/eye.json"));
    Camera* camera = Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 75);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera->depth, 2);
    // The value "skybox" is not an accepted clear flag, so the load must throw, and the message
    // has to name both the file and the field.
    assets.write("scenes/bad.json", R"({"objects": [{"name": "Eye",
        "components": [{"type": "Camera", "clearFlags": "skybox"}]}]})");
    try {
        engine.loadScene(assets.path("scenes/bad.json"));
        FAIL() << "an unknown clear flag must not load";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("clearFlags"), std::string::npos) << e.what();
    }
    // Comparing the pointer shows that the old camera itself is still in place, not an equal one
    // built anew.
    EXPECT_EQ(Camera::main(engine), camera) << "the scene in force stays after a failed load";
}

}  // namespace
}  // namespace ragbox::test

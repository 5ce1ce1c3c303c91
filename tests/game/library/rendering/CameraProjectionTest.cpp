// Oblique frusta, fixed and copied aspect ratios, and whole-pixel scaling of a low-resolution
// display.
#include "RenderingFixture.h"
#include "game/library/rendering/PixelPerfectScale.h"
#include "game/library/rendering/SetAspectRatio.h"
#include "game/library/rendering/SetAspectRatioBasedOnCamera.h"
#include "game/library/rendering/SetObliqueFrustrum.h"

namespace ragbox::test {
namespace {

// Checks components that shear a camera's projection, fix or copy its aspect ratio, or scale a
// display to whole pixels. Each test sets the component's fields, steps frames and reads back the
// matrix, the aspect or the local scale. Fields set before the first frames() call are what the
// start step sees; those changed afterwards show whether a component keeps following its settings
// or acts once. The parameterised fixtures run the same steps over a table of cases.
class CameraProjectionTest : public RenderingFixture {};

TEST_F(CameraProjectionTest, ObliquenessShearsOnlyRowsZeroAndOneOfColumnTwo) {
    Camera& camera = mainCamera();
    // Copied before the component exists, as the reference for the entries that must stay as they
    // were.
    const Matrix4 before = camera.projectionMatrix();
    auto* oblique = camera.gameObject().addComponent<SetObliqueFrustrum>();
    oblique->horizontalOblique = 0.25f;
    oblique->verticalOblique = -0.5f;
    frames();
    const Matrix4 after = camera.projectionMatrix();
    EXPECT_TRUE(camera.hasCustomProjection());
    // The matrix is indexed by column first, so these are rows 0 and 1 of column 2. Exact
    // comparison works because the values are stored as given, not computed.
    EXPECT_EQ(after[2][0], 0.25f);
    EXPECT_EQ(after[2][1], -0.5f);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (column == 2 && row < 2) continue;
            EXPECT_EQ(after[column][row], before[column][row])
                << "row " << row << ", column " << column;
        }
    }
    // A point straight ahead now lands off the centre of the screen, the camera unturned: the
    // shear adds h x z_camera / -z_camera = -h to its x in clip space (and -v to y).
    const Vector3 ahead = camera.worldToViewportPoint(Vector3(0, 0, 10));
    // Clip space runs from -1 to 1 and the viewport from 0 to 1, so a shift is halved: x becomes
    // 0.375 and y becomes 0.75.
    EXPECT_NEAR(ahead.x, 0.5f - 0.25f / 2, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f + 0.5f / 2, 1e-4f);
}

TEST_F(CameraProjectionTest, LaterChangesReachTheCameraOnlyWhenSetEveryFrame) {
    for (bool everyFrame : {false, true}) {
        // Each pass gets its own camera, so the custom projection set in the first cannot affect
        // the second.
        Camera& camera = *object(everyFrame ? "Every" : "Once").addComponent<Camera>();
        auto* oblique = camera.gameObject().addComponent<SetObliqueFrustrum>();
        oblique->horizontalOblique = 0.1f;
        oblique->setEveryFrame = everyFrame;
        frames();
        oblique->horizontalOblique = 0.3f;
        frames();
        EXPECT_EQ(camera.projectionMatrix()[2][0], everyFrame ? 0.3f : 0.1f) << everyFrame;
        // The call scenes and other code make applies at once, whatever the flag.
        oblique->SetObliqueness(-0.2f, 0.4f);
        EXPECT_EQ(camera.projectionMatrix()[2][0], -0.2f);
        EXPECT_EQ(camera.projectionMatrix()[2][1], 0.4f);
    }
}

// One run of the aspect test. The expected ratio equals the later one only if updates are in real
// time and the later ratio is not 0; otherwise the camera keeps the starting ratio.
struct AspectCase {
    bool realtimeUpdate;
    float atStart;
    float later;
    float expectedAfterChange;
};

class SetAspectRatioTest : public RenderingFixture,
                           public ::testing::WithParamInterface<AspectCase> {};

TEST_P(SetAspectRatioTest, AppliesAtStartAndFollowsChangesOnlyInRealTime) {
    const AspectCase c = GetParam();
    Camera& camera = mainCamera();
    auto* fixed = camera.gameObject().addComponent<SetAspectRatio>();
    fixed->aspectRatio = c.atStart;
    fixed->realtimeUpdate = c.realtimeUpdate;
    frames();
    EXPECT_EQ(fixed->camera.get(), &camera);
    EXPECT_FLOAT_EQ(camera.aspect(), c.atStart);
    fixed->aspectRatio = c.later;
    frames(2);
    EXPECT_FLOAT_EQ(camera.aspect(), c.expectedAfterChange);
}

INSTANTIATE_TEST_SUITE_P(Updates, SetAspectRatioTest,
                         ::testing::Values(AspectCase{false, 1, 2.35f, 1},  // set once at start
                                           AspectCase{true, 1, 2.35f, 2.35f},
                                           AspectCase{true, 4.0f / 3, 0, 4.0f / 3}));  // 0: kept

TEST_F(CameraProjectionTest, CopiesTheTargetAspectOnceAtStart) {
    Camera& main = mainCamera();
    // Set before the first frame, so the copy made at start picks up 2 and not the camera's
    // default.
    main.setAspect(2);
    Camera& inset = *object("Inset").addComponent<Camera>();
    inset.gameObject().addComponent<SetAspectRatioBasedOnCamera>()->target = Ref<Camera>(&main);
    frames();
    EXPECT_FLOAT_EQ(inset.aspect(), 2);
    main.setAspect(0.5f);
    frames();
    EXPECT_FLOAT_EQ(inset.aspect(), 2);
}

TEST_F(CameraProjectionTest, CopyingFromNoCameraLogsTheMissingTarget) {
    Camera& inset = *object("Inset").addComponent<Camera>();
    inset.gameObject().addComponent<SetAspectRatioBasedOnCamera>();
    // Read before any frame runs, so it is the aspect the camera has without the component's help.
    const float screenAspect = inset.aspect();
    frames();
    EXPECT_FLOAT_EQ(inset.aspect(), screenAspect);
    EXPECT_TRUE(log().containsFragment("missing reference 'target'"));
}

// A screen height, a virtual height and the local scale they should give. The scale corrects the
// display so that one virtual pixel covers a whole number of screen pixels.
struct PixelCase {
    int screenRows;
    int virtualRows;
    bool uncropped;
    float factor;
};

class PixelPerfectScaleTest : public RenderingFixture,
                              public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelPerfectScaleTest, ScalesToWholeScreenPixelsPerVirtualPixel) {
    const PixelCase c = GetParam();
    // Only the height varies between cases; it has to be set before the component's first tick.
    engine.screen().setSize(1920, c.screenRows);
    auto* scale = object("Display").addComponent<PixelPerfectScale>();
    scale->screenVerticalPixels = c.virtualRows;
    scale->preferUncropped = c.uncropped;
    frames();
    expectNear(scale->transform().localScale(), Vector3(c.factor), 1e-5f);
    EXPECT_EQ(scale->screenPixelsY, float(c.screenRows));
    // Despite its name, currentCropped has to match preferUncropped once the scale has been
    // applied.
    EXPECT_EQ(scale->currentCropped, c.uncropped);
}

// The factor is the rounded pixel ratio divided by the exact one, rounded down when uncropped is
// preferred and up otherwise. For 1080 rows over 256 the ratio is 4.21875, giving 4 or 5 on top.
// For 200 rows it is 0.78125, which rounds down to 0 or up to 1, and 1 / 0.78125 = 1.28.
INSTANTIATE_TEST_SUITE_P(Screens, PixelPerfectScaleTest,
                         ::testing::Values(PixelCase{1080, 256, true, 4 / 4.21875f},   // about 0.95
                                           PixelCase{1080, 256, false, 5 / 4.21875f},  // about 1.19
                                           PixelCase{1024, 256, true, 1},              // exact fit
                                           PixelCase{1024, 256, false, 1},
                                           PixelCase{200, 256, true, 0},  // too short
                                           PixelCase{200, 256, false, 1.28f}));

TEST_F(PixelPerfectScaleTest, RecomputesOnlyWhenTheHeightOrThePreferenceChanges) {
    engine.screen().setSize(1920, 1080);
    auto* scale = object("Display").addComponent<PixelPerfectScale>();
    frames();
    Transform& t = scale->transform();
    t.setLocalScale(Vector3(7));  // a mark that survives as long as nothing is recomputed
    frames();
    EXPECT_EQ(t.localScale(), Vector3(7));
    scale->screenVerticalPixels = 540;  // not watched: still nothing
    frames();
    EXPECT_EQ(t.localScale(), Vector3(7));
    scale->preferUncropped = false;
    frames();
    // The recompute also takes in the 540 rows set earlier: 1080 / 540 is exactly 2, so rounding
    // changes nothing and the scale is 1.
    EXPECT_NEAR(t.localScale().x, 1, 1e-6f);
    engine.screen().setSize(1920, 800);
    frames();
    // 800 / 540 is about 1.48 and rounds up to 2 while cropping is allowed, so the scale is about
    // 1.35.
    EXPECT_NEAR(t.localScale().x, 2 / (800 / 540.0f), 1e-5f);
}

TEST_F(PixelPerfectScaleTest, NoVirtualRowsLeavesTheScaleAlone) {
    auto* scale = object("Display").addComponent<PixelPerfectScale>();
    // The row count divides the screen height, so zero must leave the scale untouched.
    scale->screenVerticalPixels = 0;
    frames();
    EXPECT_EQ(scale->transform().localScale(), Vector3(1));
    // A change of rows is not watched by itself. This applies only if the skipped tick did not
    // record the height and preference as already handled.
    scale->screenVerticalPixels = 360;  // once fixed, the next tick applies
    frames();
    EXPECT_NEAR(scale->transform().localScale().x, 1, 1e-6f);  // 720 / 360 is whole
}

}  // namespace
}  // namespace ragbox::test

/*
 * Draws small scenes with the real GL renderer and judges the pixels read back, the frame's
 * statistics or the saved file. Tests usually compare two frames that differ by one change, or two
 * places in one frame, with margins wide enough not to depend on exact shading. Each draw() runs
 * an engine frame first, so whatever a test changes between two calls shows in the second image.
 * Images are stored top row first while camera screen points count y from the bottom, so a
 * projected point must be flipped before it is sampled. The fixed pixel rectangles assume an
 * output of 1280 by 720.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <set>

#include "GlFixture.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureRecipes.h"

namespace ragbox::test {
namespace {

// Each call makes a new material, so a cut-off or gloss set on one object's material does not
// reach another's.
std::shared_ptr<Material> colored(const Color& c, RenderMode mode = RenderMode::Opaque) {
    auto m = std::make_shared<Material>("test");
    m->setColor(c);
    m->renderMode = mode;
    return m;
}

class RenderGl : public GlFixture {
protected:
    /// The main camera at `position` turned by `euler`, clearing to black.
    Camera& makeCameraOnBlack(const Vector3& position, const Vector3& euler = Vector3(0)) {
        Camera& camera = makeCamera(position, euler);
        // A black background adds no light of its own, so brightness measured in the image comes
        // from what was drawn.
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        return camera;
    }
    /// Loads the render-test scene seen straight down from above and returns the floor point
    /// in the red cube's shadow.
    Vector3 lookDownOnTheRenderTest() {
        engine.loadScene("render-test");
        Camera* camera = Camera::main(engine);
        camera->transform().setPosition({0, 12, 0});
        // A quarter turn about x points the camera's forward axis straight down.
        camera->transform().setRotation(rotation::fromEuler({90, 0, 0}));
        // The sun shines along its forward axis; the shadow falls on the far side of the cube.
        Vector3 along = engine.scene().find("Sun")->transform().forward();
        // Follows the sunlight from height 0.9 above the origin down to the floor at y 0. If
        // along.y were -0.6, the step would be 0.9 / 0.6 = 1.5 long and end at 0.9 - 0.6 * 1.5 =
        // 0. The sun must point downwards, or the division gives a point that is not on the
        // floor's shadow side.
        return Vector3(0, 0.9f, 0) + along * (0.9f / -along.y);
    }
    /// The mean colour of the square `half` pixels around where the main camera sees `world`.
    Rgb meanAround(const std::vector<uint8_t>& image, const Vector3& world, int half = 3) {
        Vector3 p = Camera::main(engine)->worldToScreenPoint(world);
        // Flips y to count from the top: on a screen 720 high, a point at y 500 is read from row
        // 220. The point has to lie at least `half` pixels inside the image, because neither
        // mean() nor pixel() checks bounds.
        int x = int(p.x), y = engine.screen().height() - int(p.y);
        // The upper bounds are exclusive, so the default `half` of 3 averages 6 by 6 pixels.
        return mean(image, x - half, y - half, x + half, y + half);
    }
    MeshRenderer& makeBall(const Vector3& position) {
        MeshRenderer& ball = makeCube(position, "Ball");
        // Only the mesh is swapped; the ball keeps the rest of what makeCube() set up.
        ball.mesh = engine.services().get<RenderAssets>().primitive(PrimitiveType::Sphere);
        return ball;
    }
};

TEST_F(RenderGl, TheRenderTestSceneShowsSkyCubeAndFloorWhereTheyBelong) {
    engine.loadScene("render-test");
    std::vector<uint8_t> image = draw();
    Rgb sky = mean(image, 100, 10, 1180, 120);
    Rgb cube = mean(image, 620, 370, 660, 420);
    Rgb floor = mean(image, 80, 640, 400, 710);
    EXPECT_GT(sky.b, 0.55f);
    EXPECT_GT(sky.b, sky.r + 0.25f);
    EXPECT_GT(cube.r, 0.5f);
    EXPECT_LT(cube.g, 0.2f);
    EXPECT_LT(cube.b, 0.2f);
    // Nearly equal channels mean a grey floor, and the two limits on red below keep it from being
    // black or burnt out.
    EXPECT_NEAR(floor.r, floor.g, 0.06f);
    EXPECT_NEAR(floor.g, floor.b, 0.08f);
    EXPECT_GT(floor.r, 0.25f);
    EXPECT_LT(floor.r, 0.9f);
}

TEST_F(RenderGl, TheSunCastsTheCubesShadowOntoTheFloorAtEveryLevelWithShadows) {
    Vector3 inShadow = lookDownOnTheRenderTest();
    GameObject* cube = engine.scene().find("Red Cube");
    std::set<int> lookupsSeen;
    for (int level = 0; level < int(QualitySettings::levels().size()); ++level) {
        const QualityLevel& q = QualitySettings::levels()[size_t(level)];
        // Without a shadow map the cube makes no difference to the floor, so there would be
        // nothing to compare.
        if (q.shadowResolution == 0) continue;
        SCOPED_TRACE(q.name);
        lookupsSeen.insert(q.shadowLookups);
        engine.services().get<QualitySettings>().setLevel(level);
        cube->setActive(true);
        // The same spot is drawn with and without the cube at each level, so differences in
        // quality between levels cancel out and only the shadow is measured.
        Rgb shaded = meanAround(draw(), inShadow);
        cube->setActive(false);
        Rgb open = meanAround(draw(), inShadow);
        EXPECT_LT(shaded.r, open.r * 0.8f)
            << "the floor behind the cube is darker with the cube there";
    }
    // Guards the loop's coverage: if the quality levels changed so that one of the two filters was
    // no longer used, the test would fail here instead of quietly checking less.
    EXPECT_EQ(lookupsSeen, (std::set<int>{1, 4})) << "both shadow filters are drawn";
}

TEST_F(RenderGl, APointLightBrightensWhatItReachesAndNothingBeyond) {
    makeCameraOnBlack({0, 0, -4});
    makeCube({-1.2f, 0, 0}).transform().setLocalScale(Vector3(1.5f));
    makeCube({1.2f, 0, 0}).transform().setLocalScale(Vector3(1.5f));
    std::vector<uint8_t> unlit = draw();
    GameObject& bulb = engine.scene().createObject("Bulb");
    bulb.transform().setPosition({-1.2f, 0, -1.5f});
    Light& light = *bulb.addComponent<Light>();
    light.type = LightType::Point;
    light.color = {1, 0.5f, 0.2f, 1};
    light.intensity = 2;
    // The bulb is 0.75 from the front of the near cube. The middle of the far cube's front is 2.4
    // across and 0.75 deep from it, about 2.51 away and so beyond 2.2. The far cube's inner edge
    // is closer than that, which is why only a small patch at its centre is sampled.
    light.range = 2.2f;
    std::vector<uint8_t> lit = draw();
    Vector3 near(-1.2f, 0, -0.75f), far(1.2f, 0, -0.75f);
    auto at = [&](const std::vector<uint8_t>& image, const Vector3& p) {
        return meanAround(image, p, 4);
    };
    EXPECT_GT(at(lit, near).r, at(unlit, near).r + 0.15f);
    EXPECT_GT(at(lit, near).r, at(lit, near).b + 0.1f) << "in the light's colour";
    EXPECT_NEAR(at(lit, far).r, at(unlit, far).r, 0.02f) << "out of range";
}

TEST_F(RenderGl, CutoffHidesTexelsWhoseAlphaIsBelowIt) {
    makeCameraOnBlack({0, 0, -3});
    MeshRenderer& overlay = makeCube({0, 0, 0});
    overlay.setSharedMaterial(colored({1, 1, 1, 1}, RenderMode::Cutout));
    // Every texel has alpha 128 / 255 = 0.502, below the first cut-off of 0.9 and above the second
    // of 0.2, so the cut-off alone decides whether the cube is drawn.
    overlay.sharedMaterial()->setMainTexture(
        std::make_shared<Texture2D>(4, 4, Color32{255, 255, 255, 128}));
    overlay.sharedMaterial()->setFloat("_Cutoff", 0.9f);
    std::vector<uint8_t> hidden = draw();
    overlay.sharedMaterial()->setFloat("_Cutoff", 0.2f);
    std::vector<uint8_t> shown = draw();
    Rgb behind = mean(hidden, 630, 350, 650, 370);
    Rgb front = mean(shown, 630, 350, 650, 370);
    EXPECT_GT(front.r, 0.7f) << "a white face is drawn when alpha passes the cut-off";
    EXPECT_LT(behind.r, 0.05f) << "and the black background shows through when it does not";
}

TEST_F(RenderGl, ASurfaceCutOutEntirelyNeitherShowsNorCastsAShadow) {
    Vector3 inShadow = lookDownOnTheRenderTest();
    GameObject& cube = *engine.scene().find("Red Cube");
    cube.getComponent<MeshRenderer>()->material()->setFloat("_Cutoff", 1.0f);  // a hidden wound
    std::vector<uint8_t> cutOut = draw();
    // An inactive cube can neither show nor cast a shadow, so this frame is the reference the
    // cut-out one must match.
    cube.setActive(false);
    std::vector<uint8_t> bare = draw();
    for (Vector3 ground : {inShadow, Vector3(0, 0, 0)}) {
        Rgb seen = meanAround(cutOut, ground);
        Rgb without = meanAround(bare, ground);
        EXPECT_NEAR(seen.r, without.r, 0.02f) << "shadow side, then the cube's own place";
    }
}

TEST_F(RenderGl, AGlossySurfaceShowsTheSunsHighlightAndAMatteOneDoesNot) {
    makeCameraOnBlack({0, 0, 0});
    MeshRenderer& ball = makeBall({0, 0, 3});
    ball.transform().setLocalScale(Vector3(2));
    // A dim colour leaves room below the maximum sum of 3, so the highlight can still raise the
    // brightest pixel.
    ball.setSharedMaterial(colored({0.3f, 0.3f, 0.6f, 1}));
    auto brightest = [&](const std::vector<uint8_t>& image) {
        float best = 0;
        // Looks at every second pixel in both directions, a quarter of the image, so a highlight
        // one pixel wide could be missed.
        for (int y = 0; y < engine.screen().height(); y += 2) {
            for (int x = 0; x < engine.screen().width(); x += 2) {
                Rgb p = pixel(image, x, y);
                best = std::max(best, p.r + p.g + p.b);
            }
        }
        return best;
    };
    float matte = brightest(draw());
    // Gloss is all that changes between the two frames, so the gain in brightness is the
    // highlight.
    ball.sharedMaterial()->setFloat(Material::kGlossiness, 0.8f);
    float glossy = brightest(draw());
    EXPECT_GT(glossy, matte + 0.3f);
}

TEST_F(RenderGl, RoundShapesSmallInViewAreDrawnWithTheirCoarseStandIn) {
    makeCameraOnBlack({0, 0, 0});
    MeshRenderer& ball = makeBall({0, 0, 4});
    // The limits are taken from the meshes themselves, so the table still holds if the sphere is
    // built with other triangle counts.
    const int64_t full = int64_t(ball.mesh->triangleCount());
    const int64_t coarse = int64_t(ball.mesh->coarse->triangleCount());
    // Triangles sent: at least `atLeast`, and at most `atMost` where that is above 0.
    struct Case {
        float distance, scale;
        int64_t atLeast, atMost;
    };
    // Size over distance is 0.25, 0.0125, 0.125 and 0.5 in turn, and only the ball at 0.0125 has
    // to fall back to the coarse mesh. Its limit is twice the coarse count because the ball may be
    // sent once for the view and once for the shadow map.
    const Case cases[] = {
        {4, 1, full, 0},         // near: the full shape in view
        {80, 1, 0, 2 * coarse},  // far and small: the stand-in
        {80, 10, full, 0},       // far but large: still the full shape
        {8, 4, 2 * full, 0},     // large in the shadow map too: full shape there as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m away, " << c.scale << " across");
        ball.transform().setPosition({0, 0, c.distance});
        ball.transform().setLocalScale(Vector3(c.scale));
        std::vector<uint8_t> image = draw();
        Rgb centre = pixel(image, engine.screen().width() / 2, engine.screen().height() / 2);
        // Without this, a ball that was not drawn at all would pass the far case, whose lower
        // limit is 0.
        EXPECT_GT(centre.r + centre.g + centre.b, 0.3f) << "the ball is drawn";
        // The count covers the whole frame, so the ball has to be the only mesh in the scene.
        int64_t triangles = renderer->stats().triangles;
        EXPECT_GE(triangles, c.atLeast);
        if (c.atMost > 0) {
            EXPECT_LE(triangles, c.atMost);
        }
    }
}

TEST_F(RenderGl, DecalsLieOnTheSurfaceAndParticlesBlendOverIt) {
    makeCameraOnBlack({0, 5, 0}, {90, 0, 0});
    MeshRenderer& floor = makeCube({0, -0.5f, 0});
    // Scaled to a height of 1 and centred at y -0.5, the cube has its top face at y 0, the very
    // plane the decal lies in.
    floor.transform().setLocalScale({20, 1, 20});
    floor.setSharedMaterial(colored({0.8f, 0.8f, 0.8f, 1}));
    GameObject& mark = engine.scene().createObject("Blood");
    mark.transform().setRotation(rotation::lookRotation(axis::up));
    mark.transform().setLocalScale({2, 2, 1});
    auto* decal = mark.addComponent<Decal>();
    auto blood = colored({0.5f, 0, 0, 1}, RenderMode::Transparent);
    decal->setSharedMaterial(blood);
    std::vector<uint8_t> image = draw();
    Rgb onDecal = mean(image, 630, 350, 650, 370);
    Rgb beside = mean(image, 60, 350, 80, 370);
    // The decal is opaque and has no green, so the floor's green must almost vanish under it.
    EXPECT_LT(onDecal.g, beside.g * 0.3f) << "the decal covers the floor at its centre";
    EXPECT_GT(onDecal.r, onDecal.g + 0.15f);
    GameObject& flashObject = engine.scene().createObject("Flash");
    flashObject.transform().setPosition({0, 1, 0});
    auto* flash = flashObject.addComponent<ParticleSystem>();
    flash->setSharedMaterial(colored({0, 1, 0, 1}, RenderMode::Additive));
    // Its own emission is stopped so that the single particle emitted below is the only one. With
    // no speed and a lifetime of 5 it is still in place when the frame is drawn, and these start
    // values must be set before emit() uses them.
    flash->stop(true);
    flash->startSpeed = 0;
    flash->startSize = 3;
    flash->startLifetime = 5;
    flash->emit(1);
    std::vector<uint8_t> withFlash = draw();
    Rgb lit = mean(withFlash, 630, 350, 650, 370);
    EXPECT_GT(lit.g, onDecal.g + 0.3f) << "an additive particle brightens what is behind it";
    EXPECT_NEAR(lit.r, onDecal.r, 0.08f) << "and adds only its own colour";
}

TEST_F(RenderGl, ACameraThatClearsOnlyDepthDrawsOverTheOneBelow) {
    Camera& world = makeCamera({0, 0, -5});
    world.clearFlags = CameraClearFlags::SolidColor;
    world.backgroundColor = {0, 0, 1, 1};
    Camera& weapon = makeCamera({0, 0, -5}, {}, "Untagged");
    weapon.depth = 1;
    weapon.clearFlags = CameraClearFlags::Depth;
    // The masks are complements: the upper camera sees only layer 9 and the lower one everything
    // else, so each cube can reach the image through one camera alone.
    weapon.cullingMask = LayerMask{1 << 9};
    world.cullingMask = LayerMask{~(1 << 9)};
    MeshRenderer& gun = makeCube({0.8f, 0, -4});
    gun.gameObject().setLayer(9);
    gun.setSharedMaterial(colored({0, 1, 0, 1}));
    MeshRenderer& wall = makeCube({0, 0, 0});
    wall.transform().setLocalScale({30, 30, 0.1f});
    wall.setSharedMaterial(colored({1, 0, 0, 1}));
    std::vector<uint8_t> image = draw();
    Vector3 gunOnScreen = weapon.worldToScreenPoint({0.8f, 0, -4});
    Rgb atGun = pixel(image, int(gunOnScreen.x), engine.screen().height() - int(gunOnScreen.y));
    // Far from the gun, red shows that the second camera kept the colour already drawn; had it
    // cleared colour as well, the wall would be gone.
    Rgb atWall = pixel(image, 100, 360);
    EXPECT_GT(atGun.g, 0.4f);
    EXPECT_LT(atGun.r, 0.2f) << "the near cube of the top camera hides the wall";
    EXPECT_GT(atWall.r, 0.4f);
    EXPECT_LT(atWall.b, 0.2f);
    EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(RenderGl, ChangingTheQualityLevelRebuildsShadowsAndAntiAliasingAtOnce) {
    engine.loadScene("render-test");
    draw();  // at the level in force, as a running game would be
    for (int level = 0; level < int(QualitySettings::levels().size()); ++level) {
        const QualityLevel& q = QualitySettings::levels()[size_t(level)];
        SCOPED_TRACE(q.name);
        engine.services().get<QualitySettings>().setLevel(level);
        draw();
        const GlFrameStats& stats = renderer->stats();
        EXPECT_EQ(stats.shadowMapSize, q.shadowResolution);
        EXPECT_EQ(stats.fxaa, q.fxaa);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // FXAA takes the place of multisampling, and otherwise the driver's limit caps the level's
        // wish: 8 samples on a driver that allows 4 become 4. A single sample counts as none and
        // is reported as 0.
        int wantedSamples = q.fxaa ? 0 : std::min(q.msaaSamples, int(maxSamples));
        EXPECT_EQ(stats.msaaSamples, wantedSamples > 1 ? wantedSamples : 0);
        // The scene is drawn at a scaled size, rounded to whole pixels: a scale of 0.75 would make
        // 1280 into 960.
        EXPECT_EQ(stats.sceneWidth, int(std::lround(engine.screen().width() * q.renderScale)));
    }
}

TEST_F(RenderGl, ScreenshotsAreWrittenAsPngOfTheOutputSize) {
    engine.loadScene("render-test");
    draw();
    TempAssets folder;
    std::string path = folder.path("shot.png");
    std::string error;
    ASSERT_TRUE(renderer->saveScreenshot(path, error)) << error;
    auto image = Texture2D::load(path, error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_EQ(image->width(), engine.screen().width());
    EXPECT_EQ(image->height(), engine.screen().height());
    // Missing folders are not created; the call must return false and name the path in the error.
    EXPECT_FALSE(renderer->saveScreenshot(folder.path("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace ragbox::test

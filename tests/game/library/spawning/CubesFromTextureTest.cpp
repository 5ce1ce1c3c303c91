// The cube picture: which pixels make cubes, where they land, and which cubes share a
// material.
#include "game/library/spawning/CreateCubesFromTexture.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

// Builds tiny pictures pixel by pixel, lets a frame turn them into cubes, and then inspects the
// copies of the "Pixel" template. `builder` wires the template and the texture to the behaviour,
// and `materialOf` reaches a copy's shared material by its index. Those indices follow pixel
// order, bottom row first, which the colour and position checks rely on. The threshold and
// missing-texture tests do their own wiring because they need a separate world for each case or an
// incomplete setup.
class LibraryCubesFromTextureTest : public SpawningFixture {
protected:
    /// A picture builder at `origin` for `pixels` (bottom row first) `width` wide.
    CreateCubesFromTexture& builder(std::vector<Color32> pixels, int width,
                                    const Vector3& origin = Vector3(0)) {
        GameObject& cube = templateObject("Pixel");
        cube.addComponent<MeshRenderer>();
        auto& picture = behaviourAt<CreateCubesFromTexture>("Picture", origin);
        picture.cube = cube.getComponent<Renderer>();
        // Worked out before `pixels` is moved from, as its size can't be relied on afterwards. The
        // pixel count must be a multiple of `width`, because the division drops a remainder.
        const int height = static_cast<int>(pixels.size()) / width;
        picture.texture = std::make_shared<Texture2D>(width, height, std::move(pixels));
        return picture;
    }
    // An index past the last copy throws from `at` instead of reading out of bounds.
    std::shared_ptr<Material> materialOf(int copy) {
        return copiesOf("Pixel")
            .at(static_cast<size_t>(copy))
            ->getComponent<Renderer>()
            ->sharedMaterial();
    }
};

TEST_F(LibraryCubesFromTextureTest, OnlyPixelsAboveTheAlphaThresholdMakeCubes) {
    struct Case {
        float threshold;
        uint8_t alpha;
        int cubes;
    };
    // The comparison is strict: alpha 50 at threshold 50 makes nothing and 51 makes a cube. So a
    // threshold of 255 shuts out even opaque pixels, while -1 lets fully clear ones through.
    const Case cases[] = {{50, 50, 0}, {50, 51, 1},   {50, 0, 0},
                          {0, 1, 1},   {255, 255, 0}, {-1, 0, 1}};
    for (const Case& c : cases) {
        // A new world for each case, so that cubes from the previous case don't add to the count.
        SpawningWorld world;
        GameObject& cube = world.templateObject("Pixel");
        cube.addComponent<MeshRenderer>();
        auto& picture = world.behaviourAt<CreateCubesFromTexture>("Picture");
        picture.cube = cube.getComponent<Renderer>();
        picture.alphaThreshold = c.threshold;
        picture.texture = std::make_shared<Texture2D>(1, 1, Color32{200, 10, 10, c.alpha});
        world.frames();
        EXPECT_EQ(world.countOf("Pixel"), c.cubes)
            << "threshold " << c.threshold << " alpha " << int(c.alpha);
    }
}

TEST_F(LibraryCubesFromTextureTest, CubesSitOneUnitPerPixelFromTheBottomRowAlongOwnAxes) {
    const Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0};
    // Bottom row: red, clear, clear; top row: clear, clear, red.
    auto& picture = builder({red, clear, clear, clear, clear, red}, 3, Vector3(5, 0, 0));
    picture.transform().setRotation(rotation::fromEuler(Vector3(0, 90, 0)));
    frames();
    std::vector<GameObject*> cubes = copiesOf("Pixel");
    ASSERT_EQ(cubes.size(), 2u);
    expectNear(cubes[0]->transform().position(), Vector3(5, 0, 0), 1e-5f);
    // Pixel 5 in a picture 3 wide is column 2, row 1. Turned 90° about up, the picture's right is
    // world -z, so two columns become -2 in z and the row becomes 1 in y.
    expectNear(cubes[1]->transform().position(), Vector3(5, 1, -2), 1e-5f);
    // Only the positions follow the picture's rotation; the cubes themselves stay aligned with the
    // world.
    EXPECT_NEAR(rotation::angle(cubes[1]->transform().rotation(), kIdentityRotation), 0, 1e-3f);
}

TEST_F(LibraryCubesFromTextureTest, ExactColoursShareOneMaterialAndAlphaCountsAsColour) {
    const Color32 teal{0, 128, 128, 255}, tealFaint{0, 128, 128, 200}, gold{255, 200, 0, 255};
    auto& picture = builder({teal, gold, teal, tealFaint}, 4);
    frames();
    ASSERT_EQ(countOf("Pixel"), 4);
    EXPECT_EQ(materialOf(0), materialOf(2)) << "two pixels of one RGBA share a material";
    EXPECT_NE(materialOf(0), materialOf(3)) << "a different alpha is a different colour";
    EXPECT_NE(materialOf(0), materialOf(1));
    // Four pixels but three entries: teal, gold and the fainter teal.
    EXPECT_EQ(picture.palette.size(), 3u);
    const Color expected{0, 128 / 255.0f, 128 / 255.0f, 1};
    EXPECT_NEAR(materialOf(2)->color().g, expected.g, 1e-6f);
    EXPECT_NEAR(materialOf(3)->color().a, 200 / 255.0f, 1e-6f);
    const std::shared_ptr<Material> templateMaterial =
        engine.templates().find("Pixel")->getComponent<Renderer>()->sharedMaterial();
    EXPECT_NE(materialOf(0), templateMaterial) << "the template's own material is never tinted";
}

TEST_F(LibraryCubesFromTextureTest, BuildingAgainReusesThePalette) {
    auto& picture = builder({Color32{9, 9, 9, 255}}, 1);
    frames();
    std::shared_ptr<Material> first = materialOf(0);
    // The first build's cube stays, so there are two copies and index 1 is the one made by this
    // call.
    picture.build();
    frames();
    ASSERT_EQ(countOf("Pixel"), 2);
    EXPECT_EQ(materialOf(1), first);
    EXPECT_EQ(picture.palette.size(), 1u);
}

TEST_F(LibraryCubesFromTextureTest, AMissingTextureIsReportedAndBuildsNothing) {
    GameObject& cube = templateObject("Pixel");
    cube.addComponent<MeshRenderer>();
    // The cube is assigned, which leaves the texture as the only missing reference.
    behaviourAt<CreateCubesFromTexture>("Picture").cube = cube.getComponent<Renderer>();
    frames(2);
    EXPECT_EQ(countOf("Pixel"), 0);
    // Still one error after two frames, so the report isn't repeated on each frame.
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(logged("missing reference 'texture'"));
}

}  // namespace
}  // namespace ragbox::test

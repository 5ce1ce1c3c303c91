// Thumbnails drawn by the GL renderer in an offscreen context: an object outside the running
// scene (as a template is) is framed whole in a square picture of its own, the background
// stays transparent, the running scene is not in it, and the frame's own image is untouched.
#include <array>

#include "GlFixture.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/ThumbnailStudio.h"

namespace ragbox::test {
namespace {

class ThumbnailGl : public GlFixture {
protected:
    ThumbnailStudio& studio() { return engine.services().get<ThumbnailStudio>(); }
    static std::shared_ptr<Material> colored(const Color& c) {
        auto m = std::make_shared<Material>("thumbnail-test");
        m->setColor(c);
        return m;
    }
    /// Alpha and colour of the picture's pixel (x, y) from the top left.
    static std::array<int, 4> at(const std::vector<uint8_t>& picture, int size, int x, int y) {
        const size_t i = (size_t(y) * size_t(size) + size_t(x)) * 4;
        return {picture[i], picture[i + 1], picture[i + 2], picture[i + 3]};
    }
};

TEST_F(ThumbnailGl, AnObjectOutsideTheSceneIsDrawnWholeOnATransparentSquare) {
    GameObject& sun = engine.scene().createObject("Sun");
    sun.addComponent<Light>();
    // A green wall right where the thumbnail's view looks, in the running scene: it must not show.
    MeshRenderer& wall = makeCube(Vector3(0, 0, 3));
    wall.transform().setLocalScale(Vector3(10, 10, 0.1f));
    wall.setSharedMaterial(colored({0, 1, 0, 1}));
    frame();
    const std::vector<uint8_t> before = renderer->readOutput();

    Scene store(engine, false, "thumbnail store");
    GameObject& tall = store.createObject("Tall");
    tall.transform().setLocalScale(Vector3(0.5f, 2, 0.5f));
    auto* body = tall.addComponent<MeshRenderer>();
    body->mesh = engine.services().get<RenderAssets>().primitive(PrimitiveType::Cube);
    body->setSharedMaterial(colored({1, 0, 0, 1}));

    ASSERT_TRUE(studio().canDraw());
    const int size = 64;
    const std::vector<uint8_t> picture = studio().draw(tall, size);
    ASSERT_EQ(picture.size(), size_t(size) * size * 4);
    const auto middle = at(picture, size, size / 2, size / 2);
    EXPECT_EQ(middle[3], 255) << "the object covers the middle";
    EXPECT_GT(middle[0], 2 * middle[1]) << "in its own red, not the wall's green";
    EXPECT_EQ(at(picture, size, 1, 1)[3], 0) << "the background is transparent";
    int top = size, bottom = -1;
    for (int y = 0; y < size; ++y) {
        if (at(picture, size, size / 2, y)[3] == 0) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_GT(top, 0) << "the top is in the picture";
    EXPECT_LT(bottom, size - 1) << "the bottom is in the picture";
    EXPECT_GT(bottom - top, size / 2) << "and it fills the picture's height";
    EXPECT_EQ(renderer->readOutput(), before) << "the frame's own image is left as it was";

    renderer.reset();
    EXPECT_FALSE(studio().canDraw());
    EXPECT_TRUE(studio().draw(tall, size).empty());
}

}  // namespace
}  // namespace ragbox::test

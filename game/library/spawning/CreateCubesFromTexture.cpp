/*
 * Walks the texture's pixels in one pass at the start step, spawning a copy of the template for
 * each one opaque enough and then colouring that copy. Copies of the same colour are tied together
 * through the palette, which outlives a single build.
 */
#include "game/library/spawning/CreateCubesFromTexture.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace ragbox {

void CreateCubesFromTexture::onStart() {
    build();
}

void CreateCubesFromTexture::build() {
    // Both references are checked before the first copy, so a missing one leaves no half-built
    // picture.
    Renderer& original = require(cube, "cube");
    if (!texture) throw MissingReference("missing reference 'texture'");
    const std::vector<Color32>& pixels = texture->getPixels32();
    const int width = texture->width();
    for (size_t n = 0; n < pixels.size(); ++n) {
        if (float(pixels[n].a) <= alphaThreshold) continue;
        // Pixels run row by row: with a width of 4, index 6 lands at column 2, row 1.
        placeCube(original, int(n % width), int(n / width), pixels[n]);
    }
}

void CreateCubesFromTexture::placeCube(Renderer& original, int x, int y, Color32 pixel) {
    Vector3 position =
        transform().position() + transform().right() * float(x) + transform().up() * float(y);
    paint(copyOf(original, position), pixel);
}

Renderer& CreateCubesFromTexture::copyOf(Renderer& original, const Vector3& position) {
    const GameObject& source = original.gameObject();
    GameObject& copy = spawn(source, position, kIdentityRotation);
    // The copy's renderer is the one at the same place in the component list.
    const auto& components = source.components();
    // Matching by index rather than by type finds the right renderer even when the template
    // carries several.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &original) return static_cast<Renderer&>(*copy.components()[i]);
    }
    return *copy.getComponent<Renderer>();
}

void CreateCubesFromTexture::paint(Renderer& copy, Color32 pixel) {
    const uint32_t key = packColor32(pixel);
    if (auto found = palette.find(key); found != palette.end()) {
        copy.setSharedMaterial(found->second);
        return;
    }
    // Tinted before it is stored; later cubes of this key receive the same pointer, so changing
    // this material afterwards would recolour them all.
    std::shared_ptr<Material> own = copy.material();
    own->setColor(toColor(pixel));
    palette[key] = own;
}

void CreateCubesFromTexture::describe(TypeBuilder<CreateCubesFromTexture>& t) {
    t.field("cube", &CreateCubesFromTexture::cube)
        .field("texture", &CreateCubesFromTexture::texture)
        .field("alphaThreshold", &CreateCubesFromTexture::alphaThreshold);
}

}  // namespace ragbox

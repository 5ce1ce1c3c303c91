#include "game/library/rendering/AutoScrollTextureOffset.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Renderer.h"

namespace ragbox {

void AutoScrollTextureOffset::onFrame() {
    Renderer* renderer = gameObject().getComponent<Renderer>();
    if (!renderer) return;
    Material& material = *renderer->material();
    Vector2 offset = material.mainTextureOffset() + scrollSpeed * time().deltaTime();
    material.setMainTextureOffset({wrap01(offset.x), wrap01(offset.y)});
}

float AutoScrollTextureOffset::wrap01(float value) {
    if (!std::isfinite(value)) return 0;
    // floor rather than repeated "+ 1": a large negative step would otherwise loop forever.
    float wrapped = value - std::floor(value);
    // A tiny negative value wraps to 1 - epsilon, which single precision rounds up to 1.
    return wrapped < 1 ? wrapped : 0;
}

void AutoScrollTextureOffset::describe(TypeBuilder<AutoScrollTextureOffset>& t) {
    t.field("scrollSpeed", &AutoScrollTextureOffset::scrollSpeed);
}

}  // namespace ragbox

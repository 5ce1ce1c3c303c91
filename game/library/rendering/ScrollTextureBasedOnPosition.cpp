/*
 * Derives the texture offset afresh from the object's current world position on every frame tick
 * and keeps no state between ticks, so a sudden jump of the object leaves no drift.
 */
#include "game/library/rendering/ScrollTextureBasedOnPosition.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Renderer.h"

namespace ragbox {

void ScrollTextureBasedOnPosition::onFrame() {
    Renderer* renderer = gameObject().getComponent<Renderer>();
    if (!renderer) return;
    const Vector3 position = transform().position();
    // With speeds 0.5 and 1, position (3, 2) gives offset (1.5, 2).
    renderer->material()->setMainTextureOffset(
        {position.x * scrollSpeedX, position.y * scrollSpeedY});
}

void ScrollTextureBasedOnPosition::describe(TypeBuilder<ScrollTextureBasedOnPosition>& t) {
    t.field("scrollSpeedX", &ScrollTextureBasedOnPosition::scrollSpeedX)
        .field("scrollSpeedY", &ScrollTextureBasedOnPosition::scrollSpeedY);
}

}  // namespace ragbox

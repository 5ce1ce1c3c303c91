/*
 * Records the position in onStart and measures the straight-line distance from it every frame; a
 * `startPosition` set beforehand through the registered field is overwritten at that start step.
 */
#include "game/library/movement/ResetPosition.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ResetPosition::onStart() {
    startPosition = transform().position();
}

void ResetPosition::onFrame() {
    if (glm::distance(startPosition, transform().position()) >= distanceToReset) {
        transform().setPosition(startPosition);
    }
}

void ResetPosition::describe(TypeBuilder<ResetPosition>& t) {
    t.field("distanceToReset", &ResetPosition::distanceToReset)
        .field("startPosition", &ResetPosition::startPosition);
}

}  // namespace ragbox

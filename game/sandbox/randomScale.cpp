/*
 * Draws one size and one angle at the start step and writes them to the object's transform.
 */
#include "game/sandbox/randomScale.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void randomScale::onStart() {
    const float size = random().range(Min, Max);
    // This replaces the scene's scale instead of multiplying it, so x and y always come out equal.
    transform().setLocalScale(Vector3(size, size, kThickness));
    const int degrees = random().range(0, 360);
    transform().rotate(axis::forward, static_cast<float>(degrees), Space::Self);
}

void randomScale::describe(TypeBuilder<randomScale>& t) {
    t.field("Min", &randomScale::Min).field("Max", &randomScale::Max);
}

}  // namespace ragbox

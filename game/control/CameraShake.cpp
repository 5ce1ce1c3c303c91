#include "game/control/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void CameraShake::onStart() {
    resting_ = transform().localPosition();
}

// Two draws in a fixed order (sideways, then forward) so that a seeded run repeats exactly.
void CameraShake::onFrame() {
    const float a = random().range(-1.0f, 1.0f);
    const float b = random().range(-1.0f, 1.0f);
    transform().setLocalPosition(Vector3(a * Magnitude * 0.5f, resting_.y, b * Magnitude));
}

void CameraShake::describe(TypeBuilder<CameraShake>& t) {
    t.field("Magnitude", &CameraShake::Magnitude);
}

}  // namespace ragbox

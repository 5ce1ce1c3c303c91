#include "game/weapons/ExplosionShake.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace ragbox {

float ExplosionShake::strengthAt(float distance, float radius) {
    if (radius <= 0) return 0;
    return std::clamp(1 - distance / radius, 0.0f, 1.0f);
}

void ExplosionShake::onStart() {
    Camera* view = Camera::main(engine());
    if (!view) return;
    float d = glm::distance(view->transform().position(), transform().position());
    strength = strengthAt(d, radius);
}

void ExplosionShake::onLateFrame() {
    if (strength <= 0 || settled_) return;
    Camera* view = Camera::main(engine());
    if (!view) return;
    float dt = time().deltaTime();
    if (dt <= 0) return;  // paused: the view holds still
    elapsed_ += dt;
    Transform& camera = view->transform();
    // Whoever placed the view this frame (the look controller, the death camera) wrote it
    // afresh; a view nobody placed still carries the last jolt, which is taken back first.
    Quaternion base = camera.localRotation();
    if (base == written_) base = base * rotation::inverse(offset_);
    if (elapsed_ >= duration) {
        camera.setLocalRotation(base);
        settled_ = true;
        return;
    }
    float angle = maxAngle * strength * (1 - elapsed_ / duration);
    // Two incommensurate waves instead of random draws: a shake must not shift the draws of
    // the seeded generator that the rest of the game depends on.
    float pitch = angle * std::sin(elapsed_ * 91.0f);
    float yaw = angle * 0.7f * std::sin(elapsed_ * 57.0f + 1.3f);
    offset_ = rotation::fromEuler(Vector3(pitch, yaw, 0));
    written_ = base * offset_;
    camera.setLocalRotation(written_);
}

void ExplosionShake::describe(TypeBuilder<ExplosionShake>& t) {
    t.field("maxAngle", &ExplosionShake::maxAngle)
        .field("radius", &ExplosionShake::radius)
        .field("duration", &ExplosionShake::duration)
        .field("strength", &ExplosionShake::strength);
}

}  // namespace ragbox

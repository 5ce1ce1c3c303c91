/*
 * Computes an aim point for a moving body as seen from the main camera: the physics tick gathers
 * the relative motion, and AimAhead solves for the flight time.
 */
#include "game/library/targeting/TargetLeadPosition.h"

#include <cmath>

#include "game/library/targeting/TargetingRequire.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

float TargetLeadPosition::AimAhead(const Vector3& delta, const Vector3& relativeVelocity,
                                   float muzzleSpeed) {
    // Coefficients of |delta + relativeVelocity * t| = muzzleSpeed * t, squared. For delta (30, 0,
    // 0), no relative motion and speed 10 they are -100, 0 and 900, so tau is 1800 / 600 = 3.
    float a = glm::dot(relativeVelocity, relativeVelocity) - muzzleSpeed * muzzleSpeed;
    float b = 2 * glm::dot(relativeVelocity, delta);
    float c = glm::dot(delta, delta);
    float det = b * b - 4 * a * c;
    // The negated test also catches NaN.
    if (!(det > 0)) return -1;
    // 2c / (√det − b) is the root (−b − √det) / 2a without its cancellation when a is small.
    float tau = 2 * c / (std::sqrt(det) - b);
    // Rejects a division by zero and meeting times in the past.
    return std::isfinite(tau) && tau > 0 ? tau : -1;
}

void TargetLeadPosition::onPhysicsTick() {
    Rigidbody& body = require(target, "target");
    Camera& camera = targeting::requireMainCamera(engine());
    const Rigidbody* shooter = camera.gameObject().getComponent<Rigidbody>();
    // A camera without a Rigidbody counts as standing still.
    Vector3 relative = body.velocity() - (shooter ? shooter->velocity() : Vector3(0));
    Vector3 delta = body.position() - camera.transform().position();
    float tau = AimAhead(delta, relative, projectileVelocity);
    transform().setPosition(body.position() + body.velocity() * tau);
}

void TargetLeadPosition::describe(TypeBuilder<TargetLeadPosition>& t) {
    t.field("target", &TargetLeadPosition::target)
        .field("projectileVelocity", &TargetLeadPosition::projectileVelocity);
}

}  // namespace ragbox

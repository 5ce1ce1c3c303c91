/*
 * Steers by noise in the frame tick and by reflection in the contact callbacks. Both act on the
 * same transform, so a bounce sets the heading from which the next frame's wander carries on.
 */
#include "game/library/movement/AIRobot.h"

#include "game/library/movement/MovementRequire.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/PerlinNoise.h"
#include "platform/physics/Collision.h"

namespace ragbox {

namespace {
constexpr float kSmallestHeading = 1e-4f;
}

void AIRobot::onStart() {
    perlinOffset = random().range(-1000.0f, 1000.0f);
}

void AIRobot::onFrame() {
    float dt = time().deltaTime();
    t += dt;
    Transform& own = transform();
    own.setPosition(own.position() + own.forward() * speed * dt);
    // Maps noise around 0.5 to a signed turn: 0.75 gives 2 * 0.25 = 0.5, half of rotationSpeed,
    // while 0.5 gives no turn.
    float wander = 2 * (noise::perlin(t, perlinOffset) - 0.5f);
    own.rotate(Vector3(0, dt * rotationSpeed * wander, 0));
}

void AIRobot::onContactBegan(const Collision& collision) {
    if (collision.contactCount() > 0) {
        Vector3 normal = collision.contacts()[0].normal;
        normal.y = 0;
        bounceOff(normal);
    }
    // Comes after the bounce, so the new heading stands even if stopBody() throws for want of a
    // rigid body.
    stopBody();
}

void AIRobot::onContactEnded(const Collision&) {
    stopBody();
}

void AIRobot::bounceOff(const Vector3& normal) {
    Vector3 forward = transform().forward();
    // Head-on example: forward (0,0,1) and normal (0,0,-1) have dot -1, giving (0,0,1) + 2 *
    // (0,0,-1) = (0,0,-1).
    Vector3 mirrored = forward - 2 * glm::dot(normal, forward) * normal;
    if (glm::length(mirrored) < kSmallestHeading) return;
    transform().setForward(mirrored);
}

void AIRobot::stopBody() {
    Rigidbody& body = movement::requireBody(gameObject());
    body.setVelocity(Vector3(0));
    body.setAngularVelocity(Vector3(0));
}

void AIRobot::describe(TypeBuilder<AIRobot>& t) {
    t.field("speed", &AIRobot::speed)
        .field("rotationSpeed", &AIRobot::rotationSpeed)
        .field("perlinOffset", &AIRobot::perlinOffset)
        .field("t", &AIRobot::t);
}

}  // namespace ragbox

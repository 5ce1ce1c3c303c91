#include "game/weapons/ExplosionPhysicsForce.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "game/bodies/DamageSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSizeMultiplier.h"

namespace ragbox {

namespace {

/// A body part exactly at the centre would take infinite damage, which turns its health and
/// pain into infinities and NaNs; closer than this counts as this close.
constexpr float kNearestDistance = 0.01f;

}  // namespace

void ExplosionPhysicsForce::onStart() {
    startRoutine(blast());
}

Routine ExplosionPhysicsForce::blast() {
    // The frame's wait lets the template's particles and the multiplier start first.
    co_await wait::nextFrame();
    float m = multiplier();
    // Handles, not pointers: a hit may sever a limb and change which body a collider is part of.
    std::vector<Ref<Collider>> hits;
    for (Collider* c : Physics::overlapSphere(engine(), transform().position(), 10 * m))
        hits.emplace_back(c);
    std::vector<Ref<Rigidbody>> bodies;
    for (const Ref<Collider>& collider : hits) {
        if (!collider) continue;
        hurt(*collider);
        Ref<Rigidbody> body(collider->attachedRigidbody());
        if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end())
            bodies.push_back(body);
    }
    push(bodies, m);
}

float ExplosionPhysicsForce::multiplier() const {
    const auto* sizer = gameObject().getComponent<ParticleSizeMultiplier>();
    return sizer ? sizer->multiplier : 1.0f;
}

void ExplosionPhysicsForce::hurt(Collider& collider) const {
    auto* part = collider.gameObject().getComponent<DamageSystem>();
    if (!part) return;
    float d = glm::distance(collider.transform().position(), transform().position());
    part->TakeDamage(Damage / std::max(d, kNearestDistance));
}

void ExplosionPhysicsForce::push(const std::vector<Ref<Rigidbody>>& bodies, float m) const {
    Vector3 centre = transform().position();
    for (const Ref<Rigidbody>& body : bodies)
        if (body)
            body->addExplosionForce(explosionForce * m, centre, 10 * m, m, ForceMode::Impulse);
}

void ExplosionPhysicsForce::describe(TypeBuilder<ExplosionPhysicsForce>& t) {
    t.field("explosionForce", &ExplosionPhysicsForce::explosionForce)
        .field("Damage", &ExplosionPhysicsForce::Damage);
}

}  // namespace ragbox

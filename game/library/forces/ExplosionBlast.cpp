/*
 * Gathers the colliders that overlap a sphere and passes the explosion on to the rigid bodies of
 * their objects, after an optional ray check for obstacles.
 */
#include "game/library/forces/ExplosionBlast.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void ExplosionBlast::explode(Engine& engine, const Vector3& center, bool sightTest) const {
    for (Collider* collider : Physics::overlapSphere(engine, center, radius)) {
        Rigidbody* body = collider->gameObject().getComponent<Rigidbody>();
        if (!body) continue;
        // Comes after the body check, so no ray is spent on a collider that could not be pushed.
        if (sightTest && !inSight(engine, center, *collider)) continue;
        body->addExplosionForce(force, center, radius, upwardsModifier, forceMode);
    }
}

bool ExplosionBlast::inSight(Engine& engine, const Vector3& center, Collider& collider) {
    Vector3 direction = collider.transform().position() - center;
    RaycastHit hit;
    if (!Physics::raycast(engine, center, direction, hit)) return false;
    // Compares colliders, not objects: a second collider of the same object that the ray meets
    // first blocks this one.
    return hit.collider.get() == &collider;
}

}  // namespace ragbox

/*
 * Answers a repeated yes-or-no ray query from the static collider it last struck, and casts when
 * that answer can't be reused. The ray is compared first, then the collider; if either differs, a
 * fresh cast replaces what was held. A no is not held, so a ray that strikes nothing is cast again
 * on the next call.
 */
#include "platform/physics/RememberedRay.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {

bool RememberedRay::hitsAnything(Engine& engine, const Vector3& origin, const Vector3& direction,
                                 float maxDistance, LayerMask layers) {
    if (sameRay(origin, direction, maxDistance, layers) && stillHit()) return true;
    PhysicsWorld* world = PhysicsWorld::find(engine);
    if (!world) {
        collider_ = {};
        return false;
    }
    Collider* hit = world->queries().raycastFirstFound(origin, direction, maxDistance,
                                                       {layers, QueryTriggerInteraction::Ignore});
    remember(hit, origin, direction, maxDistance, layers);
    return hit != nullptr;
}

// Compares floats exactly: a ray moved by the least amount is cast again, since a tolerance could
// keep a yes that no longer holds.
bool RememberedRay::sameRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                            LayerMask layers) const {
    return origin == origin_ && direction == direction_ && maxDistance == maxDistance_ &&
           layers == layers_;
}

// The layer is compared as well as the version because the hit was accepted under a layer mask,
// which another layer might not pass.
bool RememberedRay::stillHit() const {
    const Collider* c = collider_.get();
    return c && c->bulletVersion() == version_ && c->gameObject().layer() == layer_;
}

void RememberedRay::remember(Collider* hit, const Vector3& origin, const Vector3& direction,
                             float maxDistance, LayerMask layers) {
    // A body's collider moves with the body, and a body's shape can change without its
    // colliders' own objects changing: only static geometry is remembered.
    bool lasting =
        hit && !hit->attachedRigidbody() && !hit->isCharacterController() && !hit->isTrigger();
    collider_ = lasting ? Ref<Collider>(hit) : Ref<Collider>();
    // The old ray fields stay as they are; the emptied reference alone makes stillHit() fail.
    if (!lasting) return;
    version_ = hit->bulletVersion();
    layer_ = hit->gameObject().layer();
    origin_ = origin;
    direction_ = direction;
    maxDistance_ = maxDistance;
    layers_ = layers;
}

}  // namespace ragbox

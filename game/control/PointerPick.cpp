/*
 * Walks the hits in the order raycastAll gives them and keeps the first that is not blood, so the
 * nearest-hit promise rests on that order.
 */
#include "game/control/PointerPick.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ragbox {

bool PointerPick::cast(Engine& engine, const Ray& ray, RaycastHit& hit) {
    for (const RaycastHit& candidate : Physics::raycastAll(engine, ray.origin, ray.direction)) {
        const Collider* struck = candidate.collider.get();
        if (!struck || struck->gameObject().compareTag(kDecalTag)) continue;
        hit = candidate;
        return true;
    }
    // On a miss the caller's hit is left unwritten.
    return false;
}

}  // namespace ragbox

/*
 * Holds the ray and the footprint placement apart, so a caller can decide between the two whether
 * a print is wanted.
 */
#include "game/library/audio/FootstepRay.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace ragbox {

bool FootstepRay::cast(Behaviour& owner, const Transform& foot, RaycastHit& hit) {
    return Physics::raycast(owner.engine(), foot.position(), foot.forward(), hit);
}

void FootstepRay::placeFootprint(Behaviour& owner, const GameObject* footprint,
                                 const RaycastHit& hit, const Transform& foot, float offset) {
    if (!footprint) return;
    // On flat ground at height 0 with offset 0.05, the copy sits at height 0.05 and faces straight
    // up.
    owner.spawn(*footprint, hit.point + hit.normal * offset,
                rotation::lookRotation(hit.normal, foot.up()));
}

}  // namespace ragbox

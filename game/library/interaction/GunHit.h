#pragma once
// What a hitscan weapon hands to whatever it shot, as the argument of the "Damage" message
// (boxed with boxArg for the send): a plain record made per hit.
#include "platform/physics/RaycastHit.h"

namespace ragbox {

struct GunHit {
    /// Damage of this hit.
    float damage = 0;
    /// Where the ray struck: point, surface normal and collider.
    RaycastHit raycastHit;
};

}  // namespace ragbox

#pragma once
// The ray both footstep behaviours cast from a foot (from its position along its forward
// axis, unlimited, default layers) and the footprint they leave where it lands.
#include "platform/physics/RaycastHit.h"

namespace ragbox {

class Behaviour;
class GameObject;
class Transform;

class FootstepRay {
public:
    /// Casts the foot's ray; true with `hit` filled when it strikes something.
    static bool cast(Behaviour& owner, const Transform& foot, RaycastHit& hit);
    /// Copies `footprint` to the hit point lifted `offset` along the normal, its forward axis
    /// along the normal and the foot's up axis as the up hint. A null footprint places nothing.
    static void placeFootprint(Behaviour& owner, const GameObject* footprint, const RaycastHit& hit,
                               const Transform& foot, float offset);
};

}  // namespace ragbox

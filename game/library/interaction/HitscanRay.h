#pragma once
// The shot ray shared by ShotgunWeapon and RaycastGun: a direction scattered around the
// weapon's aim, a ray unlimited in length, and the "Damage" message to what it struck.
#include "platform/core/Behaviour.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

class HitscanRay {
public:
    /// The aim's forward axis turned towards a uniformly random rotation by `degrees`.
    static Vector3 scatter(Behaviour& weapon, float degrees);
    /// Casts from the weapon's position along `direction`; on a hit sends "Damage" with a
    /// GunHit to the struck collider's object (nobody answering is fine) and returns true.
    static bool fire(Behaviour& weapon, const Vector3& direction, LayerMask layers, float damage);
};

}  // namespace ragbox

/*
 * Turns a weapon's pose into one shot: scatter picks a direction, and fire casts along it from the
 * weapon's position and reports a strike to the object hit.
 */
#include "game/library/interaction/HitscanRay.h"

#include "game/library/interaction/GunHit.h"
#include "platform/core/Arg.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ragbox {

Vector3 HitscanRay::scatter(Behaviour& weapon, float degrees) {
    Quaternion aim = weapon.transform().rotation();
    // Turning towards a random rotation sends the shot a random way; degrees limits the turn, so 0
    // gives the plain forward axis.
    Quaternion wild = weapon.random().rotationUniform();
    return rotation::rotateTowards(aim, wild, degrees) * axis::forward;
}

bool HitscanRay::fire(Behaviour& weapon, const Vector3& direction, LayerMask layers, float damage) {
    RaycastHit hit;
    if (!Physics::raycast(weapon.engine(), weapon.transform().position(), direction, hit,
                          Physics::kInfinity, layers)) {
        return false;
    }
    hit.collider->gameObject().sendMessage("Damage", boxArg(GunHit{damage, hit}),
                                           MessageOptions::DontRequireReceiver);
    return true;
}

}  // namespace ragbox

/*
 * Turns a trigger press into at most one use, which casts a single ray from the view camera and
 * flips the kinematic flag of the body it strikes. The frame tick does the gating by press, game
 * time and dragging. Shoot checks none of these, so a call through its registered name acts at
 * once.
 */
#include "game/weapons/freezeGun.h"

#include "game/control/MouseForce.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/WeaponEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ragbox {

void freezeGun::onFrame() {
    fire_.update(input(), time().unscaledTimeAsDouble());
    if (!fire_.pressed() || time().time() < nextTimeToFire) return;
    if (MouseForce::draggingThrough(fpsCam.get())) return;  // the press picked a body to drag
    // At the default rate of 15 the next use comes 1/15, about 0.067 s, of game time later.
    nextTimeToFire = time().time() + 1 / fireRate;
    Shoot();
}

void freezeGun::Shoot() {
    require(parent, "parent").Shoot();
    WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), shootSound, lowestPitch,
                               highestPitch);
    Transform& view = require(fpsCam, "fpsCam").transform();
    RaycastHit hit;
    // A miss ends here, after the jolt and sound have already played. A hit without a rigid body
    // likewise changes nothing.
    if (!Physics::raycast(engine(), view.position(), view.forward(), hit, range, mask)) return;
    if (Rigidbody* body = hit.rigidbody()) body->setIsKinematic(!body->isKinematic());
}

void freezeGun::describe(TypeBuilder<freezeGun>& t) {
    t.field("range", &freezeGun::range)
        .field("mask", &freezeGun::mask)
        .field("fireRate", &freezeGun::fireRate)
        .field("lowestPitch", &freezeGun::lowestPitch)
        .field("highestPitch", &freezeGun::highestPitch)
        .field("fpsCam", &freezeGun::fpsCam)
        .field("gunAS", &freezeGun::gunAS)
        .field("shootSound", &freezeGun::shootSound)
        .field("parent", &freezeGun::parent)
        .field("nextTimeToFire", &freezeGun::nextTimeToFire)
        .op("Shoot", &freezeGun::Shoot);
}

}  // namespace ragbox

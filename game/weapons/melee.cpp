/*
 * Swings while the trigger is held and lands each swing with one ray. The frame tick only decides
 * when a swing may start; the Shoot routine then sets the animation, waits, plays recoil and
 * sound, casts the ray and passes a hit to strike for damage and blood. Pushing the struck body
 * stays in Shoot, because it may need a second push after a further wait.
 */
#include "game/weapons/melee.h"

#include "game/bodies/DamageSystem.h"
#include "game/control/FirstPersonController.h"
#include "game/control/MouseForce.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/WeaponEffects.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void melee::onFrame() {
    fire_.update(input(), time().unscaledTimeAsDouble());
    if (time().timeScale() == 0 || !fire_.held()) return;
    if (MouseForce::draggingThrough(fpsCam.get())) return;  // the button is dragging a body
    if (time().time() < nextTimeToFire) return;
    // Counted from the start of the swing, not from its strike, so attackDelay does not lower the
    // swing rate.
    nextTimeToFire = time().time() + 1 / APS;
    startRoutine(Shoot());
}

Routine melee::Shoot() {
    require(anim, "anim").setBool("Attack", true);
    co_await wait::seconds(attackDelay);
    require(parent, "parent").Shoot();
    WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), shootSound, lowestPitch,
                               highestPitch);
    require(character, "character").Shot(impactForce / 100);
    // The view is read after the delay, so the strike goes where the player looks at that moment,
    // not where the swing began.
    Transform& view = require(fpsCam, "fpsCam").transform();
    RaycastHit hit;
    if (Physics::raycast(engine(), view.position(), view.forward(), hit, range, mask)) {
        strike(hit);
        // A body handed back here gets its second push after the wait, and "Attack" stays set for
        // that long. Otherwise the swing ends at once.
        if (Ref<Rigidbody> held = ShotRays::pushAtOnce(hit, impactForce)) {
            co_await wait::seconds(ShotRays::kKinematicWait);
            ShotRays::secondPush(held, hit.normal);
        }
    }
    require(anim, "anim").setBool("Attack", false);
}

// Damage and blood are decided separately: a part with a DamageSystem but no "NPC" tag is hurt
// without bleeding, and a tagged object without one bleeds unhurt. Both tests look at the struck
// object alone, not at its parents.
void melee::strike(const RaycastHit& hit) {
    GameObject& struck = *hit.gameObject();
    if (auto* part = struck.getComponent<DamageSystem>()) {
        part->TakeDamage(damage);
        WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), hitSound, kHitPitchLow,
                                   kHitPitchHigh);
    }
    if (!struck.compareTag("NPC")) return;  // no decal, and nothing on other surfaces
    if (PlayerSettings::gore(settings()) == GoreLevel::NoBlood) return;
    GameObject& blood =
        spawn(require(bloodEffect, "bloodEffect"), hit.point, rotation::lookRotation(hit.normal));
    destroy(blood, ShotRays::kEffectLife);
}

void melee::describe(TypeBuilder<melee>& t) {
    t.field("mask", &melee::mask)
        .field("APS", &melee::APS)
        .field("character", &melee::character)
        .field("damage", &melee::damage)
        .field("range", &melee::range)
        .field("impactForce", &melee::impactForce)
        .field("attackDelay", &melee::attackDelay);
    WeaponPitch::describe(t);
    t.field("bloodEffect", &melee::bloodEffect)
        .field("anim", &melee::anim)
        .field("fpsCam", &melee::fpsCam)
        .field("gunAS", &melee::gunAS)
        .field("shootSound", &melee::shootSound)
        .field("hitSound", &melee::hitSound)
        .field("parent", &melee::parent)
        .field("nextTimeToFire", &melee::nextTimeToFire)
        .routine("Shoot", &melee::Shoot);
}

}  // namespace ragbox

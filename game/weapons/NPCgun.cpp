/*
 * Fires shots on request: a raised flag waits for the frame tick, which checks the rate limit and
 * starts Shoot() as a routine. That plays the sound and the flash, then hands the rays to ShotRays
 * with a callback through which struck objects come back to hurtPlayer().
 */
#include "game/weapons/NPCgun.h"

#include "game/bodies/Player.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/WeaponEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox {

void NPCgun::onStart() {
    // The first request comes one full interval after the start, not at once.
    if (requestEvery > 0) invokeRepeating("RequestShot", requestEvery, requestEvery);
}

void NPCgun::onFrame() {
    // The time scale is tested by itself because game time stands still in a pause, and a shot
    // already due would otherwise go off during it.
    if (time().timeScale() == 0 || !gonnaShoot || time().time() < nextTimeToFire) return;
    // Counted from the moment of this shot: at fireRate 15 the next one may start about 0.067 s
    // later. The time moves on even when Shoot() then turns the request down.
    nextTimeToFire = time().time() + 1 / fireRate;
    startRoutine(Shoot());
}

void NPCgun::UnuseAble() {
    useAble = false;
}

void NPCgun::RequestShot() {
    // A flag and not a count, so several requests before the next shot still give one shot.
    gonnaShoot = true;
}

Routine NPCgun::Shoot() {
    // The request stays raised: the frame tick keeps starting shots that end here.
    if (!useAble) co_return;
    // Lowered before the routine first waits, so the coming frames don't fire again on the same
    // request, while one raised during the shot is kept for the next.
    gonnaShoot = false;
    WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), shootSound, lowestPitch,
                               highestPitch);
    WeaponEffects::muzzleFlash(*this, flash, flashPos);
    ShotParameters shot{&transform(), shotFragments, spreadAngle,  range,     kDefaultRaycastLayers,
                        impactForce,  bloodEffect,   impactEffect, bloodHole, true,
                        nullptr};
    shot.damage = [this](GameObject& struck) { hurtPlayer(struck); };
    co_await ShotRays::fire(*this, std::move(shot));
}

void NPCgun::hurtPlayer(GameObject& struck) const {
    auto* player = struck.getComponent<Player>();
    if (!player) return;
    // With 8 fragments and damage 10, a shot whose rays all strike the player passes on 80 in
    // total.
    player->TakeDamage(damage);
    // Sends the gun's position, not the point of impact, so a receiver can tell where the shot
    // came from; having no receiver is allowed.
    struck.sendMessageUpwards("ShotFrom", transform().position(),
                              MessageOptions::DontRequireReceiver);
}

void NPCgun::describe(TypeBuilder<NPCgun>& t) {
    t.field("shotFragments", &NPCgun::shotFragments)
        .field("spreadAngle", &NPCgun::spreadAngle)
        .field("damage", &NPCgun::damage)
        .field("range", &NPCgun::range)
        .field("impactForce", &NPCgun::impactForce)
        .field("fireRate", &NPCgun::fireRate);
    // Adds the shared effect fields to this same builder, between the gun's own.
    ShotEffects::describe(t);
    t.field("gunAS", &NPCgun::gunAS)
        .field("shootSound", &NPCgun::shootSound)
        .field("useAble", &NPCgun::useAble)
        .field("gonnaShoot", &NPCgun::gonnaShoot)
        .field("nextTimeToFire", &NPCgun::nextTimeToFire)
        .field("requestEvery", &NPCgun::requestEvery)
        .op("UnuseAble", &NPCgun::UnuseAble)
        .op("RequestShot", &NPCgun::RequestShot)
        .routine("Shoot", &NPCgun::Shoot);
}

}  // namespace ragbox

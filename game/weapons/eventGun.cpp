/*
 * Drives a self-firing gun from onFrame, which starts a reload when the clip is empty and
 * otherwise a shot when one is due. Two flags keep the routines apart: reloading blocks firing,
 * and Shooting blocks a second shot until the last ray of the first is done. Shoot spends a
 * cartridge, plays sound and flash, then leaves the rays to ShotRays with a callback that deals
 * the damage.
 */
#include "game/weapons/eventGun.h"

#include "game/bodies/DamageSystem.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/WeaponEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox {

float eventGun::intervalFor(float rate, float draw) {
    // Division by zero gives infinity on purpose: a gun with rate 0 never fires again.
    float interval = 1 / rate;
    // At rate 4 a draw of 1 makes the wait 0.25 + 0.5 = 0.75 seconds.
    if (rate <= kIrregularRate) interval += draw * 0.5f;
    return interval;
}

void eventGun::onEnable() {
    // Switching the object off stops its routines, so a reload cut short would otherwise leave
    // this flag set and block the gun.
    reloading = false;
}

void eventGun::onFrame() {
    if (!UseAble) return;
    // Reloading goes on while the gun holds fire and while the game is paused.
    if (clipLeft == 0 && !reloading) {
        // Set before the routine starts, so the next frame does not start a second reload.
        reloading = true;
        startRoutine("Reload", Reload());
    }
    if (!readyToFire()) return;
    // Timed from the start of the shot, so waits between its rays do not push the due time back.
    scheduleNextShot();
    startRoutine(Shoot());
}

bool eventGun::readyToFire() const {
    if (time().timeScale() == 0 || reloading || !forceFire) return false;
    return time().time() >= nextTimeToFire && !Shooting;
}

void eventGun::scheduleNextShot() {
    float draw = 0;
    if (fireRate <= kIrregularRate) draw = random().range(0.0f, 5.5f - fireRate);
    nextTimeToFire = time().time() + intervalFor(fireRate, draw);
}

Routine eventGun::Reload() {
    if (totalClips < 1) co_return;  // dry for good: reloading stays set
    clipLeft = 0;
    co_await wait::seconds(reloadTime);
    // The spare clip is charged only after the wait, so an interrupted reload costs none. With a
    // reloadTime of 4 the gun is ready after 4.5 seconds.
    totalClips -= 1;
    clipLeft = clipSize;
    co_await wait::seconds(0.5f);
    reloading = false;
}

bool eventGun::spendCartridge() {
    if (clipLeft != 0) {
        if (!maxAmmo) clipLeft -= 1;
        return true;
    }
    if (maxAmmo) return true;
    require(gunAS, "gunAS").playOneShot(noAmmo);
    return false;
}

Routine eventGun::Shoot() {
    // Shooting is tested first, so an overlapping call spends no cartridge and makes no click.
    if (Shooting || !spendCartridge()) co_return;
    Shooting = true;
    WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), shootSound, lowestPitch,
                               highestPitch);
    WeaponEffects::muzzleFlash(*this, flash, flashPos);
    // The values follow the member order of ShotParameters, where blood comes before impact,
    // unlike in ShotEffects; swapping the two would still compile.
    ShotParameters shot{&transform(), shotFragments, spreadAngle, range, mask,   impactForce,
                        bloodEffect,  impactEffect,  bloodHole,   false, nullptr};
    // Amount and origin are copied at the moment of firing, so rays that land frames later still
    // report where the shot began.
    shot.damage = [amount = damage, from = transform().position()](GameObject& struck) {
        auto* part = struck.getComponent<DamageSystem>();
        if (!part) return;
        part->TakeDamage(amount);
        // Whoever owns the struck body may want to know where the shot came from (the
        // player's hit marker); nobody is obliged to listen.
        struck.sendMessageUpwards("ShotFrom", from, MessageOptions::DontRequireReceiver);
    };
    co_await ShotRays::fire(*this, std::move(shot));
    Shooting = false;
}

void eventGun::describe(TypeBuilder<eventGun>& t) {
    t.field("mask", &eventGun::mask)
        .field("UseAble", &eventGun::UseAble)
        .field("forceFire", &eventGun::forceFire);
    WeaponMagazine::describe(t);
    t.field("shotFragments", &eventGun::shotFragments)
        .field("spreadAngle", &eventGun::spreadAngle)
        .field("damage", &eventGun::damage)
        .field("range", &eventGun::range)
        .field("impactForce", &eventGun::impactForce)
        .field("fireRate", &eventGun::fireRate)
        .field("reloading", &eventGun::reloading);
    ShotEffects::describe(t);
    t.field("gunAS", &eventGun::gunAS)
        .field("shootSound", &eventGun::shootSound)
        .field("noAmmo", &eventGun::noAmmo)
        .field("Shooting", &eventGun::Shooting)
        .field("nextTimeToFire", &eventGun::nextTimeToFire)
        .routine("Shoot", &eventGun::Shoot)
        .routine("Reload", &eventGun::Reload);
}

}  // namespace ragbox

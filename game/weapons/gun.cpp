/*
 * Drives a firearm from player input to damage. Each frame tick feeds the trigger, moves the
 * field-of-view kick, then handles the reload key, the aim key and firing, in that order. Reload
 * and Shoot run as routines that outlast the tick, and `reloading` is the flag that keeps new
 * shots, new reloads and the start of aiming out while a reload is under way. The ammunition
 * counters are written by both routines and shown through showAmmo.
 */
#include "game/weapons/gun.h"

#include <string>

#include "game/bodies/DamageSystem.h"
#include "game/control/FirstPersonController.h"
#include "game/control/MouseForce.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/ShotRays.h"
#include "game/weapons/WeaponEffects.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

float gun::startSpreadFor(float fireRate, float gunStrength, int shotFragments) {
    // Single precision throughout; the ray count is converted before the division.
    float rays = static_cast<float>(shotFragments - 1);
    // With the defaults (rate 15, strength 0.3, 8 rays) this is 10 * 0.25 + (7 + 7 / 1.5), about
    // 14.17 degrees. A rate below 5 makes the first term negative and so narrows the spread.
    return (fireRate - 5) * 0.25f + ((10 - gunStrength * 10) + rays / 1.5f);
}

float gun::damageFor(float gunStrength, int bulletSize) {
    // Strength 0.3 and size 1 give 1.5 + 2 = 3.5 for each ray, so 8 rays that all strike body
    // parts deal 28.
    return gunStrength * 5 + static_cast<float>(bulletSize * 2);
}

void gun::onEnable() {
    // A flag still set from before the gun was put away would block firing, reloading and aiming.
    reloading = false;
    require(anim, "anim").setBool("Reloading", false);
}

// The display is shared by every weapon in the holder: the one put away leaves it blank, and
// the one in hand writes its own after the switch (its late tick comes after every switch of
// the frame, in whatever order the weapons were turned off and on).
void gun::onDisable() {
    if (maxAmmo) return;
    if (Text* display = ammoText.get()) display->text.clear();
}

void gun::onLateFrame() {
    showAmmo();
}

void gun::onStart() {
    // Replaces whatever spread values the fields held before, so setting them in a scene has no
    // lasting effect. Later changes to rate, strength or ray count do not reach the spread.
    startSpreadAngle = spreadAngle = startSpreadFor(fireRate, gunStrength, shotFragments);
    if (maxAmmo) {
        clipLeft = 1;
        destroy(require(ammoText, "ammoText").gameObject());
        return;
    }
    showAmmo();
}

void gun::onFrame() {
    fire_.update(input(), time().unscaledTimeAsDouble());
    kickFieldOfView();
    // Comes before trigger(), so that a reload begun in this tick already holds back a shot in the
    // same tick.
    reloadKey();
    aimKey();
    trigger();
}

void gun::kickFieldOfView() {
    Camera& view = require(fpsCam, "fpsCam");
    if (IncreasingFOV) {
        // A shot sets 70, and each tick adds 0.5 until the view is past 72, so it peaks at 72.5
        // after five ticks. The next tick clears the flag and, in the same call, takes the first
        // 0.02 off. The fall goes on until the view is just under 70, and any wider view is drawn
        // down the same way.
        if (view.fieldOfView() > kKickTop)
            IncreasingFOV = false;
        else
            view.setFieldOfView(view.fieldOfView() + 0.5f);
    }
    if (!IncreasingFOV && view.fieldOfView() >= kKickStart) {
        view.setFieldOfView(view.fieldOfView() - 0.02f);
    }
}

void gun::reloadKey() {
    // An R typed into a save's name is the field's: it would empty the clip into the save.
    if (!input().getKeyDown(KeyCode::R) || reloading || UiModule::typing(engine())) return;
    if (MouseForce::draggingThrough(fpsCam.get())) return;  // R turns the held body
    // Set before the routine starts, so a second R press cannot start another reload. Reload
    // clears it again on each of its ways out.
    reloading = true;
    startRoutine("Reload", Reload());
}

void gun::aimKey() {
    bool pressed = input().getKeyDown(KeyCode::M) && !UiModule::typing(engine());
    if (pressed && !reloading && !Aiming) {
        startAiming();
    } else if (pressed && Aiming) {
        // Only the flags change here. The animator, look sensitivity and spread return to hip
        // values on the next tick, through the last branch, which runs in every tick without
        // aiming or a key press. DisableAim relies on the same branch.
        Aiming = false;
        require(parent, "parent").Aiming = false;
    } else if (!Aiming) {
        stopAiming();
    }
}

void gun::startAiming() {
    Aiming = true;
    require(parent, "parent").Aiming = true;
    require(anim, "anim").setBool("Aiming", true);
    setLookSensitivity(kAimSensitivity);
    // Taken from the start value rather than the current one, so repeated aiming cannot shrink it
    // further: 14.17 becomes about 4.72.
    spreadAngle = startSpreadAngle / 3;
}

void gun::stopAiming() {
    require(anim, "anim").setBool("Aiming", false);
    setLookSensitivity(kHipSensitivity);
    spreadAngle = startSpreadAngle;
}

void gun::setLookSensitivity(float value) {
    MouseLook& look = require(character, "character").m_MouseLook;
    look.XSensitivity = value;
    look.YSensitivity = value;
}

void gun::DisableAim() {
    Aiming = false;
    require(parent, "parent").Aiming = false;
}

void gun::trigger() {
    if (time().timeScale() == 0 || reloading) return;
    if (MouseForce::draggingThrough(fpsCam.get())) return;  // the button is dragging a body
    bool pulled = auto_ ? fire_.held() : fire_.pressed();
    if (!pulled || time().time() < nextTimeToFire) return;  // an early press is dropped
    // Moved on before the clip is checked, so the empty-clip sound of a held automatic gun is
    // limited to the fire rate as well.
    nextTimeToFire = time().time() + 1 / fireRate;
    startRoutine(Shoot());
}

void gun::showAmmo() {
    if (maxAmmo) return;  // the display went at the start step
    require(ammoText, "ammoText").text = ammoDisplay();
}

std::string gun::ammoDisplay() const {
    return std::to_string(clipLeft) + " / " + std::to_string(clipSize) + " (" +
           std::to_string(totalClips) + ")";
}

Routine gun::Reload() {
    // Without a spare clip the old one keeps its cartridges and aiming goes on.
    if (totalClips == 0) {
        reloading = false;
        co_return;
    }
    DisableAim();
    require(anim, "anim").setBool("Reloading", true);
    clipLeft = 0;  // what was left in the old clip is lost
    showAmmo();
    co_await wait::seconds(reloadTime);
    AudioSource& source = require(gunAS, "gunAS");
    source.clip = reloadSound;
    source.play();
    clipLeft = clipSize;
    // The spare clip is counted off only once the wait is over. A reload that never gets this far
    // has lost the old cartridges but no clip.
    totalClips -= 1;
    showAmmo();
    co_await wait::seconds(0.5f);
    reloading = false;
    require(anim, "anim").setBool("Reloading", false);
}

// Returns whether the shot may go ahead. A gun with maxAmmo passes whatever the counter says and
// is never counted down; another gun loses one cartridge, or plays the empty sound and refuses at
// 0.
bool gun::spendCartridge() {
    if (clipLeft != 0) {
        if (!maxAmmo) {
            clipLeft -= 1;
            showAmmo();
        }
        return true;
    }
    if (maxAmmo) return true;
    require(gunAS, "gunAS").playOneShot(noAmmo);
    return false;
}

Routine gun::Shoot() {
    if (!spendCartridge()) co_return;
    require(parent, "parent").Shoot();
    WeaponEffects::playPitched(*this, require(gunAS, "gunAS"), shootSound, lowestPitch,
                               highestPitch);
    WeaponEffects::muzzleFlash(*this, flash, flashPos);
    // The recoil grows with the ray count and ignores hits: 30 / 100 * 8 = 2.4 with the defaults.
    require(character, "character").Shot(impactForce / 100 * static_cast<float>(shotFragments));
    Camera& view = require(fpsCam, "fpsCam");
    view.setFieldOfView(kKickStart);
    IncreasingFOV = true;
    ShotParameters shot{&view.transform(), shotFragments, spreadAngle, range, mask,   impactForce,
                        bloodEffect,       impactEffect,  bloodHole,   false, nullptr};
    float damage = damageFor(gunStrength, bulletSize);
    // The damage is captured by value, so changing the gun's strength while the rays are being
    // handled does not alter a shot already fired. An object without a DamageSystem takes none.
    shot.damage = [damage](GameObject& struck) {
        if (auto* part = struck.getComponent<DamageSystem>()) part->TakeDamage(damage);
    };
    co_await ShotRays::fire(*this, std::move(shot));
}

void gun::describe(TypeBuilder<gun>& t) {
    t.field("mask", &gun::mask).field("ammoText", &gun::ammoText);
    WeaponMagazine::describe(t);
    t.field("character", &gun::character)
        .field("auto", &gun::auto_)
        .field("shotFragments", &gun::shotFragments)
        .field("spreadAngle", &gun::spreadAngle)
        .field("startSpreadAngle", &gun::startSpreadAngle)
        .field("gunStrength", &gun::gunStrength)
        .field("bulletSize", &gun::bulletSize)
        .field("range", &gun::range)
        .field("impactForce", &gun::impactForce)
        .field("fireRate", &gun::fireRate)
        .field("reloading", &gun::reloading);
    ShotEffects::describe(t);
    t.field("anim", &gun::anim)
        .field("fpsCam", &gun::fpsCam)
        .field("gunAS", &gun::gunAS)
        .field("shootSound", &gun::shootSound)
        .field("reloadSound", &gun::reloadSound)
        .field("noAmmo", &gun::noAmmo)
        .field("parent", &gun::parent)
        .field("IncreasingFOV", &gun::IncreasingFOV)
        .field("Aiming", &gun::Aiming)
        .field("nextTimeToFire", &gun::nextTimeToFire)
        .op("DisableAim", &gun::DisableAim)
        .routine("Reload", &gun::Reload)
        .routine("Shoot", &gun::Shoot);
}

}  // namespace ragbox

#pragma once
// The player's hitscan firearm. It sits on a weapon model under the weapon holder and ticks
// only while the weapon switcher keeps that model active. A shot fires `shotFragments` rays
// from the view camera, each within the current spread of the view direction; key R reloads
// (the cartridges left in the old clip are lost), key M toggles aiming (a third of the spread,
// slower look), and every shot kicks the view up, jolts the holder and briefly widens the
// camera's field of view. The ammunition lives in the fields for the scene's lifetime.
//
// The spread is worked out once at the start step from the rate, strength and ray count:
// a fast, weak, many-ray gun scatters most. The field-of-view kick moves in fixed steps per
// frame tick, not per second.
#include <string>

#include "game/weapons/FireTrigger.h"
#include "game/weapons/ShotEffects.h"
#include "game/weapons/WeaponMagazine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Animator;
class AudioSource;
class Camera;
class FirstPersonController;
class FlashlightFollow;
class GameObject;
class ParticleSystem;
class Text;

/// Its magazine and shot effects are field groups shared with the other weapons.
class gun : public Behaviour, public WeaponMagazine, public ShotEffects {
public:
    /// Field of view that a shot sets, and the kick's turning points (degrees).
    static constexpr float kKickStart = 70;
    static constexpr float kKickTop = 72;
    /// Look sensitivity while aiming and otherwise.
    static constexpr float kAimSensitivity = 0.3f;
    static constexpr float kHipSensitivity = 0.7f;

    /// Layers that the shot rays can hit.
    LayerMask mask = kDefaultRaycastLayers;
    /// Ammunition display; destroyed at the start step of a gun with maxAmmo.
    Ref<Text> ammoText;
    /// The player's movement controller: recoil target and owner of the look sensitivities.
    Ref<FirstPersonController> character;
    /// true: fires while "Fire1" is held; false: one shot per press.
    bool auto_ = false;
    /// Rays per shot.
    int shotFragments = 8;
    /// Current and hip-fire spread in degrees (both computed at the start step).
    float spreadAngle = 10;
    float startSpreadAngle = 10;
    /// Damage and spread factor (0.1 to 1) and damage addend (1 to 4).
    float gunStrength = 0.3f;
    int bulletSize = 1;
    float range = 100;
    /// Push given to a struck rigid body; also scales the recoil.
    float impactForce = 30;
    /// Shots per second at most.
    float fireRate = 15;
    bool reloading = false;
    /// Weapon model animator with the bool parameters "Aiming" and "Reloading".
    Ref<Animator> anim;
    /// The player's view camera: ray origin and direction, field-of-view kick.
    Ref<Camera> fpsCam;
    Ref<AudioSource> gunAS;
    AudioClip shootSound;
    AudioClip reloadSound;
    AudioClip noAmmo;
    /// The weapon holder's follow-and-sway behaviour.
    Ref<FlashlightFollow> parent;
    /// The field-of-view kick is widening.
    bool IncreasingFOV = false;
    bool Aiming = false;
    /// Earliest game time of the next shot.
    float nextTimeToFire = 0;

    /// Ends aiming (the scene may bind it to a control or an animation event).
    void DisableAim();
    /// Reloads: empties the clip at once, refills it after reloadTime, ready 0.5 s later.
    Routine Reload();
    /// One shot.
    Routine Shoot();
    /// The spread that the start step gives for these settings, in degrees.
    static float startSpreadFor(float fireRate, float gunStrength, int shotFragments);
    /// The damage of one ray for these settings.
    static float damageFor(float gunStrength, int bulletSize);

    /// What the ammunition display shows for the current counters, e.g. "7 / 10 (3)".
    std::string ammoDisplay() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<gun>& t);

private:
    void kickFieldOfView();
    void reloadKey();
    void aimKey();
    void startAiming();
    void stopAiming();
    void setLookSensitivity(float value);
    void trigger();
    void showAmmo();
    bool spendCartridge();

    FireTrigger fire_;
};

}  // namespace ragbox

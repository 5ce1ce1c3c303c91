#pragma once
// The firearm that an angry human holds. It has no input of its own: the owning Character
// draws it by activating its object and steers it through forceFire (fire at will or hold),
// fireRate (0 once the group's target is down: the interval becomes infinite, so the shot
// already due is the last) and UseAble (cleared at death). It counts its cartridges, reloads
// by itself, fires from its own position along its own forward axis and strikes like the
// player's firearm with a fixed damage per ray. One shot runs at a time (`Shooting`).
//
// A gun whose reload finds no spare clip stays `reloading` for good: it has run dry and never
// fires or clicks again, until it is drawn again, tries once more and goes dry at once.
#include "game/bodies/FighterGun.h"
#include "game/weapons/ShotEffects.h"
#include "game/weapons/WeaponMagazine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class GameObject;
class ParticleSystem;

/// Its magazine and shot effects are field groups shared with the other weapons.
class eventGun : public FighterGun, public WeaponMagazine, public ShotEffects {
public:
    /// Slow guns (this rate or less) wait a random extra time between shots.
    static constexpr float kIrregularRate = 5;

    /// Layers that the rays can hit.
    LayerMask mask = kDefaultRaycastLayers;
    /// While false the gun does nothing at all; cleared when its holder dies.
    bool UseAble = true;
    /// true: fire at will at fireRate; false: hold fire. Written by the owning Character.
    bool forceFire = false;
    /// Rays per shot and their largest deviation from the forward axis, in degrees.
    int shotFragments = 8;
    float spreadAngle = 10;
    /// Damage per ray that strikes a body part.
    float damage = 10;
    /// Reach of the gun in scene units; the owner compares it with the distance to its target.
    float range = 100;
    /// Push given to a struck rigid body.
    float impactForce = 30;
    /// Shots per second; 0 ends the firing after the next shot.
    float fireRate = 15;
    /// A reload is under way, or the gun has run dry for good.
    bool reloading = false;
    Ref<AudioSource> gunAS;
    AudioClip shootSound;
    AudioClip noAmmo;
    /// A shot routine is under way.
    bool Shooting = false;
    /// Earliest game time of the next shot.
    float nextTimeToFire = 0;

    /// One shot (ends at once while another is under way).
    Routine Shoot();
    /// Empties the clip, refills it after reloadTime; ready 0.5 s later.
    Routine Reload();
    /// The wait until the next shot at `rate` with `draw` in [0, 5.5 − rate] for slow guns.
    static float intervalFor(float rate, float draw);

    void onEnable() override;
    void onFrame() override;
    float reach() const override { return range; }
    void setForceFire(bool fire) override { forceFire = fire; }
    void setFireRate(float rate) override { fireRate = rate; }
    void setUsable(bool usable) override { UseAble = usable; }
    static void describe(TypeBuilder<eventGun>& t);

private:
    bool readyToFire() const;
    void scheduleNextShot();
    bool spendCartridge();
};

}  // namespace ragbox

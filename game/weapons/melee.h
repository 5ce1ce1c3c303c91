#pragma once
// The player's close-combat weapon. Holding "Fire1" swings it at `APS` swings per second; each
// swing strikes `attackDelay` seconds after it starts, with one ray from the view camera. A
// struck body part takes a fixed damage and plays the hit sound, a struck human bleeds, a struck
// body is pushed. Swings overlap when 1 / APS is shorter than attackDelay; the first to end
// clears the animator's "Attack".
#include "game/weapons/FireTrigger.h"
#include "game/weapons/WeaponPitch.h"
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
struct RaycastHit;

/// The pitch range of its swing sound is a field group shared with the guns.
class melee : public Behaviour, public WeaponPitch {
public:
    /// Pitch range of the hit sound.
    static constexpr float kHitPitchLow = 1;
    static constexpr float kHitPitchHigh = 1.8f;

    /// Layers that the strike ray can hit.
    LayerMask mask = kDefaultRaycastLayers;
    /// Swings per second.
    float APS = 1;
    /// Recoil target.
    Ref<FirstPersonController> character;
    float damage = 10;
    float range = 100;
    /// Push given to a struck rigid body; also scales the recoil.
    float impactForce = 30;
    /// Seconds from the start of a swing to its strike.
    float attackDelay = 0;
    /// Spawned where a human is struck.
    Ref<GameObject> bloodEffect;
    /// Weapon model animator with the bool parameter "Attack".
    Ref<Animator> anim;
    /// The player's view camera: strike origin and direction.
    Ref<Camera> fpsCam;
    Ref<AudioSource> gunAS;
    AudioClip shootSound;
    AudioClip hitSound;
    /// The weapon holder.
    Ref<FlashlightFollow> parent;
    /// Earliest game time of the next swing.
    float nextTimeToFire = 0;

    /// One swing.
    Routine Shoot();

    void onFrame() override;
    static void describe(TypeBuilder<melee>& t);

private:
    void strike(const RaycastHit& hit);

    FireTrigger fire_;
};

}  // namespace ragbox

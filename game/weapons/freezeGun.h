#pragma once
// A tool weapon whose ray freezes a rigid body where it is (kinematic bodies ignore forces
// and gravity) or releases a frozen one. It works at any time scale: while the game is paused
// a use is possible once its time has come, but game time stands still, so the next use waits
// until time runs again.
#include "game/weapons/FireTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class Camera;
class FlashlightFollow;

class freezeGun : public Behaviour {
public:
    float range = 100;
    /// Layers the ray can hit; the player's template keeps the player's own body out.
    LayerMask mask = kDefaultRaycastLayers;
    /// Uses per second at most.
    float fireRate = 15;
    /// Bounds of the random pitch of the use sound.
    float lowestPitch = 0.8f;
    float highestPitch = 1.2f;
    /// Ray origin and direction.
    Ref<Camera> fpsCam;
    Ref<AudioSource> gunAS;
    AudioClip shootSound;
    /// The weapon holder.
    Ref<FlashlightFollow> parent;
    /// Earliest game time of the next use.
    float nextTimeToFire = 0;

    /// One use: jolt, sound, and the struck body's kinematic flag inverted.
    void Shoot();

    void onFrame() override;
    static void describe(TypeBuilder<freezeGun>& t);

private:
    FireTrigger fire_;
};

}  // namespace ragbox

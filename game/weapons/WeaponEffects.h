#pragma once
// The sound and muzzle flash that go with a shot, a swing or a use, shared by every weapon.
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace ragbox {

class AudioSource;
class Behaviour;
class GameObject;
class ParticleSystem;
class Transform;

class WeaponEffects {
public:
    /// Life of a spawned muzzle flash, in seconds of game time.
    static constexpr float kFlashLife = 5;

    /// Sets a random pitch in [lowest, highest] on `source` and plays `clip` once on it.
    static void playPitched(Behaviour& owner, AudioSource& source, const AudioClip& clip,
                            float lowest, float highest);
    /// Spawns `flash` at the muzzle, attached to it and on its layer, plays it and destroys it
    /// later.
    static void muzzleFlash(Behaviour& owner, const Ref<ParticleSystem>& flash,
                            const Ref<Transform>& flashPos);
};

}  // namespace ragbox

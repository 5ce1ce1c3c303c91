#pragma once
// What the hitscan guns (gun, eventGun, NPCgun) show and sound with a shot, as fields a scene
// sets: the pitch range of the shot sound, the muzzle flash template and its muzzle, and what
// a ray leaves where it strikes (WeaponEffects and ShotRays use them).
#include "game/weapons/WeaponPitch.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GameObject;
class ParticleSystem;
class Transform;

struct ShotEffects : WeaponPitch {
    /// Muzzle flash template and the muzzle it is attached to.
    Ref<ParticleSystem> flash;
    Ref<Transform> flashPos;
    /// Effects where a ray strikes anything but a human, and a human; the wound decal.
    Ref<GameObject> impactEffect;
    Ref<GameObject> bloodEffect;
    Ref<GameObject> bloodHole;

    /// The pitch and effect fields, in this order, for a gun type `T`.
    template <class T>
    static void describe(TypeBuilder<T>& t) {
        WeaponPitch::describe(t);
        t.field("flash", static_cast<Ref<ParticleSystem> T::*>(&ShotEffects::flash))
            .field("flashPos", static_cast<Ref<Transform> T::*>(&ShotEffects::flashPos))
            .field("impactEffect", static_cast<Ref<GameObject> T::*>(&ShotEffects::impactEffect))
            .field("bloodEffect", static_cast<Ref<GameObject> T::*>(&ShotEffects::bloodEffect))
            .field("bloodHole", static_cast<Ref<GameObject> T::*>(&ShotEffects::bloodHole));
    }
};

}  // namespace ragbox

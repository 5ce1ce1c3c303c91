#pragma once
// A simple gun for scripted shooters: no ammunition, no owner and no input. Raising
// `gonnaShoot` (the scene binds RequestShot to an event or animation, or sets requestEvery for
// a repeating request) gives one shot at the next allowed moment. Its rays hurt the player only:
// a ray that strikes the object carrying the player's "Player" behaviour passes its damage to
// that behaviour's TakeDamage (the blood overlay); humans and other objects get the usual
// effects, holes and pushes but no damage.
#include "game/weapons/ShotEffects.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class GameObject;
class ParticleSystem;

/// Its shot effects are a field group shared with the other guns.
class NPCgun : public Behaviour, public ShotEffects {
public:
    int shotFragments = 8;
    /// Largest deviation of a ray from the gun's forward axis, in degrees.
    float spreadAngle = 10;
    /// Amount passed to the player's blood overlay per ray.
    float damage = 10;
    float range = 100;
    float impactForce = 30;
    /// Shots per second at most.
    float fireRate = 15;
    Ref<AudioSource> gunAS;
    AudioClip shootSound;
    /// While false, raised shots are dropped (for good once UnuseAble ran).
    bool useAble = true;
    /// A shot is requested.
    bool gonnaShoot = false;
    /// Earliest game time of the next shot.
    float nextTimeToFire = 0;
    /// Seconds between repeated requests from the start step on; 0 or less: none.
    float requestEvery = 0;

    /// Drops every later request.
    void UnuseAble();
    /// Raises gonnaShoot (for bound events, animation events and delayed calls).
    void RequestShot();
    /// One shot.
    Routine Shoot();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<NPCgun>& t);

private:
    void hurtPlayer(GameObject& struck) const;
};

}  // namespace ragbox

#pragma once
// The hitscan rays that every firearm fires, and what one ray does to what it strikes. The
// player's gun, the fighters' gun and the scripted shooters' gun differ only in where the rays
// leave from, what a hit hurts and which tags count as flesh; everything else lives here once.
//
// A ray that strikes a kinematic (animated) body gives it a small push at once and a hard push
// 0.01 seconds later, and the rest of the shot waits for that second push: a shot into a crowd
// of standing humans therefore lands over several frames. The rays keep reading the muzzle's
// pose as they go, so a muzzle that moves during such a wait fires the remaining rays from
// where it is then.
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Types.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

class Behaviour;
class GameObject;
class Random;
class Rigidbody;
class Transform;

/// One shot's settings, copied into the running shot so later field changes do not touch it.
struct ShotParameters {
    /// Rays leave from its position, around its forward axis.
    Ref<Transform> muzzle;
    int fragments = 8;
    /// Largest deviation of a ray from the forward axis, in degrees.
    float spreadAngle = 10;
    float range = 100;
    LayerMask mask = kDefaultRaycastLayers;
    /// Push against the surface normal of a struck rigid body.
    float impactForce = 30;
    /// Spawned where a ray strikes flesh and elsewhere; destroyed 2 seconds later.
    Ref<GameObject> bloodEffect;
    Ref<GameObject> impactEffect;
    /// Stuck onto a struck human (tag "NPC"), on the object of the struck collider; destroyed
    /// kHoleLife seconds later.
    Ref<GameObject> bloodHole;
    /// Besides "NPC", the player's tag also bleeds (the scripted shooters' rays).
    bool playerBleeds = false;
    /// What a hit hurts: called with the hit object of every ray that strikes something.
    std::function<void(GameObject&)> damage;
};

class ShotRays {
public:
    /// Push that a kinematic body gets 0.01 seconds after it was struck.
    static constexpr float kKinematicPush = 1000;
    /// Delay of that push, which also holds back the remaining rays of the shot.
    static constexpr float kKinematicWait = 0.01f;
    /// Life of an impact or blood effect, in seconds of game time.
    static constexpr float kEffectLife = 2;
    /// Life of a blood hole, in seconds of game time: long enough to read a body's wounds,
    /// short enough that a long game of shooting does not pile them up without end.
    static constexpr float kHoleLife = 30;

    /// Casts every ray of one shot on behalf of `owner` (which owns the routine).
    static Routine fire(Behaviour& owner, ShotParameters shot);
    /// A direction within `spreadAngle` degrees of `forward`: the look rotation turned
    /// towards a uniformly random rotation by a random angle (rotation drawn first).
    static Vector3 spreadDirection(Random& random, const Vector3& forward, float spreadAngle);
    /// The push of one hit at once; returns the struck body when it is kinematic and so owes
    /// the hard push after kKinematicWait, or null.
    static Ref<Rigidbody> pushAtOnce(const RaycastHit& hit, float impactForce);
    /// The hard push owed to a kinematic body, unless it has been destroyed meanwhile.
    static void secondPush(const Ref<Rigidbody>& struck, const Vector3& normal);

private:
    static void strike(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit);
    static void spawnEffect(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit,
                            bool flesh);
    static void stickHole(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit);
};

}  // namespace ragbox

/*
 * Runs a shot as a coroutine: fire draws a direction for a ray, casts it, hands a hit to strike
 * for damage and marks, then pushes the struck body. The shot settings travel by reference through
 * the helpers, which keep no state of their own. Damage comes before the push, so the kinematic
 * test sees the body as the damage callback left it.
 */
#include "game/weapons/ShotRays.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

// The settings come by value because the coroutine outlives the call, and a reference could dangle
// after the first wait.
Routine ShotRays::fire(Behaviour& owner, ShotParameters shot) {
    for (int i = 0; i < shot.fragments; ++i) {
        // Looked up again for each ray, since a reference kept across the wait below could outlive
        // the transform.
        Transform& muzzle = owner.require(shot.muzzle, "muzzle");
        Vector3 direction = spreadDirection(owner.random(), muzzle.forward(), shot.spreadAngle);
        RaycastHit hit;
        if (!Physics::raycast(owner.engine(), muzzle.position(), direction, hit, shot.range,
                              shot.mask)) {
            continue;
        }
        strike(owner, shot, hit);
        if (Ref<Rigidbody> held = pushAtOnce(hit, shot.impactForce)) {
            // Only a kinematic hit suspends the loop: eight such hits add up to at least 0.08
            // seconds of waiting.
            co_await wait::seconds(kKinematicWait);
            secondPush(held, hit.normal);
        }
    }
}

Vector3 ShotRays::spreadDirection(Random& random, const Vector3& forward, float spreadAngle) {
    Quaternion look = rotation::lookRotation(forward);
    Quaternion target = random.rotationUniform();
    float degrees = random.range(0.0f, spreadAngle);
    // The turn stops at the target if that is nearer than the drawn angle. A draw of 6 degrees
    // bends the ray by at most 6, and by less when part of the turn is roll about the forward
    // axis.
    return rotation::rotateTowards(look, target, degrees) * axis::forward;
}

Ref<Rigidbody> ShotRays::pushAtOnce(const RaycastHit& hit, float impactForce) {
    Rigidbody* body = hit.rigidbody();
    if (!body) return {};
    body->addForce(-hit.normal * impactForce);
    return body->isKinematic() ? Ref<Rigidbody>(body) : Ref<Rigidbody>();
}

void ShotRays::secondPush(const Ref<Rigidbody>& struck, const Vector3& normal) {
    // The body may have been destroyed (a gib, a severed limb) during the wait.
    if (Rigidbody* body = struck.get()) body->addForce(-normal * kKinematicPush);
}

void ShotRays::strike(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit) {
    GameObject& struck = *hit.gameObject();
    if (shot.damage) shot.damage(struck);
    bool human = struck.compareTag("NPC");
    bool flesh = human || (shot.playerBleeds && struck.compareTag("Player"));
    // Without blood, flesh shows no mark at all (not the dust of a wall).
    const bool bloodless = PlayerSettings::gore(owner.settings()) == GoreLevel::NoBlood;
    // Leaves only after the damage callback has run, so the gore setting changes what is seen and
    // not what is hurt.
    if (flesh && bloodless) return;
    spawnEffect(owner, shot, hit, flesh);
    // A bleeding player gets the blood effect but no hole.
    if (human) stickHole(owner, shot, hit);
}

void ShotRays::spawnEffect(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit,
                           bool flesh) {
    const Ref<GameObject>& effect = flesh ? shot.bloodEffect : shot.impactEffect;
    GameObject& spawned = owner.spawn(owner.require(effect, flesh ? "bloodEffect" : "impactEffect"),
                                      hit.point, rotation::lookRotation(hit.normal));
    owner.destroy(spawned, kEffectLife);
}

void ShotRays::stickHole(Behaviour& owner, const ShotParameters& shot, const RaycastHit& hit) {
    GameObject& hole = owner.spawn(owner.require(shot.bloodHole, "bloodHole"), hit.point,
                                   rotation::fromToRotation(axis::forward, hit.normal));
    // On the struck collider's own object, so that the hole moves with that body part.
    hole.transform().setParent(&hit.collider->gameObject().transform());
    owner.destroy(hole, kHoleLife);
}

}  // namespace ragbox

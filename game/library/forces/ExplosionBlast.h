#pragma once
// One explosion of the explosion behaviours: every collider overlapping the sphere around a
// centre hands the rigid body on its own object the engine's explosion force. A collider
// whose object has no rigid body of its own (a child part of a compound body) is skipped, and
// a body with several overlapping colliders on its object is pushed once per collider.
#include "platform/math/Types.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class Collider;
class Engine;

struct ExplosionBlast {
    /// Strength at the centre; falls linearly to zero at `radius`.
    float force = 100;
    /// Radius of the overlap sphere and of the falloff.
    float radius = 5;
    /// How far below the centre the push direction is taken from.
    float upwardsModifier = 0;
    /// How the force acts on each body.
    ForceMode forceMode = ForceMode::Force;

    /// Explodes at `center`; with `sightTest` only colliders that a ray from the centre
    /// towards their object meets first are pushed.
    void explode(Engine& engine, const Vector3& center, bool sightTest) const;

private:
    /// Whether the first collider on the ray from `center` to the collider's object is it.
    static bool inSight(Engine& engine, const Vector3& center, Collider& collider);
};

}  // namespace ragbox

#pragma once
// The drop steps shared by bleeding body parts and gibs: a ray nearly straight down from the
// bleeding piece that either lays a new blood decal where it lands or, landing on an existing
// decal, grows that one instead (which bounds the number of decal objects).
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class Behaviour;
class GameObject;
class Random;
class Transform;

class BloodDrop {
public:
    /// Longest fall a drop is traced for, in scene units.
    static constexpr float kMaxFall = 100;
    /// Largest tilt of a drop away from straight down, in degrees.
    static constexpr float kMaxTilt = 5;
    /// Growth of a hit decal's x and y scale, divided by (its x scale + 1).
    static constexpr float kGrowth = 0.007f;

    /// Casts one drop from `from` against `mask`; on a "Decal" it grows that decal, elsewhere
    /// it spawns `templates[index]` at the hit point facing along the surface normal. Throws
    /// MissingReference when a decal must be spawned and `templates[index]` is not there.
    static void fall(Behaviour& source, const Vector3& from, LayerMask mask,
                     const std::vector<Ref<GameObject>>& templates, int index);
    /// A direction within a random angle in [0, kMaxTilt] degrees of straight down.
    static Vector3 direction(Random& random);
    /// Grows a decal that a drop has landed on; large pools grow ever more slowly.
    static void grow(Transform& decal);
};

}  // namespace ragbox

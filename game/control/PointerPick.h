#pragma once
// What a press of the pointer lands on in the world. Blood (objects tagged "Decal": the pools
// and drops that bleeding leaves) is looked through, never picked: a pool spreading under a
// human would otherwise take the press meant for its legs. Blood keeps its colliders, which
// the bleeding rays need to find and grow existing pools.
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

namespace ragbox {

class Engine;

class PointerPick {
public:
    /// The tag of blood decals.
    static constexpr const char* kDecalTag = "Decal";

    /// The nearest hit along `ray` (unlimited, default layers) on anything but blood.
    static bool cast(Engine& engine, const Ray& ray, RaycastHit& hit);
};

}  // namespace ragbox

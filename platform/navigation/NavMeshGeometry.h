#pragma once
// The triangles a navigation mesh is built from: the surfaces of the scene's static
// colliders, each triangle marked as ground agents may walk on or as an obstacle.
#include <vector>

#include "platform/math/Types.h"

namespace ragbox {

class PhysicsWorld;

struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    /// One per triangle: true for walkable ground.
    std::vector<bool> walkable;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Static, solid colliders of `physics`: those marked walkable give ground, the others
    /// obstacles. Bodies, triggers and character controllers are left out.
    static NavMeshGeometry fromStaticColliders(const PhysicsWorld& physics);
};

}  // namespace ragbox

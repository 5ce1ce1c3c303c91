#pragma once
// Surface triangles of the primitive shapes, in world space, wound so that (b - a) x (c - a)
// points outwards. Navigation meshes are rasterised from these.
#include <vector>

#include "platform/math/Types.h"
#include "platform/physics/Pose.h"

namespace ragbox::shapes {

/// A box of `halfExtents` placed at `pose`.
void appendBox(const Pose& pose, const Vector3& halfExtents, std::vector<Vector3>& vertices,
               std::vector<int>& indices);
/// A capsule along the pose's `axis` (0 = x, 1 = y, 2 = z) whose straight part is
/// 2 * `halfLength` long; a sphere when `halfLength` is 0.
void appendCapsule(const Pose& pose, float radius, float halfLength, int axis,
                   std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace ragbox::shapes

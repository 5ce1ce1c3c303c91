#pragma once
// The six planes of a camera's view volume, for culling and visibility tests.
#include <array>

#include "platform/math/Bounds.h"

namespace ragbox {

class Frustum {
public:
    /// The volume that `viewProjection` (GL clip space, depth -1..1) maps into the unit cube.
    explicit Frustum(const Matrix4& viewProjection);

    /// Whether any part of the box may be inside (conservative: never misses a visible box).
    bool intersects(const Bounds& box) const;
    /// Whether a sphere may be inside.
    bool intersects(const Vector3& center, float radius) const;

private:
    // Each plane as (normal, distance) with the inside where dot(normal, p) + distance >= 0.
    std::array<Vector4, 6> planes_;
};

}  // namespace ragbox

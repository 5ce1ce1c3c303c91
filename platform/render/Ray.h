#pragma once
// A half-line from an origin along a unit direction, as camera rays through screen points
// and physics queries use it.
#include "platform/math/VectorMath.h"

namespace ragbox {

struct Ray {
    Vector3 origin{0};
    /// Unit length (zero only when built from a zero direction).
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(vec::normalized(towards)) {}
    /// The point `distance` along the ray.
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ragbox

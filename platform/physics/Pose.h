#pragma once
// A rigid placement (position and rotation, no scale) and the world placement of transforms
// composed the way Transform composes them, without building matrices.
#include "platform/math/Types.h"

namespace ragbox {

class Transform;

/// Position and rotation; applying it maps a point p to position + rotation * p.
struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};

    Vector3 apply(const Vector3& p) const { return position + rotation * p; }
    /// This pose followed by `local` (local expressed in this pose's frame).
    Pose operator*(const Pose& local) const {
        return Pose{apply(local.position), rotation * local.rotation};
    }
    Pose inverse() const {
        Quaternion inv = glm::conjugate(rotation);
        return Pose{inv * -position, inv};
    }
};

/// Whether two poses are the same to within float noise (a micrometre, a twentieth of a degree).
inline bool nearlySame(const Pose& a, const Pose& b) {
    return glm::length(a.position - b.position) < 1e-6f &&
           glm::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - 1e-7f;
}

/// World position, rotation and (lossy) scale of a transform.
struct WorldPlacement {
    Pose pose;
    Vector3 scale{1};

    /// The world placement of a child whose local values are given.
    WorldPlacement child(const Vector3& localPosition, const Quaternion& localRotation,
                         const Vector3& localScale) const {
        return WorldPlacement{
            Pose{pose.apply(scale * localPosition), pose.rotation * localRotation},
            scale * localScale};
    }
    /// Local position and rotation under this placement that put a child at `world`.
    Pose localOf(const Pose& world) const;
};

/// World placement of `t`, walking up to the root. Ignores shear, as lossyScale does.
WorldPlacement worldPlacement(const Transform& t);
/// World placement of `t` given the placement of its ancestor `ancestor` (walks up to it).
WorldPlacement worldPlacementBelow(const Transform& t, const Transform& ancestor,
                                   const WorldPlacement& ancestorPlacement);

}  // namespace ragbox

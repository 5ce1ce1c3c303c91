#pragma once
// The local pose of every bone an animator controller animates.
#include <vector>

#include "platform/math/Types.h"

namespace ragbox {

/// A bone's local rotation and position.
struct BonePose {
    Quaternion rotation{1, 0, 0, 0};
    Vector3 position{0, 0, 0};
};

/// Indexed like the controller's bones.
using SkeletonPose = std::vector<BonePose>;

/// `from` moved towards `to` by `weight` in [0, 1], bone by bone (both the same size).
void blendPoses(const SkeletonPose& from, const SkeletonPose& to, float weight, SkeletonPose& out);

}  // namespace ragbox

/*
 * Mixes two poses bone by bone, turning rotations by slerp and moving positions by lerp.
 */
#include "platform/animation/SkeletonPose.h"

#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox {

void blendPoses(const SkeletonPose& from, const SkeletonPose& to, float weight, SkeletonPose& out) {
    out.resize(to.size());
    // The count comes from `to`, so `from` must have at least as many bones.
    for (size_t i = 0; i < to.size(); ++i) {
        out[i].rotation = rotation::slerp(from[i].rotation, to[i].rotation, weight);
        out[i].position = vec::lerp(from[i].position, to[i].position, weight);
    }
}

}  // namespace ragbox

#pragma once
// The transforms an animator poses, found by path below its object, and their rest pose.
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonPose.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ragbox {

/// A bone whose path names nothing is left out (and listed in missing()); a bone destroyed
/// later (a severed limb) is skipped from then on.
class BoneBinding {
public:
    /// Finds every bone of `controller` below `root` and records its current pose as rest.
    void bind(Transform& root, const AnimatorController& controller);
    bool bound() const { return bound_; }
    /// Paths that named no object when bound.
    const std::vector<std::string>& missing() const { return missing_; }
    /// The local poses found when bound (identity for missing bones).
    const SkeletonPose& restPose() const { return rest_; }
    /// Writes the animated channels of `pose` into the bones.
    void write(const SkeletonPose& pose) const;

private:
    struct Bone {
        Ref<Transform> transform;
        bool rotation = false;
        bool position = false;
    };
    std::vector<Bone> bones_;
    std::vector<std::string> missing_;
    SkeletonPose rest_;
    bool bound_ = false;
};

}  // namespace ragbox

#pragma once
// The local pose of every transform in an object's subtree (a human is a tree of limbs), taken
// at one moment and put back later. Putting it back also stops the bodies in it: a body put back
// where it was should stay there, not fly on with the speed it had when it was moved away.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class GameObject;
class Transform;

class PoseSnapshot {
public:
    PoseSnapshot() = default;
    /// The poses of `root` and everything below it, as they are now.
    explicit PoseSnapshot(GameObject& root);

    /// Moves every transform still alive back to its recorded pose.
    void restore() const;
    /// Whether any transform is recorded.
    bool empty() const { return poses_.empty(); }
    /// Whether `other` records the same transforms at the same poses (to within float noise).
    bool sameAs(const PoseSnapshot& other) const;

private:
    struct Entry {
        Ref<Transform> transform;
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    std::vector<Entry> poses_;
};

}  // namespace ragbox

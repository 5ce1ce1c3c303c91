#pragma once
// The keyframes of one bone in one clip: local rotations and local positions over time.
#include <vector>

#include "platform/math/Types.h"

namespace ragbox {

/// Keys are sorted by time; between keys rotations interpolate spherically and positions
/// linearly, and outside the keys the end values hold. An empty channel leaves the bone's
/// rest value.
class BoneTrack {
public:
    struct RotationKey {
        float time = 0;
        Quaternion value{1, 0, 0, 0};
    };
    struct PositionKey {
        float time = 0;
        Vector3 value{0, 0, 0};
    };

    explicit BoneTrack(int bone) : bone_(bone) {}

    /// Index of the bone in the controller's bone list.
    int bone() const { return bone_; }
    std::vector<RotationKey>& rotationKeys() { return rotation_; }
    std::vector<PositionKey>& positionKeys() { return position_; }
    const std::vector<RotationKey>& rotationKeys() const { return rotation_; }
    const std::vector<PositionKey>& positionKeys() const { return position_; }
    /// Time of the last key of either channel.
    float lastKeyTime() const;

    /// Writes the channels this track has, at `time` seconds, into `rotation` and `position`.
    void sample(float time, Quaternion& rotation, Vector3& position) const;

private:
    int bone_;
    std::vector<RotationKey> rotation_;
    std::vector<PositionKey> position_;
};

}  // namespace ragbox

#pragma once
// Cheap change detection for transforms that physics mirrors. Transform::version() only
// changes with an object's own local pose, so a mirror hashes the versions along the parent
// chain: moving any ancestor changes the hash. Walks stop at a given ancestor whose own hash
// stands in for everything above it, which keeps the walk of a ragdoll limb to one step.
#include <cstdint>

namespace ragbox {

class Transform;

struct TransformWalk {
    /// Changes when a local pose on the way (or the stop's hash) changes.
    uint64_t state = 0;
    /// Changes when the chain of transforms on the way changes (re-parenting).
    uint64_t structure = 0;
    /// Transforms visited, the start included and the stop excluded.
    int length = 0;
    /// Whether the walk met `stop` (false when it ran to the root).
    bool reachedStop = false;
};

/// Walks from `start` up to `stop` (exclusive) or the root; `stopHash` is mixed in at the stop.
TransformWalk walkTransforms(const Transform& start, const Transform* stop, uint64_t stopHash);

}  // namespace ragbox

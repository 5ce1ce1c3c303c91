/*
 * Computes world placements by collecting a transform's ancestors into a fixed array on the stack
 * and composing them from the top down. localOf goes the other way, from a world pose back to
 * local values.
 */
#include "platform/physics/Pose.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace ragbox {
namespace {

// Deeper hierarchies than this are walked recursively; ragdolls and levels stay far below.
constexpr int kMaxChain = 64;

WorldPlacement composeDown(const Transform* const* chain, int count, WorldPlacement placement) {
    // The chain is stored child first, so it is walked backwards to apply each parent before its
    // child.
    for (int i = count - 1; i >= 0; --i) {
        const Transform& t = *chain[i];
        placement = placement.child(t.localPosition(), t.localRotation(), t.localScale());
    }
    return placement;
}

}  // namespace

Pose WorldPlacement::localOf(const Pose& world) const {
    Quaternion inv = glm::conjugate(pose.rotation);
    Vector3 safeScale;
    for (int i = 0; i < 3; ++i) {
        // A zero scale becomes 1e-9 to avoid dividing by zero, and the sign is kept for mirrored
        // axes. With scale 2 and an offset of 4, the local position is 2.
        float magnitude = std::max(std::abs(scale[i]), 1e-9f);
        safeScale[i] = scale[i] < 0 ? -magnitude : magnitude;
    }
    return Pose{(inv * (world.position - pose.position)) / safeScale, inv * world.rotation};
}

WorldPlacement worldPlacement(const Transform& t) {
    const Transform* chain[kMaxChain];
    int count = 0;
    const Transform* current = &t;
    while (current && count < kMaxChain) {
        chain[count++] = current;
        current = current->parent();
    }
    // A transform left over after 64 entries is the next ancestor up, whose own placement starts
    // the composition.
    WorldPlacement top = current ? worldPlacement(*current) : WorldPlacement{};
    return composeDown(chain, count, top);
}

WorldPlacement worldPlacementBelow(const Transform& t, const Transform& ancestor,
                                   const WorldPlacement& ancestorPlacement) {
    const Transform* chain[kMaxChain];
    int count = 0;
    const Transform* current = &t;
    while (current && current != &ancestor && count < kMaxChain) {
        chain[count++] = current;
        current = current->parent();
    }
    // Reached when the ancestor is not above the transform or lies too far up; the full walk then
    // ignores the given placement.
    if (current != &ancestor) return worldPlacement(t);
    return composeDown(chain, count, ancestorPlacement);
}

}  // namespace ragbox

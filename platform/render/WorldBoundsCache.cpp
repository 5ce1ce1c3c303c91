/*
 * Keeps a world box per render slot and recomputes it when the transform's version or the local
 * box changes. added() and removed() must mirror each change of the renderer list, or bounds()
 * would pair a renderer with another one's transform.
 */
#include "platform/render/WorldBoundsCache.h"

#include <cstring>

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace ragbox {
namespace {

// Bits, not values: a -0 and a 0 are equal values yet give boxes with different bits.
bool sameBits(const Bounds& a, const Bounds& b) {
    return std::memcmp(&a.center, &b.center, sizeof(Vector3)) == 0 &&
           std::memcmp(&a.extents, &b.extents, sizeof(Vector3)) == 0;
}

}  // namespace

void WorldBoundsCache::added(size_t slot, Renderer& renderer) {
    if (entries_.size() <= slot) entries_.resize(slot + 1);
    // Starts from a blank entry, so no box of an earlier renderer counts as kept.
    entries_[slot] = Entry();
    entries_[slot].transform = &renderer.transform();
}

void WorldBoundsCache::removed(size_t slot) {
    // The caller's list must make the same move. For the last slot this copies the entry onto
    // itself before dropping it.
    entries_[slot] = entries_.back();
    entries_.pop_back();
}

const Bounds& WorldBoundsCache::bounds(size_t slot, const Renderer& renderer) {
    Entry& entry = entries_[slot];
    Bounds local = renderer.localBounds();
    if (renderer.boundsInWorldSpace()) {
        // Forgets the kept box, so a renderer that later returns to local bounds is computed
        // afresh.
        entry.kept = false;
        entry.world = local;
        return entry.world;
    }
    const Transform& transform = *entry.transform;
    if (entry.kept && entry.worldVersion == transform.worldVersion() &&
        sameBits(entry.local, local))
        return entry.world;
    entry.world = local.transformed(transform.localToWorldMatrix());
    entry.local = local;
    entry.worldVersion = transform.worldVersion();
    entry.kept = true;
    return entry.world;
}

}  // namespace ragbox

#include "platform/physics/TransformWalk.h"

#include "platform/core/Transform.h"

namespace ragbox {
namespace {

// A 64-bit mixer (from MurmurHash3's finaliser): every input bit affects every output bit,
// so a single version bump anywhere on the chain changes the result.
uint64_t mix(uint64_t h, uint64_t value) {
    h ^= value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

}  // namespace

TransformWalk walkTransforms(const Transform& start, const Transform* stop, uint64_t stopHash) {
    TransformWalk walk;
    for (const Transform* t = &start; t; t = t->parent()) {
        if (t == stop) {
            walk.reachedStop = true;
            walk.state = mix(walk.state, stopHash);
            break;
        }
        walk.state = mix(walk.state, t->version());
        walk.structure = mix(walk.structure, reinterpret_cast<uintptr_t>(t));
        ++walk.length;
    }
    walk.state = mix(walk.state, walk.structure);
    return walk;
}

}  // namespace ragbox

/*
 * Evaluates one bone's keys at a given time: sample() sends each channel that has keys through
 * sampleKeys(), where the value type selects the mix() overload, slerp or lerp.
 */
#include "platform/animation/BoneTrack.h"

#include <algorithm>

#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox {
namespace {

Quaternion mix(const Quaternion& a, const Quaternion& b, float t) {
    return rotation::slerp(a, b, t);
}
Vector3 mix(const Vector3& a, const Vector3& b, float t) {
    return vec::lerp(a, b, t);
}

// Keys are few per track (a handful per cycle), so a binary search is as much as it needs.
template <class Key>
auto sampleKeys(const std::vector<Key>& keys, float time) {
    // This finds the first key later than time, so both end tests must precede the step back to
    // the key before. With keys at 0 and 2, time 0.5 gives t = 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    float span = after->time - before.time;
    float t = span > 0 ? (time - before.time) / span : 1.0f;
    return mix(before.value, after->value, t);
}

}  // namespace

float BoneTrack::lastKeyTime() const {
    float last = 0;
    if (!rotation_.empty()) last = std::max(last, rotation_.back().time);
    if (!position_.empty()) last = std::max(last, position_.back().time);
    return last;
}

void BoneTrack::sample(float time, Quaternion& rotation, Vector3& position) const {
    // sampleKeys() needs at least one key, and an empty channel must leave the caller's value
    // alone.
    if (!rotation_.empty()) rotation = sampleKeys(rotation_, time);
    if (!position_.empty()) position = sampleKeys(position_, time);
}

}  // namespace ragbox

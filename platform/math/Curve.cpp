/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * tangents with Hermite weights. The constructor and addKey both sort, because the binary search
 * in evaluate relies on time order.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace ragbox {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    sortKeys();
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void Curve::addKey(const Key& key) {
    keys_.push_back(key);
    sortKeys();
}

void Curve::sortKeys() {
    // Stable, so keys sharing a time keep their insertion order; between the end keys, the last of
    // them sets the value from that time on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns above leave a key on both sides, so `next` is neither begin nor end.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, hence the span factor: linear(0, 0, 2, 4) at time 1
    // gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool operator==(const Curve& a, const Curve& b) {
    return std::equal(a.keys_.begin(), a.keys_.end(), b.keys_.begin(), b.keys_.end(),
                      [](const Curve::Key& x, const Curve::Key& y) {
                          return x.time == y.time && x.value == y.value &&
                                 x.inTangent == y.inTangent && x.outTangent == y.outTangent;
                      });
}

}  // namespace ragbox

#pragma once
// A float curve of keys with tangents, evaluated as cubic Hermite segments.
#include <vector>

namespace ragbox {

class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve linear(float t0, float v0, float t1, float v1);
    /// An ease-in-out from (t0, v0) to (t1, v1) with flat tangents.
    static Curve easeInOut(float t0, float v0, float t1, float v1);

    /// Value at `time`; before the first key and after the last the end values hold.
    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    void addKey(const Key& key);
    bool empty() const { return keys_.empty(); }
    /// Time of the last key (0 for an empty curve).
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    friend bool operator==(const Curve& a, const Curve& b);

private:
    void sortKeys();
    std::vector<Key> keys_;
};

}  // namespace ragbox

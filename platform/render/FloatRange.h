#pragma once
// A value drawn between two bounds (both included), written in files as one number (a
// constant) or [min, max].
#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    /// The value at `t` in [0, 1] between the bounds.
    float at(float t) const { return min + (max - min) * t; }
    FloatRange scaled(float factor) const { return {min * factor, max * factor}; }
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

template <>
struct FieldCodec<FloatRange> {
    static void load(const Json& j, FloatRange& out, LoadContext& ctx);
    static Json save(const FloatRange& r);
    static void copy(const FloatRange& from, FloatRange& to, const RefRemap&) { to = from; }
};

}  // namespace ragbox

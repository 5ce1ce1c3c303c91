#pragma once
// An axis-aligned box given by its centre and extents (half sizes), as renderers report
// their world bounds.
#include "platform/math/Types.h"

namespace ragbox {

struct Bounds {
    Vector3 center{0};
    /// Half the size along each axis; never negative.
    Vector3 extents{0};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    /// The box from corner `lo` to corner `hi`.
    static Bounds fromMinMax(const Vector3& lo, const Vector3& hi);
    /// Grows the box to hold `point`.
    void encapsulate(const Vector3& point);
    /// Grows the box to hold `other`.
    void encapsulate(const Bounds& other);
    bool contains(const Vector3& point) const;
    /// The world box holding this local box after `matrix` (the box of its eight corners).
    Bounds transformed(const Matrix4& matrix) const;
};

}  // namespace ragbox

#pragma once
// Which of the 32 layers collide with which. Symmetric; every pair collides by default.
#include <array>
#include <cstdint>

#include "platform/math/Types.h"

namespace ragbox {

class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(~0u); }

    bool collides(int a, int b) const { return (rows_[a] >> b) & 1u; }
    /// Sets both a-b and b-a.
    void set(int a, int b, bool collide) {
        setBit(a, b, collide);
        setBit(b, a, collide);
    }
    /// Bullet filter group of an object on `layer`: its layer's bit.
    static int group(int layer) { return static_cast<int>(1u << layer); }
    /// Bullet filter mask of an object on `layer`: the layers it collides with.
    int mask(int layer) const { return static_cast<int>(rows_[layer]); }

private:
    void setBit(int row, int column, bool on) {
        if (on) {
            rows_[row] |= 1u << column;
        } else {
            rows_[row] &= ~(1u << column);
        }
    }
    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace ragbox

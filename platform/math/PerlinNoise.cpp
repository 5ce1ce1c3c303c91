#include "platform/math/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ragbox::noise {
namespace {

constexpr int kLattice = 256;

/// A fixed shuffle of 0..255 (Fisher-Yates driven by a small LCG), doubled so that corner
/// lookups never wrap by hand.
std::array<uint8_t, 2 * kLattice> makePermutation() {
    std::array<uint8_t, 2 * kLattice> p{};
    for (int i = 0; i < kLattice; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = kLattice - 1; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(p[i], p[j]);
    }
    for (int i = 0; i < kLattice; ++i) p[kLattice + i] = p[i];
    return p;
}

const std::array<uint8_t, 2 * kLattice>& permutation() {
    static const auto table = makePermutation();
    return table;
}

/// Quintic fade: zero first and second derivatives at 0 and 1, so the noise has no creases.
float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// Dot product of the offset with one of eight gradients picked by `hash`.
float gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float perlin(float x, float y) {
    const auto& p = permutation();
    float fx = std::floor(x), fy = std::floor(y);
    int xi = static_cast<int>(static_cast<int64_t>(fx) & (kLattice - 1));
    int yi = static_cast<int>(static_cast<int64_t>(fy) & (kLattice - 1));
    float dx = x - fx, dy = y - fy;
    int a = p[xi] + yi, b = p[xi + 1] + yi;
    float u = fade(dx), v = fade(dy);
    float bottom = lerp(gradient(p[a], dx, dy), gradient(p[b], dx - 1, dy), u);
    float top = lerp(gradient(p[a + 1], dx, dy - 1), gradient(p[b + 1], dx - 1, dy - 1), u);
    // The diagonal gradients reach at most 1 in magnitude over a cell; map [-1, 1] to [0, 1].
    return std::clamp(0.5f + 0.5f * lerp(bottom, top, v), 0.0f, 1.0f);
}

}  // namespace ragbox::noise

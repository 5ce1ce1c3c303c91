/*
 * Draws integers, floats and geometric samples from four 32-bit words of state. setSeed() fills
 * the state, nextU32() advances it, and every other draw goes through nextU32(), so an added or
 * dropped call shifts all later results.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

// `k` must be 1 to 31; 0 would shift by 32, which is undefined.
uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

void Random::setSeed(uint64_t seed) {
    // Each call advances the local `seed`, so `a` and `b` come from successive steps.
    uint64_t a = splitmix64(seed), b = splitmix64(seed);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::nextU32() {
    uint32_t result = rotl(state_[1] * 5, 7) * 9;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can exceed an int, as from INT_MIN to INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t draw;
    // For a span of 10, 2^32 % 10 is 6, so draws from 4294967290 up are repeated.
    do {
        draw = nextU32();
    } while (draw >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(draw % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Random::range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height on a sphere have equal area, so a uniform z gives uniform points.
    float z = range(-1.0f, 1.0f);
    float angle = value() * kTwoPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * kTwoPi;
    // Area grows with the square of the radius: a draw of 0.25 gives 0.5.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: uniform over the rotation group.
    float u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
    // The squares of `a` and `b` sum to 1, so normalising only removes rounding error.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::normalize(
        Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace ragbox

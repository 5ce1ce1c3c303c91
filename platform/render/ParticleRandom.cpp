/*
 * Steps a 32-bit xorshift state and shapes its draws into directions and disc points.
 */
#include "platform/render/ParticleRandom.h"

#include <algorithm>
#include <cmath>

namespace ragbox {

float ParticleRandom::next() {
    // xorshift32: plenty for the look of sparks and blood.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeping the top 24 bits, which a float holds exactly, means the result cannot round up to 1.
    return float(state_ >> 8) / float(1u << 24);
}

Vector3 ParticleRandom::onUnitSphere() {
    float z = range(-1, 1), angle = range(0, 6.28318531f);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 ParticleRandom::insideUnitDisc() {
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    float r = std::sqrt(next()), angle = range(0, 6.28318531f);
    return {r * std::cos(angle), r * std::sin(angle), 0};
}

}  // namespace ragbox

/*
 * Turns a frequency and a Q into filter coefficients. Each design takes its cosine and alpha from
 * design() and passes six raw coefficients to the constructor, which divides by a0 so that
 * process() needs no division. The three designs share their denominator, and so their poles; only
 * the numerators differ.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// Angular design frequency and the alpha term shared by the designs below, with the
/// frequency kept inside (0, Nyquist) so the section stays stable.
struct Design {
    double cosW, alpha;
};

Design design(float frequencyHz, float q, float sampleRate) {
    double nyquist = sampleRate * 0.5;
    // At 48000 Hz the upper limit is 23976 Hz.
    double f = std::clamp(static_cast<double>(frequencyHz), 1.0, nyquist * 0.999);
    double w = 2.0 * kPi * f / sampleRate;
    // The floor on q keeps the division finite for a q of zero or below.
    return {std::cos(w), std::sin(w) / (2.0 * std::max(0.01, static_cast<double>(q)))};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(float cutoffHz, float q, float sampleRate) {
    auto [c, alpha] = design(cutoffHz, q, sampleRate);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(float cutoffHz, float q, float sampleRate) {
    auto [c, alpha] = design(cutoffHz, q, sampleRate);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(float centreHz, float q, float sampleRate) {
    auto [c, alpha] = design(centreHz, q, sampleRate);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace ragbox

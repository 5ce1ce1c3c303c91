/*
 * Computes one window weight at a time by mapping the sample index to x in 0..1 and evaluating the
 * chosen shape there.
 */
#include "platform/audio/FFTWindow.h"

#include <cmath>

namespace ragbox {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

/// a0 - a1 cos(2 pi x) + a2 cos(4 pi x) - a3 cos(6 pi x): the cosine-sum family.
double cosineSum(double x, double a0, double a1, double a2, double a3) {
    return a0 - a1 * std::cos(kTwoPi * x) + a2 * std::cos(2 * kTwoPi * x) -
           a3 * std::cos(3 * kTwoPi * x);
}

}  // namespace

float fftWindowValue(FFTWindow window, int n, int size) {
    // Dividing by size - 1 puts the last sample exactly at x = 1; sample 2 of 5 lands on 0.5, the
    // centre. A single sample takes the centre too, which avoids 0 / 0.
    double x = size > 1 ? static_cast<double>(n) / (size - 1) : 0.5;
    switch (window) {
        case FFTWindow::Rectangular:
            return 1.0f;
        case FFTWindow::Triangle:
            return static_cast<float>(1.0 - std::fabs(2.0 * x - 1.0));
        case FFTWindow::Hamming:
            return static_cast<float>(cosineSum(x, 0.54, 0.46, 0, 0));
        case FFTWindow::Hanning:
            return static_cast<float>(cosineSum(x, 0.5, 0.5, 0, 0));
        case FFTWindow::Blackman:
            return static_cast<float>(cosineSum(x, 0.42, 0.5, 0.08, 0));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(cosineSum(x, 0.35875, 0.48829, 0.14128, 0.01168));
    }
    return 1.0f;
}

}  // namespace ragbox

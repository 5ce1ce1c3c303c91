#pragma once
// Magnitude spectra with kissfft's real FFT. `count` bands come from the newest 2 * count
// samples, so band k covers frequency k * sampleRate / (2 * count): the bands span 0 Hz up to
// just under the Nyquist frequency. Magnitudes are amplitudes: |X[k]| * 2 / sum(window), so a
// sine of amplitude A lying on a band's centre reads A in that band under every window (a
// full-scale sine reads 1.0). Between band centres the peak reads less; halfway between two
// it reads 0.64 (rectangular), 0.81 (triangle), 0.82 (Hamming), 0.85 (Hanning), 0.88
// (Blackman) or 0.91 (Blackman-Harris). Band 0 holds the mean (DC) without the factor 2.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/FFTWindow.h"

namespace ragbox {

class SpectrumAnalyzer {
public:
    static constexpr int kMinBands = 64;
    static constexpr int kMaxBands = 8192;

    SpectrumAnalyzer();
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    /// True for a power of two in [kMinBands, kMaxBands].
    static bool validBandCount(int count);
    /// Writes `count` band magnitudes of the 2 * count samples at `samples` into `bands`;
    /// `count` must be valid.
    void analyse(const float* samples, int count, FFTWindow window, float* bands);

private:
    struct Plan;
    struct Weights {
        std::vector<float> values;
        double sum = 0;
    };
    Plan& plan(int size);
    const Weights& weights(int size, FFTWindow window);

    std::map<int, std::unique_ptr<Plan>> plans_;
    std::map<std::pair<int, FFTWindow>, Weights> weights_;
    std::vector<float> windowed_;
    std::vector<float> frequencies_;  // complex pairs, re and im
};

}  // namespace ragbox

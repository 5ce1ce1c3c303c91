/*
 * Measures band amplitudes by windowing the samples, running a real FFT and scaling the
 * magnitudes. Plans are kept per size and weights per size and window, both built on first use.
 * analyse() also reuses member buffers, so one instance must not serve two threads at once.
 */
#include "platform/audio/SpectrumAnalyzer.h"

#include <kiss_fftr.h>

#include <cmath>

namespace ragbox {

// Owns the kissfft configuration; a copy would free it twice.
struct SpectrumAnalyzer::Plan {
    explicit Plan(int size) : config(kiss_fftr_alloc(size, 0, nullptr, nullptr)) {}
    ~Plan() { kiss_fftr_free(config); }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
    kiss_fftr_cfg config;
};

SpectrumAnalyzer::SpectrumAnalyzer() = default;
// Defined here because destroying the plans needs the complete Plan type.
SpectrumAnalyzer::~SpectrumAnalyzer() = default;

bool SpectrumAnalyzer::validBandCount(int count) {
    // A power of two shares no bits with the number below it: 64 & 63 is 0, but 96 & 95 is 64.
    return count >= kMinBands && count <= kMaxBands && (count & (count - 1)) == 0;
}

SpectrumAnalyzer::Plan& SpectrumAnalyzer::plan(int size) {
    auto& slot = plans_[size];
    if (!slot) slot = std::make_unique<Plan>(size);
    return *slot;
}

const SpectrumAnalyzer::Weights& SpectrumAnalyzer::weights(int size, FFTWindow window) {
    Weights& w = weights_[{size, window}];
    if (w.values.empty()) {
        w.values.resize(static_cast<size_t>(size));
        for (int n = 0; n < size; ++n) {
            w.values[n] = fftWindowValue(window, n, size);
            w.sum += w.values[n];
        }
    }
    return w;
}

void SpectrumAnalyzer::analyse(const float* samples, int count, FFTWindow window, float* bands) {
    int size = 2 * count;
    const Weights& w = weights(size, window);
    windowed_.resize(static_cast<size_t>(size));
    for (int n = 0; n < size; ++n) windowed_[n] = samples[n] * w.values[n];
    // The FFT writes size / 2 + 1 complex values, so 64 bands need 65 pairs, or 130 floats. The
    // last, at Nyquist, is not reported.
    frequencies_.resize(static_cast<size_t>(size + 2));
    // kiss_fft_cpx is two floats, so the vector of floats holds the complex output directly.
    auto* out = reinterpret_cast<kiss_fft_cpx*>(frequencies_.data());
    kiss_fftr(plan(size).config, windowed_.data(), out);
    double scale = 2.0 / w.sum;
    for (int k = 0; k < count; ++k) {
        bands[k] = static_cast<float>(std::hypot(out[k].r, out[k].i) * scale);
    }
    bands[0] *= 0.5f;
}

}  // namespace ragbox

/*
 * Runs one set of biquad coefficients over interleaved stereo, with separate state for left and
 * right. The setters store a clamped value and zero designedRate_, which puts off the redesign to
 * the next process() call; a new sample rate triggers it as well. The state survives a redesign,
 * so the sound carries on from one block to the next.
 */
#include "platform/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AudioLowPassFilter::setCutoffFrequency(float hertz) {
    // NaN compares false with both bounds, so std::clamp alone would not keep it out.
    if (!std::isfinite(hertz)) return;
    cutoff_ = std::clamp(hertz, kMinCutoff, kMaxCutoff);
    designedRate_ = 0;
}

void AudioLowPassFilter::setLowpassResonanceQ(float q) {
    if (!std::isfinite(q)) return;
    q_ = std::clamp(q, kMinQ, kMaxQ);
    designedRate_ = 0;
}

void AudioLowPassFilter::process(float* stereo, int frames, int sampleRate) {
    if (designedRate_ != sampleRate) {
        section_ = Biquad::lowPass(cutoff_, q_, static_cast<float>(sampleRate));
        designedRate_ = sampleRate;
    }
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] = section_.process(stereo[2 * i], state_[0]);
        stereo[2 * i + 1] = section_.process(stereo[2 * i + 1], state_[1]);
    }
    // A long silence would decay the state into denormals, which are slow to compute with.
    for (auto& channel : state_) {
        for (double& v : channel) v = std::fabs(v) < 1e-20 ? 0.0 : v;
    }
}

void AudioLowPassFilter::describe(TypeBuilder<AudioLowPassFilter>& t) {
    t.property("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency,
               &AudioLowPassFilter::setCutoffFrequency)
        .property("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ,
                  &AudioLowPassFilter::setLowpassResonanceQ);
}

}  // namespace ragbox

#pragma once
// A low-pass filter on the sound of its object: on an object with an AudioSource it filters
// that source, on the listener's object it filters the whole mix. One 2nd-order biquad per
// channel (12 dB per octave above the cutoff); with the default resonance it is a Butterworth
// section, -3 dB at the cutoff. Coefficients are redesigned when a setting changes.
#include "platform/audio/Biquad.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioLowPassFilter : public Component {
public:
    static constexpr float kMinCutoff = 10.0f;
    static constexpr float kMaxCutoff = 22000.0f;
    static constexpr float kMinQ = 0.1f;
    static constexpr float kMaxQ = 10.0f;

    /// Cutoff in Hz, kept in [kMinCutoff, kMaxCutoff]; non-finite values are ignored.
    float cutoffFrequency() const { return cutoff_; }
    void setCutoffFrequency(float hertz);
    /// Quality factor of the section, kept in [kMinQ, kMaxQ]; above 0.707 it peaks at the cutoff.
    float lowpassResonanceQ() const { return q_; }
    void setLowpassResonanceQ(float q);

    /// Filters interleaved stereo frames in place (the audio module calls this while mixing).
    void process(float* stereo, int frames, int sampleRate);

    static void describe(TypeBuilder<AudioLowPassFilter>& t);

private:
    float cutoff_ = 5000.0f;
    float q_ = Biquad::kButterworthQ;
    Biquad section_;
    int designedRate_ = 0;  // 0 = redesign before the next block
    double state_[2][2] = {};
};

}  // namespace ragbox

#pragma once
// A second-order IIR section (transposed direct form II) with the low-, high- and band-pass
// designs of the bilinear transform, prewarped at the design frequency. A low-pass with
// q = 1/sqrt(2) is a 2nd-order Butterworth: -3 dB at the cutoff, then -12 dB per octave.
namespace ragbox {

class Biquad {
public:
    /// Butterworth quality factor: the flattest pass band.
    static constexpr float kButterworthQ = 0.70710678f;

    /// Passes everything unchanged.
    Biquad() = default;
    static Biquad lowPass(float cutoffHz, float q, float sampleRate);
    static Biquad highPass(float cutoffHz, float q, float sampleRate);
    /// Unity gain at `centreHz`; `q` is centre over bandwidth.
    static Biquad bandPass(float centreHz, float q, float sampleRate);

    /// Filters one sample; `state` holds the two delay values of one channel (zeroed to start).
    float process(float x, double state[2]) const {
        double y = b0_ * x + state[0];
        state[0] = b1_ * x - a1_ * y + state[1];
        state[1] = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    // Double precision keeps low cutoffs (poles close to 1) accurate and stable.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
};

}  // namespace ragbox

/*
 * Builds sounds by adding layers into one interleaved float buffer. Tones, noise bursts and noise
 * sweeps each generate a sample per frame, shape it with an envelope and pass it through add(),
 * which handles wrapping and bounds. Whole-buffer steps such as filter() and normalize() act on
 * what has been added so far, so their place among the layers matters. toClip() finally hands the
 * samples over as a clip.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

constexpr double kRadiansPerCycle = 6.28318530717958647692;
constexpr float kCutFade = 0.002f;
// Swept filters are redesigned every this many frames: smooth to the ear, cheap to compute.
constexpr int kSweepStride = 32;

/// The polyBLEP correction that removes the aliasing of a jump at cycle position `t`.
double polyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 to 0 within one step, and just before it
    // rises from 0 to 1. For the saw at cycle 0 this gives -1 - (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Envelope::at(float t) const {
    if (t < 0 || t >= duration) return 0.0f;
    float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float fall = t > attack ? std::exp(-(t - attack) / std::max(decay, 1e-4f)) : 1.0f;
    // The exponential never reaches zero, so the last 2 ms ramp down linearly to avoid a click at
    // the cut: with 1 ms left the factor is 0.5.
    float cut = std::min(1.0f, (duration - t) / kCutFade);
    return rise * fall * cut;
}

// At least one frame is kept, so the modulo in add() never divides by zero.
SynthBuffer::SynthBuffer(float seconds, int channels, bool looping)
    : frames_(std::max(1, frameAt(seconds))),
      channels_(channels),
      looping_(looping),
      samples_(static_cast<size_t>(frames_) * channels, 0.0f) {}

void SynthBuffer::add(int frame, int channel, float value) {
    // In a looping buffer a tail running past the end lands at the start, so the loop's seam
    // carries it on. Otherwise the bounds check drops it.
    if (looping_) frame %= frames_;
    if (frame < 0 || frame >= frames_) return;
    size_t base = static_cast<size_t>(frame) * channels_;
    // A negative channel means all channels; one beyond the last falls back to the last.
    if (channel >= 0) {
        samples_[base + std::min(channel, channels_ - 1)] += value;
        return;
    }
    for (int c = 0; c < channels_; ++c) samples_[base + c] += value;
}

void SynthBuffer::addPanned(int frame, float value, float pan) {
    if (channels_ == 1) return add(frame, 0, value);
    // Only the far side is lowered: pan 0.5 gives 0.5 on the left and 1 on the right.
    add(frame, 0, value * std::min(1.0f, 1.0f - pan));
    add(frame, 1, value * std::min(1.0f, 1.0f + pan));
}

float SynthBuffer::oscillator(Waveform waveform, double cycle, double cyclesPerFrame) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kRadiansPerCycle * cycle));
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0 - polyBlep(cycle, cyclesPerFrame));
        case Waveform::Square: {
            double square = cycle < 0.5 ? 1.0 : -1.0;
            // The falling edge sits at half a cycle, so the phase is shifted by 0.5 to bring that
            // edge to 0, and its correction is subtracted because the jump goes down.
            double half = std::fmod(cycle + 0.5, 1.0);
            return static_cast<float>(square + polyBlep(cycle, cyclesPerFrame) -
                                      polyBlep(half, cyclesPerFrame));
        }
    }
    return 0.0f;
}

void SynthBuffer::addTone(const Tone& tone, float startSeconds) {
    int first = frameAt(startSeconds);
    int count = frameAt(tone.envelope.duration);
    // Pitch glides exponentially, by equal ratios in equal times: from 200 to 50 Hz it passes 100
    // Hz halfway. Both frequencies must be above zero for the logarithm.
    double glide = std::log(tone.endHz / tone.startHz) / std::max(tone.envelope.duration, 1e-4f);
    double cycle = 0;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        double step = tone.startHz * std::exp(glide * t) / kSampleRate;
        float wave = oscillator(tone.waveform, cycle, step);
        addPanned(first + i, tone.amplitude * tone.envelope.at(t) * wave, tone.pan);
        // Phase is accumulated from each frame's step, which keeps the wave continuous while the
        // frequency changes, and wrapped into [0, 1) as oscillator() expects.
        cycle = std::fmod(cycle + step, 1.0);
    }
}

void SynthBuffer::addNoise(const NoiseBurst& burst, float startSeconds, Random& random) {
    int first = frameAt(startSeconds);
    int count = frameAt(burst.envelope.duration);
    double state[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // One random number is drawn per frame, even for frames add() drops, so the number of
        // draws depends only on the burst's duration.
        float white = random.range(-1.0f, 1.0f);
        float v = burst.filter.process(white, state) * burst.amplitude * burst.envelope.at(t);
        addPanned(first + i, v, burst.pan);
    }
}

void SynthBuffer::addNoiseSweep(const NoiseSweep& sweep, float startSeconds, Random& random) {
    int first = frameAt(startSeconds);
    int count = frameAt(sweep.envelope.duration);
    double state[2] = {0, 0};
    Biquad section;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        if (i % kSweepStride == 0) {
            float hz = sweep.frequencyAt(t);
            // Only the coefficients are replaced; the delay values in state carry over, so the
            // filter does not restart from silence at each redesign.
            section = sweep.shape == NoiseSweep::Shape::LowPass ? lowPass(hz, sweep.q)
                                                                : bandPass(hz, sweep.q);
        }
        float v = section.process(random.range(-1.0f, 1.0f), state);
        add(first + i, -1, v * sweep.amplitude * sweep.envelope.at(t));
    }
}

void SynthBuffer::mixFrom(const SynthBuffer& other, float gain) {
    // Samples are paired by raw index, so both buffers need the same channel count for frames to
    // line up. Whatever the other has beyond this buffer's length is left out.
    size_t n = std::min(samples_.size(), other.samples_.size());
    for (size_t i = 0; i < n; ++i) samples_[i] += other.samples_[i] * gain;
}

void SynthBuffer::normalize(float peak) {
    float largest = 0;
    for (float v : samples_) largest = std::max(largest, std::fabs(v));
    // A silent buffer stays as it is, avoiding a division by zero. Otherwise quiet sounds are
    // raised as well as loud ones lowered: a largest value of 0.5 with peak 0.9 scales by 1.8.
    if (largest <= 0) return;
    for (float& v : samples_) v *= peak / largest;
}

void SynthBuffer::filter(const Biquad& filter) {
    for (int c = 0; c < channels_; ++c) {
        // Each channel starts with its own zeroed delays, so no sound leaks from one into the
        // next.
        double state[2] = {0, 0};
        for (int i = 0; i < frames_; ++i) {
            float& v = samples_[static_cast<size_t>(i) * channels_ + c];
            v = filter.process(v, state);
        }
    }
}

Biquad SynthBuffer::lowPass(float hz, float q) {
    return Biquad::lowPass(hz, q, kSampleRate);
}

Biquad SynthBuffer::highPass(float hz, float q) {
    return Biquad::highPass(hz, q, kSampleRate);
}

Biquad SynthBuffer::bandPass(float hz, float q) {
    return Biquad::bandPass(hz, q, kSampleRate);
}

AudioClip SynthBuffer::toClip(std::string name) const {
    return AudioClip::create(std::move(name), channels_, kSampleRate, samples_);
}

}  // namespace ragbox

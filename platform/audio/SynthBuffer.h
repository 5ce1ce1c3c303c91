#pragma once
// A buffer that sound recipes draw into: decaying tones with pitch glides, filtered noise
// bursts and raw samples, at 48 kHz, mono or stereo. A looping buffer wraps whatever runs past
// its end back onto its start, so a loop's note tails carry into its first bars seamlessly.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Biquad.h"
#include "platform/core/Random.h"

namespace ragbox {

/// Linear attack, then exponential decay with time constant `decay`, cut at `duration` (with
/// a 2 ms fade so the cut never clicks).
struct Envelope {
    float attack = 0.001f;
    float decay = 0.1f;
    float duration = 0.5f;

    /// Level at `t` seconds after the start (0 outside the sound).
    float at(float t) const;
};

/// Oscillator shapes; saw and square are band-limited (polyBLEP), so high notes do not alias.
enum class Waveform { Sine, Saw, Square };

/// An oscillator whose frequency glides exponentially from startHz to endHz over the envelope.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float startHz = 440;
    float endHz = 440;
    float amplitude = 0.5f;
    Envelope envelope;
    /// -1 left .. +1 right (stereo buffers only).
    float pan = 0;
};

/// White noise through an optional filter, shaped by an envelope.
struct NoiseBurst {
    float amplitude = 0.5f;
    Envelope envelope;
    Biquad filter;
    float pan = 0;
};

/// Noise through a low- or band-pass whose frequency follows `frequencyAt(t)` (t in seconds
/// from the start): falling rumbles, blade swishes.
struct NoiseSweep {
    enum class Shape { LowPass, BandPass };
    float amplitude = 0.5f;
    Envelope envelope;
    Shape shape = Shape::LowPass;
    float q = 0.7f;
    std::function<float(float)> frequencyAt;
};

class SynthBuffer {
public:
    static constexpr int kSampleRate = 48000;

    SynthBuffer(float seconds, int channels = 1, bool looping = false);

    int frames() const { return frames_; }
    int channels() const { return channels_; }
    float seconds() const { return static_cast<float>(frames_) / kSampleRate; }
    /// Frame index of a time in seconds.
    static int frameAt(float seconds) { return static_cast<int>(seconds * kSampleRate); }

    /// Adds `value` at `frame` to `channel`, or to every channel when `channel` is -1.
    void add(int frame, int channel, float value);
    /// Adds `value` to both channels with the balance of `pan` (a plain add when mono).
    void addPanned(int frame, float value, float pan);
    void addTone(const Tone& tone, float startSeconds);
    void addNoise(const NoiseBurst& burst, float startSeconds, Random& random);
    void addNoiseSweep(const NoiseSweep& sweep, float startSeconds, Random& random);
    /// Adds another buffer of the same length and channels, scaled by `gain`.
    void mixFrom(const SynthBuffer& other, float gain);
    /// Scales so the largest magnitude is `peak` (a silent buffer stays silent).
    void normalize(float peak);
    /// Passes every channel through `filter`, each with its own state.
    void filter(const Biquad& filter);

    /// One sample of `waveform` at `cycle` (position in the cycle, [0, 1)) for an oscillator
    /// advancing `cyclesPerFrame` each frame.
    static float oscillator(Waveform waveform, double cycle, double cyclesPerFrame);
    // Filter designs at the buffer's rate.
    static Biquad lowPass(float hz, float q = Biquad::kButterworthQ);
    static Biquad highPass(float hz, float q = Biquad::kButterworthQ);
    static Biquad bandPass(float hz, float q);

    /// The finished clip named `name`.
    AudioClip toClip(std::string name) const;

private:
    int frames_;
    int channels_;
    bool looping_;
    std::vector<float> samples_;
};

}  // namespace ragbox

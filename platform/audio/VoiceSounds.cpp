#include "platform/audio/VoiceSounds.h"

#include <cmath>
#include <functional>

namespace ragbox {
namespace {

using SB = SynthBuffer;

constexpr float kTwoPiF = 6.28318530718f;
// Formant filters are redesigned this often as the vowel glides.
constexpr int kFormantStride = 32;
// Relative levels and sharpness (centre over bandwidth) of the three formants.
constexpr float kFormantLevel[3] = {1.0f, 0.6f, 0.35f};
constexpr float kFormantQ[3] = {6.0f, 8.0f, 10.0f};
// Roughness is an amplitude flutter at this rate.
constexpr float kRoughnessHz = 43.0f;

struct Formants {
    float f[3];
};

struct VoiceLine {
    Envelope envelope;
    /// Pitch in Hz at u, the fraction of the sound already heard.
    std::function<float(float)> pitchAt;
    Formants from, to;
    float breath = 0.2f;
    float vibratoHz = 0, vibratoDepth = 0;
    float roughness = 0;
};

/// The vowel at fraction `u` of a glide from `a` to `b`.
Formants mix(const Formants& a, const Formants& b, float u) {
    Formants out;
    for (int k = 0; k < 3; ++k) out.f[k] = a.f[k] + (b.f[k] - a.f[k]) * u;
    return out;
}

/// Glottal source of one frame: buzz with breath noise; advances `cycle`.
float glottal(const VoiceLine& line, float t, float u, double& cycle, float& jitter, Random& r) {
    jitter = (jitter + r.range(-0.002f, 0.002f)) * 0.995f;
    float vibrato = 1 + line.vibratoDepth * std::sin(kTwoPiF * line.vibratoHz * t);
    double step = line.pitchAt(u) * vibrato * (1 + jitter) / SB::kSampleRate;
    float buzz = SB::oscillator(Waveform::Saw, cycle, step);
    cycle = std::fmod(cycle + step, 1.0);
    return buzz * (1 - line.breath) + r.range(-1.0f, 1.0f) * line.breath;
}

void sing(SynthBuffer& b, const VoiceLine& line, Random& r) {
    int count = SB::frameAt(line.envelope.duration);
    Biquad formant[3];
    double state[3][2] = {};
    double cycle = 0;
    float jitter = 0;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / SB::kSampleRate, u = t / line.envelope.duration;
        if (i % kFormantStride == 0) {
            Formants now = mix(line.from, line.to, u);
            for (int k = 0; k < 3; ++k) formant[k] = SB::bandPass(now.f[k], kFormantQ[k]);
        }
        float source = glottal(line, t, u, cycle, jitter, r);
        float voiced = 0;
        for (int k = 0; k < 3; ++k)
            voiced += kFormantLevel[k] * formant[k].process(source, state[k]);
        float flutter = 1 - line.roughness * 0.5f * (1 + std::sin(kTwoPiF * kRoughnessHz * t));
        b.add(i, -1, voiced * line.envelope.at(t) * flutter);
    }
}

// Vowels as the first three formant frequencies of an adult voice.
constexpr Formants kUh{{600, 1100, 2500}};
constexpr Formants kHum{{400, 900, 2400}};
constexpr Formants kAh{{800, 1200, 2600}};
constexpr Formants kOo{{450, 800, 2300}};
constexpr Formants kAe{{900, 1700, 2900}};

}  // namespace

SynthBuffer VoiceSounds::grunt(Random& r) {
    SynthBuffer b(0.3f);
    float base = r.range(95.0f, 130.0f);
    VoiceLine line{
        {0.02f, 0.12f, 0.3f}, [=](float u) { return base * (1 - 0.25f * u); }, kUh, kHum, 0.3f};
    sing(b, line, r);
    b.normalize(0.7f);
    return b;
}

SynthBuffer VoiceSounds::pain(Random& r) {
    SynthBuffer b(0.7f);
    float base = r.range(180.0f, 260.0f);
    auto contour = [=](float u) {
        return base * (u < 0.2f ? 1 + 0.5f * u : 1.1f - 0.4f * (u - 0.2f));
    };
    VoiceLine line{{0.03f, 0.35f, 0.7f}, contour, kAh, kOo, 0.25f, 5.0f, 0.02f};
    sing(b, line, r);
    b.normalize(0.75f);
    return b;
}

SynthBuffer VoiceSounds::scream(Random& r) {
    SynthBuffer b(1.2f);
    float base = r.range(380.0f, 520.0f);
    auto contour = [=](float u) {
        return base * (u < 0.3f ? 1 + 0.5f * u : 1.15f - 0.5f * (u - 0.3f));
    };
    VoiceLine line{{0.05f, 0.8f, 1.2f}, contour, kAe, kAh, 0.35f, 6.0f, 0.03f, 0.3f};
    sing(b, line, r);
    b.normalize(0.8f);
    return b;
}

}  // namespace ragbox

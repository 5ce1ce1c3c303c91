/*
 * Builds weapon sounds from short layers of filtered noise and falling sine tones. Each recipe
 * sizes a mono buffer, adds its layers at chosen start times and normalizes at the end. That last
 * step sets the final peak, so the amplitudes inside a recipe matter only relative to one another.
 * Random draws vary pitch and filter settings between calls, and the noise uses the same
 * generator, so reordering layers changes the result for a seed.
 */
#include "platform/audio/WeaponSounds.h"

#include <cmath>

namespace ragbox {
namespace {

using SB = SynthBuffer;

/// A hard plastic-and-metal knock: a filtered snap over a short pitched body.
void addClack(SynthBuffer& b, float at, float level, Random& r) {
    b.addNoise(
        {0.7f * level, {0.0003f, 0.012f, 0.06f}, SB::bandPass(r.range(1500.0f, 2500.0f), 1.5f)}, at,
        r);
    // Kept in a variable because both ends of the glide derive from one draw: 700 Hz falls to 560
    // Hz.
    float body = r.range(500.0f, 900.0f);
    b.addTone({Waveform::Sine, body, body * 0.8f, 0.4f * level, {0.0005f, 0.03f, 0.1f}}, at);
    b.addNoise({0.3f * level, {0.0002f, 0.002f, 0.01f}, SB::highPass(3000)}, at, r);
}

}  // namespace

SynthBuffer WeaponSounds::gunshot(Random& r) {
    SynthBuffer b(0.9f);
    b.addNoise({0.9f, {0.0005f, 0.012f, 0.08f}, SB::highPass(1500)}, 0, r);
    b.addNoise({0.8f, {0.001f, 0.05f, 0.35f}, SB::lowPass(r.range(2200.0f, 3000.0f), 0.8f)}, 0, r);
    b.addTone({Waveform::Sine, r.range(110.0f, 140.0f), 45, 0.9f, {0.001f, 0.06f, 0.3f}}, 0);
    // The quiet tail starts at 0.01 s and lasts 0.88 s, so it ends just inside the 0.9 s buffer.
    b.addNoise({0.25f, {0.02f, 0.25f, 0.88f}, SB::lowPass(700)}, 0.01f, r);
    b.normalize(0.9f);
    return b;
}

SynthBuffer WeaponSounds::click(Random& r) {
    SynthBuffer b(0.12f);
    b.addNoise({0.6f, {0.0002f, 0.002f, 0.01f}, SB::highPass(2000)}, 0, r);
    float ring = r.range(2800.0f, 3400.0f);
    b.addTone({Waveform::Sine, ring, ring * 0.97f, 0.4f, {0.0002f, 0.012f, 0.06f}}, 0);
    // A second partial at 1.6 times the first is not a whole multiple, which makes the ring sound
    // metallic.
    b.addTone({Waveform::Sine, ring * 1.6f, ring * 1.55f, 0.25f, {0.0002f, 0.008f, 0.04f}}, 0);
    b.addNoise({0.4f, {0.0002f, 0.003f, 0.015f}, SB::bandPass(r.range(3000.0f, 4000.0f), 2)},
               0.025f, r);
    b.normalize(0.6f);
    return b;
}

SynthBuffer WeaponSounds::emptyClick(Random& r) {
    SynthBuffer b(0.1f);
    b.addNoise({0.5f, {0.0002f, 0.003f, 0.015f}, SB::bandPass(r.range(1800.0f, 2400.0f), 1.2f)}, 0,
               r);
    float body = r.range(800.0f, 1000.0f);
    b.addTone({Waveform::Sine, body, body * 0.9f, 0.3f, {0.0003f, 0.01f, 0.05f}}, 0);
    b.normalize(0.45f);
    return b;
}

SynthBuffer WeaponSounds::reload(Random& r) {
    SynthBuffer b(1.25f);
    addClack(b, 0.05f, 0.8f, r);
    b.addNoise({0.25f, {0.08f, 0.1f, 0.25f}, SB::bandPass(r.range(2000.0f, 3000.0f), 0.7f)}, 0.3f,
               r);
    addClack(b, 0.62f, 1.0f, r);
    addClack(b, 0.95f, 0.7f, r);
    // Only 0.08 s after the previous clack, whose body lasts 0.1 s, so the two overlap into a
    // double knock.
    addClack(b, 1.03f, 0.9f, r);
    b.normalize(0.8f);
    return b;
}

SynthBuffer WeaponSounds::knifeSwish(Random& r) {
    SynthBuffer b(0.35f);
    // At most 0.32 s, so the swish fits the 0.35 s buffer.
    float length = r.range(0.25f, 0.32f), low = r.range(400.0f, 700.0f),
          high = r.range(3000.0f, 4500.0f);
    NoiseSweep sweep{0.8f,
                     {length * 0.5f, length * 0.15f, length},
                     NoiseSweep::Shape::BandPass,
                     1.2f,
                     [=](float t) {
                         // Squared sine: the centre frequency rises from low to high at mid-swing
                         // and returns. The attack also takes half the length, so loudness and
                         // brightness peak together. A quarter of the way in, s * s is 0.5,
                         // halfway between low and high.
                         float s = std::sin(3.14159265f * t / length);
                         return low + (high - low) * s * s;
                     }};
    b.addNoiseSweep(sweep, 0, r);
    b.normalize(0.7f);
    return b;
}

SynthBuffer WeaponSounds::knifeStab(Random& r) {
    SynthBuffer b(0.4f);
    b.addNoise({0.3f, {0.0005f, 0.004f, 0.02f}, SB::highPass(2500)}, 0, r);
    b.addTone({Waveform::Sine, r.range(160.0f, 200.0f), 60, 0.8f, {0.001f, 0.05f, 0.25f}}, 0);
    // Starts 10 ms after the snap and the thump, so the contact is heard first.
    b.addNoise({0.6f, {0.005f, 0.06f, 0.3f}, SB::bandPass(r.range(500.0f, 800.0f), 1.5f)}, 0.01f,
               r);
    b.normalize(0.8f);
    return b;
}

SynthBuffer WeaponSounds::explosion(Random& r) {
    SynthBuffer b(2.5f);
    b.addNoise({1.0f, {0.002f, 0.08f, 0.4f}, SB::lowPass(3000)}, 0, r);
    // The cutoff sinks from 1500 Hz at the start to about 333 Hz after one second, approaching 150
    // Hz.
    NoiseSweep rumble{0.9f, {0.01f, 0.7f, 2.45f}, NoiseSweep::Shape::LowPass, 0.9f, [](float t) {
                          return 150.0f + 1350.0f * std::exp(-t * 2.0f);
                      }};
    b.addNoiseSweep(rumble, 0, r);
    b.addTone({Waveform::Sine, r.range(55.0f, 70.0f), 28, 1.0f, {0.003f, 0.35f, 1.5f}}, 0);
    for (int i = 0, crackles = r.range(20, 40); i < crackles; ++i) {
        float at = r.range(0.05f, 1.2f);
        // Later crackles are quieter: at 1.2 s the factor is about 0.3, so the level is at most
        // about 0.12.
        float level = r.range(0.1f, 0.4f) * std::exp(-at);
        b.addNoise({level, {0.0002f, 0.004f, 0.02f}, SB::highPass(2000)}, at, r);
    }
    b.normalize(0.95f);
    return b;
}

}  // namespace ragbox

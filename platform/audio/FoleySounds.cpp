/*
 * Builds each sound by layering gliding sine tones and filtered noise in one SynthBuffer, with
 * normalize() as the last step once every layer is in. Pitches, start times and levels are drawn
 * from the caller's generator, which the noise layers receive as well. All draws share that one
 * sequence, so adding, removing or moving one also changes the values that later draws return.
 */
#include "platform/audio/FoleySounds.h"

namespace ragbox {
namespace {

using SB = SynthBuffer;

/// A pitched low thump gliding down to `endHz`.
void addThump(SynthBuffer& b, float startHz, float endHz, float level, Envelope envelope,
              float at) {
    b.addTone({Waveform::Sine, startHz, endHz, level, envelope}, at);
}

}  // namespace

SynthBuffer FoleySounds::footstepGrass(Random& r) {
    SynthBuffer b(0.35f);
    addThump(b, r.range(70.0f, 95.0f), 50, 0.35f, {0.004f, 0.03f, 0.12f}, 0);
    b.addNoise({0.2f, {0.01f, 0.05f, 0.25f}, SB::bandPass(1800, 0.5f)}, 0, r);
    // The blade count is drawn once, in the loop's initialiser; drawing it in the condition would
    // give a new limit on every pass.
    for (int i = 0, blades = r.range(4, 8); i < blades; ++i) {
        float centre = r.range(2500.0f, 6000.0f);
        Envelope rustle{0.002f, r.range(0.01f, 0.03f), 0.1f};
        b.addNoise({r.range(0.15f, 0.45f), rustle, SB::bandPass(centre, 0.9f)},
                   r.range(0.0f, 0.16f), r);
    }
    b.normalize(r.range(0.45f, 0.6f));
    return b;
}

SynthBuffer FoleySounds::footstepConcrete(Random& r) {
    SynthBuffer b(0.3f);
    b.addNoise({0.7f, {0.0005f, 0.008f, 0.05f}, SB::bandPass(r.range(1200.0f, 2000.0f), 1.2f)}, 0,
               r);
    addThump(b, r.range(110.0f, 150.0f), 70, 0.5f, {0.001f, 0.025f, 0.12f}, 0);
    // One draw serves both toe layers, so the noise and the thump start together, 60 to 90 ms
    // after the heel.
    float toe = r.range(0.06f, 0.09f);
    b.addNoise({0.4f, {0.0005f, 0.006f, 0.04f}, SB::bandPass(r.range(1800.0f, 2600.0f), 1.5f)}, toe,
               r);
    addThump(b, 160, 120, 0.2f, {0.001f, 0.015f, 0.08f}, toe);
    b.addNoise({0.08f, {0.002f, 0.03f, 0.12f}, SB::highPass(4000)}, 0, r);
    b.normalize(r.range(0.5f, 0.65f));
    return b;
}

SynthBuffer FoleySounds::impact(Random& r) {
    SynthBuffer b(0.5f);
    addThump(b, r.range(90.0f, 120.0f), 50, 0.8f, {0.001f, 0.08f, 0.4f}, 0);
    b.addNoise({0.6f, {0.0005f, 0.03f, 0.2f}, SB::lowPass(1200)}, 0, r);
    // Drawn once so that the second tone keeps its ratio to the first: a ring of 400 Hz pairs with
    // 920 Hz. As 2.3 is not a whole number, the two are inharmonic and sound like a knock rather
    // than a note.
    float ring = r.range(350.0f, 500.0f);
    b.addTone({Waveform::Sine, ring, ring, 0.25f, {0.001f, 0.05f, 0.3f}}, 0);
    b.addTone({Waveform::Sine, ring * 2.3f, ring * 2.3f, 0.12f, {0.001f, 0.03f, 0.2f}}, 0);
    b.normalize(0.85f);
    return b;
}

SynthBuffer FoleySounds::thud(Random& r) {
    SynthBuffer b(0.45f);
    addThump(b, r.range(60.0f, 80.0f), 40, 1.0f, {0.003f, 0.09f, 0.4f}, 0);
    b.addNoise({0.6f, {0.002f, 0.05f, 0.3f}, SB::lowPass(400)}, 0, r);
    b.normalize(0.8f);
    return b;
}

SynthBuffer FoleySounds::breakBone(Random& r) {
    SynthBuffer b(0.5f);
    float at = 0;
    for (int i = 0, cracks = r.range(3, 7); i < cracks; ++i) {
        b.addNoise({r.range(0.5f, 1.0f), {0.0002f, 0.004f, 0.03f}, SB::highPass(1500)}, at, r);
        float snap = r.range(1000.0f, 2000.0f);
        // Each snap falls by a tenth, for example from 1500 to 1350 Hz.
        b.addTone({Waveform::Sine, snap, snap * 0.9f, 0.2f, {0.0002f, 0.006f, 0.03f}}, at);
        // The gaps add up, so the cracks follow one another from time 0: gaps of 0.02 and 0.03 s
        // put the first three at 0, 0.02 and 0.05 s.
        at += r.range(0.01f, 0.04f);
    }
    addThump(b, 90, 50, 0.5f, {0.002f, 0.06f, 0.3f}, 0);
    b.addNoise({0.3f, {0.005f, 0.08f, 0.4f}, SB::bandPass(700, 1)}, 0.01f, r);
    b.normalize(0.85f);
    return b;
}

SynthBuffer FoleySounds::jump(Random& r) {
    SynthBuffer b(0.3f);
    b.addNoise({0.4f, {0.01f, 0.05f, 0.25f}, SB::bandPass(r.range(900.0f, 1300.0f), 0.8f)}, 0, r);
    addThump(b, 100, 70, 0.2f, {0.005f, 0.03f, 0.12f}, 0);
    b.normalize(0.5f);
    return b;
}

SynthBuffer FoleySounds::land(Random& r) {
    SynthBuffer b(0.4f);
    addThump(b, r.range(70.0f, 90.0f), 45, 0.8f, {0.002f, 0.07f, 0.35f}, 0);
    b.addNoise({0.5f, {0.001f, 0.04f, 0.25f}, SB::lowPass(900)}, 0, r);
    b.addNoise({0.15f, {0.002f, 0.03f, 0.15f}, SB::highPass(3000)}, 0.005f, r);
    b.normalize(0.7f);
    return b;
}

SynthBuffer FoleySounds::uiClick(Random& r) {
    SynthBuffer b(0.06f);
    // Sharing one pitch keeps the second tone exactly an octave above the first, such as 1800 and
    // 3600 Hz.
    float pitch = r.range(1700.0f, 1900.0f);
    b.addTone({Waveform::Sine, pitch, pitch, 0.5f, {0.0005f, 0.01f, 0.05f}}, 0);
    b.addTone({Waveform::Sine, pitch * 2, pitch * 2, 0.15f, {0.0005f, 0.006f, 0.03f}}, 0);
    b.normalize(0.5f);
    return b;
}

}  // namespace ragbox

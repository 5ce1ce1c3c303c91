/*
 * Builds one loop by layering drums, bass, pad and melody into a looping stereo buffer. The theme
 * picks a progression, then each part adds itself, looking chords up by bar and placing notes by
 * beat. Pad and melody are first drawn into buffers of their own, so their low-pass leaves the
 * other parts alone. The parts share one random generator, so the order of the calls decides what
 * a given seed plays.
 */
#include "platform/audio/ThemeMusic.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

using SB = SynthBuffer;

// 60 / 128 = 0.46875 s a beat, which makes 1.875 s a bar and 7.5 s, or 360000 frames, a loop.
constexpr float kBeat = 60.0f / ThemeMusic::kBeatsPerMinute;
constexpr float kBar = kBeat * ThemeMusic::kBeatsPerBar;
constexpr float kLoop = kBar * ThemeMusic::kBars;
constexpr float kA1 = 55.0f;
// Degrees of the minor pentatonic scale, in semitones above the root.
constexpr int kPentatonic[5] = {0, 3, 5, 7, 10};
constexpr int kSlotsPerBar = 8;  // melody and bass move in eighth notes

float hz(float base, int semitones) {
    return base * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

void addKick(SB& b, float at, Random& r) {
    b.addTone({Waveform::Sine, 140, 45, 0.9f, {0.001f, 0.09f, 0.35f}}, at);
    b.addNoise({0.15f, {0.0003f, 0.003f, 0.01f}, SB::highPass(3000)}, at, r);
}

void addSnare(SB& b, float at, Random& r) {
    b.addNoise({0.5f, {0.001f, 0.07f, 0.25f}, SB::bandPass(1800, 0.7f)}, at, r);
    b.addTone({Waveform::Sine, 190, 160, 0.3f, {0.001f, 0.05f, 0.15f}}, at);
}

void addHat(SB& b, float at, float level, float pan, Random& r) {
    b.addNoise({level, {0.0005f, 0.015f, 0.06f}, SB::highPass(7000), pan}, at, r);
}

}  // namespace

void ThemeMusic::addDrums(SynthBuffer& b, Random& r) {
    for (int beat = 0; beat < kBars * kBeatsPerBar; ++beat) {
        float at = beat * kBeat;
        addKick(b, at, r);
        // Beats count from zero, so the odd ones are the second and fourth of each bar.
        if (beat % 2 == 1) addSnare(b, at, r);
        addHat(b, at + kBeat * 0.5f, 0.15f, 0.3f, r);
        if (r.value() < 0.3f) addHat(b, at + kBeat * 0.75f, 0.08f, -0.3f, r);
    }
}

void ThemeMusic::addBass(SynthBuffer& b, const Chord* chords, Random& r) {
    // Drawn once, so the chance of a note jumping an octave is the same throughout the loop.
    float octaveUp = r.range(0.2f, 0.5f);
    for (int slot = 0; slot < kBars * kSlotsPerBar; ++slot) {
        int root = chords[slot / kSlotsPerBar].root + (r.value() < octaveUp ? 12 : 0);
        float note = hz(kA1, root), at = slot * kBeat * 0.5f;
        // Slightly shorter than the half-beat slot, so a note ends before the next begins.
        Envelope envelope{0.005f, 0.18f, kBeat * 0.48f};
        b.addTone({Waveform::Sine, note, note, 0.35f, envelope}, at);
        b.addTone({Waveform::Saw, note, note, 0.08f, envelope}, at);
    }
}

void ThemeMusic::addPad(SynthBuffer& b, const Chord* chords) {
    SynthBuffer pad(kLoop, 2, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar];
        // The third decides the chord's colour: 3 semitones above the root is minor, 4 is major.
        int third = chord.minor ? 3 : 4;
        for (int interval : {0, third, 7}) {
            float note = hz(kA1 * 4, chord.root + interval);
            Envelope envelope{0.3f, 1.5f, kBar};
            // Each note sounds twice, 0.3 % sharp on the left and 0.3 % flat on the right, which
            // widens the pad.
            pad.addTone({Waveform::Saw, note * 1.003f, note * 1.003f, 0.05f, envelope, -0.4f},
                        bar * kBar);
            pad.addTone({Waveform::Saw, note * 0.997f, note * 0.997f, 0.05f, envelope, 0.4f},
                        bar * kBar);
        }
    }
    pad.filter(SB::lowPass(1800));
    b.mixFrom(pad, 1.0f);
}

void ThemeMusic::addMelody(SynthBuffer& b, Random& r) {
    int degree[kBars * kSlotsPerBar];
    int step = r.range(0, 5);
    for (int slot = 0; slot < kBars * kSlotsPerBar; ++slot) {
        // The walk moves on through rests and through the third bar, whose notes are replaced
        // below, so the fourth bar continues from a step that may not have been heard.
        step = std::clamp(step + r.range(-2, 3), 0, 9);
        bool rest = r.value() < 0.35f;
        degree[slot] = rest ? -1 : step;
        // The third bar answers with the first.
        if (slot / kSlotsPerBar == 2) degree[slot] = degree[slot - 2 * kSlotsPerBar];
    }
    degree[kBars * kSlotsPerBar - 2] = 0;  // home on the root before the loop turns
    // A square lead through a low-pass: hollow and reedy rather than buzzing.
    SynthBuffer lead(kLoop, 2, true);
    for (int slot = 0; slot < kBars * kSlotsPerBar; ++slot) {
        if (degree[slot] < 0) continue;
        // Five degrees make an octave: degree 7 is entry 2 of the scale, 5 semitones, plus 12, so
        // 17 above the base.
        int semitones = kPentatonic[degree[slot] % 5] + 12 * (degree[slot] / 5);
        float note = hz(kA1 * 8, semitones);
        Envelope envelope{0.01f, 0.25f, kBeat * 0.9f};
        // Notes last 0.9 beat in half-beat slots, so neighbours overlap; one in the last slot runs
        // 0.1875 s past the end and wraps to the start.
        lead.addTone({Waveform::Square, note, note, 0.12f, envelope, 0.15f}, slot * kBeat * 0.5f);
    }
    lead.filter(SB::lowPass(2500));
    b.mixFrom(lead, 1.0f);
}

SynthBuffer ThemeMusic::theme(Random& r) {
    static constexpr Chord kProgressions[3][kBars] = {
        {{0, true}, {8, false}, {3, false}, {10, false}},  // i VI III VII
        {{0, true}, {10, false}, {8, false}, {7, false}},  // i VII VI V
        {{0, true}, {5, true}, {8, false}, {7, false}},    // i iv VI V
    };
    const Chord* chords = kProgressions[r.range(0, 3)];
    SynthBuffer b(kLoop, 2, true);
    addDrums(b, r);
    addBass(b, chords, r);
    addPad(b, chords);
    addMelody(b, r);
    // This comes last because the peak of the sum is unknown until every part is in.
    b.normalize(0.8f);
    return b;
}

}  // namespace ragbox

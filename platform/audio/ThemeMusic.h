#pragma once
// The theme: four bars of tense minor-key music at 128 beats per minute (7.5 s, stereo),
// looping seamlessly. The seed picks the chord progression, the bass figure, the hi-hat fills
// and the melody, a pentatonic line whose first bar returns in the third.
#include "platform/audio/SynthBuffer.h"

namespace ragbox {

class ThemeMusic {
public:
    static constexpr float kBeatsPerMinute = 128;
    static constexpr int kBars = 4;
    static constexpr int kBeatsPerBar = 4;

    /// The whole loop.
    static SynthBuffer theme(Random& r);

private:
    struct Chord {
        int root;  // semitones above A
        bool minor;
    };
    static void addDrums(SynthBuffer& b, Random& r);
    static void addBass(SynthBuffer& b, const Chord* chords, Random& r);
    static void addPad(SynthBuffer& b, const Chord* chords);
    static void addMelody(SynthBuffer& b, Random& r);
};

}  // namespace ragbox

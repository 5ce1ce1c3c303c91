#pragma once
// Recipes for human voices: a band-limited glottal buzz with breath noise through three vowel
// formants that glide over the sound, with pitch contour, vibrato, jitter and roughness.
#include "platform/audio/SynthBuffer.h"

namespace ragbox {

class VoiceSounds {
public:
    /// A short, low, closed-mouth effort sound (0.3 s).
    static SynthBuffer grunt(Random& r);
    /// A hurt cry falling from "ah" to "oo" (0.7 s).
    static SynthBuffer pain(Random& r);
    /// A long, high, rough scream (1.2 s).
    static SynthBuffer scream(Random& r);
};

}  // namespace ragbox

#pragma once
// Recipes for the weapons' sounds: shots, clicks, the reload, the blade and explosions. Each
// draws every random choice from the generator it is given, so a seed fixes the sound.
#include "platform/audio/SynthBuffer.h"

namespace ragbox {

class WeaponSounds {
public:
    /// A sharp crack over a low thump with a short rumbling tail (0.9 s).
    static SynthBuffer gunshot(Random& r);
    /// A bright mechanical click and its release (0.12 s).
    static SynthBuffer click(Random& r);
    /// The dull snap of a hammer falling on nothing (0.1 s).
    static SynthBuffer emptyClick(Random& r);
    /// Magazine out, slide, magazine in, bolt back and forward (1.25 s).
    static SynthBuffer reload(Random& r);
    /// Band-passed air sweeping up and back down (0.35 s).
    static SynthBuffer knifeSwish(Random& r);
    /// A short stab into flesh: click, thud, wet body (0.4 s).
    static SynthBuffer knifeStab(Random& r);
    /// Blast, falling rumble, sub thump and crackles (2.5 s).
    static SynthBuffer explosion(Random& r);
};

}  // namespace ragbox

#pragma once
// Recipes for bodies and surfaces: footsteps on grass and concrete, impacts, falls, breaking
// bones, jumping and landing, and the interface's click.
#include "platform/audio/SynthBuffer.h"

namespace ragbox {

class FoleySounds {
public:
    /// A soft heel thump under a rustle of grass blades (0.35 s).
    static SynthBuffer footstepGrass(Random& r);
    /// A hard heel strike and toe tap on stone with a little grit (0.3 s).
    static SynthBuffer footstepConcrete(Random& r);
    /// A hard knock of something solid being hit (0.5 s).
    static SynthBuffer impact(Random& r);
    /// A heavy, dull body fall (0.45 s).
    static SynthBuffer thud(Random& r);
    /// Cracks of a bone giving way over a wet thud (0.5 s).
    static SynthBuffer breakBone(Random& r);
    /// A scuff of pushing off the ground (0.3 s).
    static SynthBuffer jump(Random& r);
    /// Landing on the feet (0.4 s).
    static SynthBuffer land(Random& r);
    /// A short clean blip for buttons (0.06 s).
    static SynthBuffer uiClick(Random& r);
};

}  // namespace ragbox

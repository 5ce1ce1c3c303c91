#pragma once
// The project's own sounds, synthesised on demand: scenes name them "synth:RECIPE" or
// "synth:RECIPE:VARIANT" (see AudioClipLibrary). Each variant number seeds the recipe's random
// choices, so a name always gives the same samples and different variants differ.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ragbox {

class SoundRecipes {
public:
    /// Every recipe name, in a stable order.
    static std::vector<std::string> names();
    static bool has(std::string_view recipe);
    /// Synthesises `recipe` for `variant`, named "synth:RECIPE" (variant 0) or
    /// "synth:RECIPE:VARIANT"; the null clip for an unknown recipe.
    static AudioClip make(std::string_view recipe, uint32_t variant = 0);
};

}  // namespace ragbox

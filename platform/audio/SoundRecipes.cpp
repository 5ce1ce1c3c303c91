/*
 * Finds a synthesis function by name and turns its output into a named clip. make() looks the name
 * up in a fixed table, seeds a new Random from the name and variant, runs the recipe and converts
 * the buffer. Nothing is cached here, so every successful call synthesises the sound again.
 */
#include "platform/audio/SoundRecipes.h"

#include <array>
#include <utility>

#include "platform/audio/FoleySounds.h"
#include "platform/audio/ThemeMusic.h"
#include "platform/audio/VoiceSounds.h"
#include "platform/audio/WeaponSounds.h"

namespace ragbox {
namespace {

using Recipe = SynthBuffer (*)(Random&);

// The count must match the entries: too small fails to compile, too large leaves an empty name
// with a null recipe. The order here is the order names() returns, and renaming an entry also
// changes its seed.
constexpr std::array<std::pair<std::string_view, Recipe>, 19> kRecipes{{
    {"gunshot", &WeaponSounds::gunshot},
    {"click", &WeaponSounds::click},
    {"empty_click", &WeaponSounds::emptyClick},
    {"reload", &WeaponSounds::reload},
    {"knife_swish", &WeaponSounds::knifeSwish},
    {"knife_stab", &WeaponSounds::knifeStab},
    {"explosion", &WeaponSounds::explosion},
    {"footstep_grass", &FoleySounds::footstepGrass},
    {"footstep_concrete", &FoleySounds::footstepConcrete},
    {"impact", &FoleySounds::impact},
    {"thud", &FoleySounds::thud},
    {"break", &FoleySounds::breakBone},
    {"jump", &FoleySounds::jump},
    {"land", &FoleySounds::land},
    {"ui_click", &FoleySounds::uiClick},
    {"grunt", &VoiceSounds::grunt},
    {"pain", &VoiceSounds::pain},
    {"scream", &VoiceSounds::scream},
    {"theme", &ThemeMusic::theme},
}};

// Matches the whole name, case included; null means there is no such recipe.
Recipe find(std::string_view name) {
    for (auto& [recipeName, recipe] : kRecipes) {
        if (recipeName == name) return recipe;
    }
    return nullptr;
}

/// FNV-1a, so the seed of a recipe depends on nothing but its name and variant.
uint64_t seedOf(std::string_view name, uint32_t variant) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Variant 0 leaves the name's hash unchanged. The multiplier is odd, so different variants of
    // one name always get different seeds.
    return hash ^ (static_cast<uint64_t>(variant) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

std::vector<std::string> SoundRecipes::names() {
    std::vector<std::string> out;
    for (auto& entry : kRecipes) out.emplace_back(entry.first);
    return out;
}

bool SoundRecipes::has(std::string_view recipe) {
    return find(recipe) != nullptr;
}

AudioClip SoundRecipes::make(std::string_view recipe, uint32_t variant) {
    Recipe make = find(recipe);
    if (!make) return {};
    Random random(seedOf(recipe, variant));
    std::string name = "synth:" + std::string(recipe);
    if (variant != 0) name += ":" + std::to_string(variant);
    return make(random).toClip(std::move(name));
}

}  // namespace ragbox

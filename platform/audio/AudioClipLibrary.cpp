/*
 * Resolves clip references in a fixed order: names already known, then the synth: prefix, and
 * otherwise a file under the asset root. Synthesised clips and those given to add() are kept by
 * name, but files are kept by full path, so after a change of asset root the same file name
 * resolves afresh. Failures that set the error text are not remembered, so a later call tries
 * again.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SynthesisCache.h"
#include "platform/audio/WavFile.h"
#include "platform/core/LoadError.h"

namespace ragbox {
namespace {

constexpr std::string_view kSynthPrefix = "synth:";

std::string defaultAssetRoot() {
    if (const char* env = std::getenv("RAGBOX_ASSETS")) return env;
    return std::string(RAGBOX_SOURCE_DIR) + "/assets";
}

std::string recipeList() {
    std::string out;
    for (const std::string& name : SoundRecipes::names()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

/// Why a file name may not be read, or empty when it may.
std::string checkFileName(const std::string& reference) {
    std::filesystem::path path(reference);
    if (path.is_absolute()) return "file names are relative to the asset folder";
    // The check goes part by part, so "a..b.wav" passes while "sounds/../x.wav" is refused.
    for (const auto& part : path) {
        if (part == "..") return "file names may not leave the asset folder ('..')";
    }
    if (path.extension() != ".wav")
        return "sound files are .wav files; recipes are named synth:NAME";
    return {};
}

}  // namespace

std::unique_ptr<AudioClipLibrary> AudioClipLibrary::createDefault(Log&) {
    return std::make_unique<AudioClipLibrary>();
}

AudioClipLibrary::AudioClipLibrary() : assetRoot_(defaultAssetRoot()) {}

AudioClip AudioClipLibrary::find(const std::string& reference, std::string& error) {
    if (reference.empty()) {
        error = "an empty clip name (use null for no clip)";
        return {};
    }
    // A hit leaves error untouched, so success shows in the returned clip, not in the text.
    // Because this lookup comes first, a clip given to add() under a file name or a synth:
    // reference takes the place of that file or recipe.
    if (auto it = byName_.find(reference); it != byName_.end()) return it->second;
    if (reference.starts_with(kSynthPrefix)) return synthesise(reference, error);
    return readFile(reference, error);
}

void AudioClipLibrary::add(const AudioClip& clip) {
    if (clip) byName_[clip.name()] = clip;
}

AudioClip AudioClipLibrary::synthesise(const std::string& reference, std::string& error) {
    std::string_view rest = std::string_view(reference).substr(kSynthPrefix.size());
    // For "synth:footstep_grass:2" the recipe is "footstep_grass" and the digits are "2". Without
    // a second colon find() gives npos, the recipe is all of rest, and the variant stays 0.
    std::string_view recipe = rest.substr(0, rest.find(':'));
    int variant = 0;
    if (recipe.size() < rest.size()) {
        std::string_view digits = rest.substr(recipe.size() + 1);
        auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), variant);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "2x". A trailing colon with no digits fails too.
        if (status != std::errc() || end != digits.data() + digits.size() || variant < 0 ||
            variant > kMaxVariant) {
            error = "variant '" + std::string(digits) + "' is not a number from 0 to " +
                    std::to_string(kMaxVariant);
            return {};
        }
    }
    SynthesisCache& cache = SynthesisCache::instance();
    AudioClip clip = cache.load(reference);
    if (!clip) {
        clip = SoundRecipes::make(recipe, static_cast<uint32_t>(variant));
        if (!clip) {
            error = "no sound recipe '" + std::string(recipe) + "'; recipes: " + recipeList();
            return {};
        }
        cache.store(reference, clip);
    }
    // The key is the full reference text, so "synth:NAME" and "synth:NAME:0" are kept as separate
    // entries although both use variant 0.
    byName_[reference] = clip;
    return clip;
}

AudioClip AudioClipLibrary::readFile(const std::string& reference, std::string& error) {
    error = checkFileName(reference);
    if (!error.empty()) return {};
    std::string path = assetRoot_ + "/" + reference;
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    try {
        AudioClip clip = WavFile::read(path, reference);
        byPath_[path] = clip;
        return clip;
    } catch (const LoadError& e) {
        error = e.what();
        return {};
    }
}

}  // namespace ragbox

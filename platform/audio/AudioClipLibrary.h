#pragma once
// Clips by the names scene files use, each made or read once and then shared:
//   "synth:RECIPE", "synth:RECIPE:VARIANT"  a synthesis recipe (SoundRecipes), VARIANT 0..9999
//   "sounds/NAME.wav"                       a WAV file under the asset folder
//   any name given to add()                 a clip made in code
// File names must stay inside the asset folder: absolute paths and ".." are refused.
// One library serves the process, because clip fields are read while a file loads, before
// any engine object is at hand; the audio module points it at its engine's asset folder.
#include <map>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ragbox {

class AudioClipLibrary {
public:
    static constexpr int kMaxVariant = 9999;

    static AudioClipLibrary& instance();

    /// Folder that file names are read from.
    void setAssetRoot(std::string root) { assetRoot_ = std::move(root); }
    const std::string& assetRoot() const { return assetRoot_; }

    /// The clip `reference` names, or the null clip with `error` saying why.
    AudioClip find(const std::string& reference, std::string& error);
    /// Makes `clip` findable by its name (replacing a clip of that name).
    void add(const AudioClip& clip);

private:
    AudioClipLibrary();
    AudioClip synthesise(const std::string& reference, std::string& error);
    AudioClip readFile(const std::string& reference, std::string& error);

    std::string assetRoot_;
    std::map<std::string, AudioClip, std::less<>> byName_;
    std::map<std::string, AudioClip, std::less<>> byPath_;  // files, by full path
};

}  // namespace ragbox

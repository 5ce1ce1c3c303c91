#pragma once
// Clips by the names scene files use, each made or read once and then shared:
//   "synth:RECIPE", "synth:RECIPE:VARIANT"  a synthesis recipe (SoundRecipes), VARIANT 0..9999
//   "sounds/NAME.wav"                       a WAV file under the asset folder
//   any name given to add()                 a clip made in code
// File names must stay inside the asset folder: absolute paths and ".." are refused.
// Each engine owns one (clip fields find it through the load's services); the audio module
// points it at its engine's asset folder.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineService.h"

namespace ragbox {

class Log;

class AudioClipLibrary final : public EngineService {
public:
    static constexpr int kMaxVariant = 9999;

    /// A library reading files from the project's assets folder (or $RAGBOX_ASSETS).
    AudioClipLibrary();
    static std::unique_ptr<AudioClipLibrary> createDefault(Log&);

    /// Folder that file names are read from.
    void setAssetRoot(std::string root) { assetRoot_ = std::move(root); }
    const std::string& assetRoot() const { return assetRoot_; }

    /// The clip `reference` names, or the null clip with `error` saying why.
    AudioClip find(const std::string& reference, std::string& error);
    /// Makes `clip` findable by its name (replacing a clip of that name).
    void add(const AudioClip& clip);

private:
    AudioClip synthesise(const std::string& reference, std::string& error);
    AudioClip readFile(const std::string& reference, std::string& error);

    std::string assetRoot_;
    std::map<std::string, AudioClip, std::less<>> byName_;
    std::map<std::string, AudioClip, std::less<>> byPath_;  // files, by full path
};

}  // namespace ragbox

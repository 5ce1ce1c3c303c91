#pragma once
// Synthesised clips kept on disk between runs, so that a fresh process does not spend its
// first load making the same music and sounds again. A clip is filed under its reference
// ("synth:theme:2") and the build ID of the program that made it: the samples depend on
// nothing else than the recipe's code and the reference, and any change of the code gives
// the program another build ID, so a file is only ever read back by the build that wrote it.
// The samples are stored as the very floats synthesis gave. A missing, foreign, truncated or
// otherwise unreadable file is a miss: the clip is made again and the file rewritten.
//
// The files live in ProgramCache::folder("sounds").
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ragbox {

class SynthesisCache {
public:
    /// The cache of this process (its folder and build ID are read once).
    static SynthesisCache& instance();

    /// Whether clips are kept at all: a folder and a build ID were found.
    bool enabled() const { return !folder_.empty() && !buildId_.empty(); }
    const std::string& folder() const { return folder_; }

    /// The clip stored for `reference` by this build, or the null clip.
    AudioClip load(const std::string& reference) const;
    /// Keeps `clip` under `reference`; failures (a read-only disk) are ignored.
    void store(const std::string& reference, const AudioClip& clip) const;

    /// Points the cache at `folder` (empty: off); for tests.
    void setFolder(std::string folder) { folder_ = std::move(folder); }

private:
    SynthesisCache();
    std::string pathOf(const std::string& reference) const;

    std::string folder_;
    std::string buildId_;
};

}  // namespace ragbox

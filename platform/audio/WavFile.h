#pragma once
// WAV files: reads 16-bit PCM and 32-bit float (plain or WAVE_FORMAT_EXTENSIBLE), mono or
// stereo; writes either encoding. Every refusal names the file and what is wrong with it.
#include <string>

#include "platform/audio/AudioClip.h"

namespace ragbox {

/// Sample encodings WavFile writes.
enum class WavEncoding { Pcm16, Float32 };

class WavFile {
public:
    /// Largest file read at all; bigger files are refused before anything is allocated.
    static constexpr size_t kMaxFileBytes = AudioClip::kMaxSamples * 4 + (size_t{1} << 20);

    /// The clip in `path`, named `name` (the path when empty); throws LoadError.
    static AudioClip read(const std::string& path, const std::string& name = "");
    /// Writes `clip` to `path`; throws std::runtime_error naming the file when it cannot.
    static void write(const std::string& path, const AudioClip& clip, WavEncoding encoding);
};

}  // namespace ragbox

// Fuzzes WavFile::read, the reader of sound files, through a real file: each input is
// written to a private folder and read back by path, so the size check before reading is
// part of what runs.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// an exception other than LoadError, a refusal that does not name the file, and an accepted
// clip the mixer could not play (channels, rate or samples out of range, a sample not finite).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/LoadError.h"

namespace {

using namespace ragbox;

constexpr const char* kTarget = "wav_file";

fuzz::FuzzFolder& folder() {
    static fuzz::FuzzFolder sounds("wav");
    return sounds;
}

void checkClip(const AudioClip& clip) {
    if (clip.channels() < 1 || clip.channels() > AudioClip::kMaxChannels ||
        clip.frequency() < AudioClip::kMinSampleRate ||
        clip.frequency() > AudioClip::kMaxSampleRate) {
        fuzz::FuzzCheck::finding(kTarget, "an accepted clip has a format the mixer does not play");
    }
    const size_t count = static_cast<size_t>(clip.samples()) * clip.channels();
    if (count > AudioClip::kMaxSamples) fuzz::FuzzCheck::finding(kTarget, "a clip over the cap");
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(clip.data()[i]))
            fuzz::FuzzCheck::finding(kTarget, "a sample not finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = folder().path() + "/fuzz.wav";
    folder().write("fuzz.wav", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        checkClip(WavFile::read(path));
    } catch (const LoadError& error) {
        fuzz::FuzzCheck::expectNamesFile(kTarget, error.what(), path);
    }
    return 0;
}

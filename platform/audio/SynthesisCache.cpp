/*
 * Keeps each synthesised clip in one binary file and gives it back only when every check on that
 * file passes. store() writes a raw header, then the build ID, the reference, the clip's name and
 * the floats, with no separators; load() reads them in the same order, so the two must change
 * together. The file name is only a hash, so load() compares the stored build ID and reference in
 * full. A failed check ends in the null clip, the same answer as for a file that was never there.
 */
#include "platform/audio/SynthesisCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/ProgramCache.h"

namespace ragbox {
namespace {

// Eight characters without a terminating zero, so it is compared with memcmp and must not be used
// as a C string.
constexpr char kMagic[8] = {'R', 'B', 'S', 'Y', 'N', 'T', 'H', '1'};

/// FNV-1a: file names only need to spread references; the header holds the reference itself.
uint64_t hashOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

/// A checksum of the samples, eight bytes at a time, so that a damaged file is a miss.
uint64_t checksumOf(const float* samples, size_t count) {
    // The count is part of the seed, so runs of zeros of different lengths still get different
    // sums.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ count;
    // Five samples give two words, samples 0-1 and 2-3, and sample 4 is mixed in alone below.
    size_t words = count / 2;
    for (size_t i = 0; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, samples + 2 * i, sizeof word);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        // Multiplication carries changes only towards the high bits; the shift brings them back
        // down.
        h ^= h >> 29;
    }
    if (count % 2) {
        uint32_t last;
        std::memcpy(&last, samples + count - 1, sizeof last);
        h = (h ^ last) * 0xff51afd7ed558ccdull;
    }
    return h;
}

// Written and read as plain memory, so byte order and padding are those of the machine. `samples`
// counts floats over all channels, not frames: a stereo clip of 100 frames has 200.
struct Header {
    char magic[8];
    uint32_t idLength, referenceLength, nameLength;
    int32_t channels, sampleRate;
    uint64_t samples;
    uint64_t checksum;
};

template <class T>
bool readValue(std::ifstream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof(T)));
}

// The length comes from the file, so it is compared before it sizes the string; a damaged length
// then allocates nothing.
bool readText(std::ifstream& in, uint32_t length, const std::string& expected) {
    if (length != expected.size()) return false;
    std::string text(length, '\0');
    return in.read(text.data(), length) && text == expected;
}

}  // namespace

SynthesisCache& SynthesisCache::instance() {
    static SynthesisCache cache;
    return cache;
}

SynthesisCache::SynthesisCache()
    : folder_(ProgramCache::folder("sounds")), buildId_(ProgramCache::buildId()) {}

std::string SynthesisCache::pathOf(const std::string& reference) const {
    char name[32];
    // Sixteen hex digits, ".clip" and the terminator take 22 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.clip",
                  static_cast<unsigned long long>(hashOf(reference)));
    return folder_ + "/" + name;
}

AudioClip SynthesisCache::load(const std::string& reference) const {
    if (!enabled()) return {};
    std::ifstream in(pathOf(reference), std::ios::binary);
    Header header;
    if (!in || !readValue(in, header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0)
        return {};
    if (!readText(in, header.idLength, buildId_) ||
        !readText(in, header.referenceLength, reference))
        return {};
    // Both sizes are bounded before they allocate anything. The 13-character reference
    // "synth:theme:2" allows a name of up to 77 characters.
    if (header.samples > AudioClip::kMaxSamples || header.nameLength > reference.size() + 64)
        return {};
    std::string name(header.nameLength, '\0');
    if (!in.read(name.data(), header.nameLength)) return {};
    std::vector<float> samples(header.samples);
    if (!in.read(reinterpret_cast<char*>(samples.data()),
                 static_cast<std::streamsize>(samples.size() * sizeof(float))))
        return {};
    // The samples must end exactly at the end of the file; one extra byte is a miss.
    if (in.peek() != std::char_traits<char>::eof()) return {};
    if (checksumOf(samples.data(), samples.size()) != header.checksum) return {};
    // The mixer may rely on finite samples, whatever wrote the file.
    if (!std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); }))
        return {};
    try {
        // Channels and rate are not checked above, so an invalid_argument thrown here over them
        // also becomes a miss.
        return AudioClip::create(std::move(name), header.channels, header.sampleRate,
                                 std::move(samples));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void SynthesisCache::store(const std::string& reference, const AudioClip& clip) const {
    if (!enabled() || !clip) return;
    std::error_code ignored;
    std::string path = pathOf(reference);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    ProgramCache::writeFile(path, [&](std::ostream& out) {
        Header header{
            {},
            static_cast<uint32_t>(buildId_.size()),
            static_cast<uint32_t>(reference.size()),
            static_cast<uint32_t>(clip.name().size()),
            clip.channels(),
            clip.frequency(),
            static_cast<uint64_t>(clip.samples()) * static_cast<uint64_t>(clip.channels()),
            0};
        // Needs the sample count set above, and must come before the header is written, which
        // still holds a zero checksum.
        header.checksum = checksumOf(clip.data(), header.samples);
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(buildId_.data(), static_cast<std::streamsize>(buildId_.size()));
        out.write(reference.data(), static_cast<std::streamsize>(reference.size()));
        out.write(clip.name().data(), static_cast<std::streamsize>(clip.name().size()));
        out.write(reinterpret_cast<const char*>(clip.data()),
                  static_cast<std::streamsize>(header.samples * sizeof(float)));
    });
}

}  // namespace ragbox

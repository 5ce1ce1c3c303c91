/*
 * Converts between WAV files and audio clips. Reading loads the whole file, walks its chunks to
 * find the format and the data, checks the format and then decodes to floats. The order matters:
 * the chunk walk proves that the byte ranges lie inside the file, and the format check proves the
 * block size that decoding divides by. Problems found on the way are thrown as a LoadError through
 * refuse. Writing builds the complete file in memory, a 44-byte header and then the samples, and
 * stores it in one go.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/core/LoadError.h"

namespace ragbox {
namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;

// The 'fmt ' fields that are used here; blockAlign is the size in bytes of one frame across its
// channels.
struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

/// Where the chunks of interest sit in the file.
struct Layout {
    bool hasFormat = false;
    Format format;
    // Position of the first sample byte, past the chunk's 8-byte header.
    size_t dataOffset = 0;
    size_t dataBytes = 0;
    bool hasData = false;
};

// WAV numbers are little-endian; putting them together byte by byte works on any host and at odd
// offsets. Bytes 80 BB give 0xBB80, or 48000. The caller must know that the bytes exist.
uint16_t read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// The casts come before the shifts because a byte promotes to a signed int, which a shift by 24
// could overflow.
uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw LoadError(path + ": " + what);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw for a missing file, so the failure can be
    // reported as a LoadError that names the path.
    auto size = std::filesystem::file_size(path, error);
    if (error) refuse(path, "cannot read the sound file (" + error.message() + ")");
    if (size > WavFile::kMaxFileBytes) {
        refuse(path, "the file is " + std::to_string(size) + " bytes; sound files over " +
                         std::to_string(WavFile::kMaxFileBytes) + " bytes are refused");
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path, std::ios::binary);
    // Reading fewer bytes than asked for fails the stream, so this catches both a file that did
    // not open and one that shrank after it was measured.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        refuse(path, "cannot read the sound file");
    }
    return bytes;
}

// Relies on findChunks having checked that size bytes follow at. The four bytes at offset 8, the
// byte rate, are skipped.
Format parseFormat(const std::vector<uint8_t>& b, size_t at, uint32_t size,
                   const std::string& path) {
    if (size < 16)
        refuse(path, "the 'fmt ' chunk is " + std::to_string(size) + " bytes, too short");
    Format f{read16(b, at), read16(b, at + 2), read32(b, at + 4), read16(b, at + 12),
             read16(b, at + 14)};
    // The extensible header keeps the real format tag in the first bytes of its sub-format.
    if (f.tag == kTagExtensible) {
        if (size < 40) refuse(path, "the extensible 'fmt ' chunk is too short");
        // Replacing the tag lets checkFormat and decode treat extensible files like plain ones.
        f.tag = read16(b, at + 24);
    }
    return f;
}

// Accepts the two chunks in either order and skips unknown ones. The walk stops once both are
// found, so whatever follows them is not examined. A chunk repeated before that point replaces the
// earlier one.
Layout findChunks(const std::vector<uint8_t>& b, const std::string& path) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        refuse(path, "not a WAV file (no RIFF/WAVE header)");
    }
    Layout layout;
    size_t at = 12;
    while (at + 8 <= b.size() && !(layout.hasFormat && layout.hasData)) {
        std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
        uint32_t size = read32(b, at + 4);
        // The loop condition guarantees at + 8 <= b.size(), so this subtraction cannot wrap below
        // zero.
        if (size > b.size() - at - 8) {
            refuse(path, "chunk '" + id + "' at byte " + std::to_string(at) + " claims " +
                             std::to_string(size) + " bytes but the file ends at byte " +
                             std::to_string(b.size()) + " (truncated)");
        }
        if (id == "fmt ")
            layout.format = parseFormat(b, at + 8, size, path), layout.hasFormat = true;
        if (id == "data")
            layout.dataOffset = at + 8, layout.dataBytes = size, layout.hasData = true;
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    if (!layout.hasFormat) refuse(path, "no 'fmt ' chunk");
    if (!layout.hasData) refuse(path, "no 'data' chunk");
    return layout;
}

void checkFormat(const Format& f, const std::string& path) {
    bool pcm16 = f.tag == kTagPcm && f.bits == 16;
    bool float32 = f.tag == kTagFloat && f.bits == 32;
    if (!pcm16 && !float32) {
        refuse(path, "unsupported sample format (format tag " + std::to_string(f.tag) + ", " +
                         std::to_string(f.bits) + " bits); 16-bit PCM and 32-bit float are read");
    }
    if (f.channels < 1 || f.channels > AudioClip::kMaxChannels) {
        refuse(path, std::to_string(f.channels) + " channels; mono and stereo files are read");
    }
    if (f.sampleRate < AudioClip::kMinSampleRate || f.sampleRate > AudioClip::kMaxSampleRate) {
        refuse(path, "sample rate " + std::to_string(f.sampleRate) + " Hz is out of range");
    }
    // 16-bit stereo needs 2 * 16 / 8 = 4 bytes. With the checks above this also rules out a block
    // size of zero, which decode would divide by.
    if (f.blockAlign != f.channels * f.bits / 8) {
        refuse(path, "block size " + std::to_string(f.blockAlign) + " does not match " +
                         std::to_string(f.channels) + " channels of " + std::to_string(f.bits) +
                         " bits");
    }
}

std::vector<float> decode(const std::vector<uint8_t>& b, const Layout& layout,
                          const std::string& path) {
    const Format& f = layout.format;
    // Dividing first keeps whole frames: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4
    // samples.
    size_t count = layout.dataBytes / f.blockAlign * f.channels;  // a partial last frame is dropped
    if (count > AudioClip::kMaxSamples) refuse(path, "the sound is too long");
    std::vector<float> samples(count);
    const uint8_t* at = b.data() + layout.dataOffset;
    for (size_t i = 0; i < count; ++i) {
        if (f.bits == 16) {
            // The cast restores the sign: 0x8000 becomes -32768 and so -1.0, while the largest
            // value, 32767, stays just below 1.0.
            samples[i] = static_cast<int16_t>(at[2 * i] | (at[2 * i + 1] << 8)) / 32768.0f;
        } else {
            uint32_t bits = read32(b, layout.dataOffset + 4 * i);
            std::memcpy(&samples[i], &bits, 4);
            // Any 32-bit pattern may arrive here, including NaN and infinity, which would spread
            // through later filtering and mixing.
            if (!std::isfinite(samples[i])) {
                refuse(path, "sample " + std::to_string(i) + " is not a finite number");
            }
        }
    }
    return samples;
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters, without the terminating zero.
void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

void encodeSamples(std::vector<uint8_t>& out, const AudioClip& clip, WavEncoding encoding) {
    size_t count = static_cast<size_t>(clip.samples()) * clip.channels();
    for (size_t i = 0; i < count; ++i) {
        float v = clip.data()[i];
        if (encoding == WavEncoding::Float32) {
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            put32(out, bits);
        } else {
            // The same scale as reading (1/32768), so a read-write round trip is exact to
            // half a step; +1.0 is the one value that has to give up a step.
            long q = std::clamp(std::lround(static_cast<double>(v) * 32768.0), -32768L, 32767L);
            // Going through uint16_t keeps the two's complement bits: -0.5 becomes -16384, or
            // 0xC000, stored as 00 C0.
            put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))));
        }
    }
}

}  // namespace

AudioClip WavFile::read(const std::string& path, const std::string& name) {
    std::vector<uint8_t> bytes = readBytes(path);
    Layout layout = findChunks(bytes, path);
    checkFormat(layout.format, path);
    std::vector<float> samples = decode(bytes, layout, path);
    return AudioClip::create(name.empty() ? path : name, layout.format.channels,
                             static_cast<int>(layout.format.sampleRate), std::move(samples));
}

void WavFile::write(const std::string& path, const AudioClip& clip, WavEncoding encoding) {
    // Tested before the file is opened, so an existing file at this path is not truncated for an
    // empty clip.
    if (!clip) throw std::runtime_error(path + ": cannot write an empty clip");
    uint32_t bytesPerSample = encoding == WavEncoding::Float32 ? 4 : 2;
    uint32_t blockAlign = bytesPerSample * static_cast<uint32_t>(clip.channels());
    uint32_t dataBytes = blockAlign * static_cast<uint32_t>(clip.samples());
    std::vector<uint8_t> out;
    // 44 is 12 bytes of RIFF header, 24 of 'fmt ' chunk and 8 of 'data' header.
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 44 - 8 = 36 plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, encoding == WavEncoding::Float32 ? kTagFloat : kTagPcm);
    put16(out, static_cast<uint32_t>(clip.channels()));
    put32(out, static_cast<uint32_t>(clip.frequency()));
    // Bytes per second: 48000 Hz in 16-bit stereo gives 48000 * 4 = 192000.
    put32(out, static_cast<uint32_t>(clip.frequency()) * blockAlign);
    put16(out, blockAlign);
    put16(out, bytesPerSample * 8);
    putTag(out, "data");
    put32(out, dataBytes);
    encodeSamples(out, clip, encoding);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error(path + ": cannot write the sound file");
}

}  // namespace ragbox

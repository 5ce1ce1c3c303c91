// WAV files: round trips in both encodings, the variants other tools write, and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/LoadError.h"
#include "platform/core/Random.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

/// Bytes of a WAV file assembled chunk by chunk, so tests can break any part of it.
class WavBytes {
public:
    // Appends the four-character id, the body's size and the body. The size is always the true
    // one, so a test that needs a false size has to append those bytes itself. Returning the
    // object lets calls be chained, in the order the chunks should have in the file.
    WavBytes& chunk(const std::string& id, const std::string& body) {
        body_ += id + u32(static_cast<uint32_t>(body.size())) + body;
        // Chunks start on even offsets. An 11-byte body is followed by a zero byte but still
        // declares 11, so a reader must skip the padding on its own account.
        if (body.size() % 2) body_ += '\0';
        return *this;
    }
    // Writes the plain 16-byte format body. Values are not checked, so unsupported formats can be
    // built, but the derived fields always agree with them: 2 channels of 16 bits give a block of
    // 4 bytes and, at 48000 Hz, 192000 bytes a second.
    WavBytes& format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
        uint16_t block = static_cast<uint16_t>(channels * bits / 8);
        return chunk("fmt ", u16(tag) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) +
                                 u16(bits));
    }
    std::string bytes() const {
        // The RIFF size counts the "WAVE" mark and the chunks but not the eight bytes before it:
        // one chunk with a 4-byte body gives 4 + 12 = 16.
        return "RIFF" + u32(static_cast<uint32_t>(4 + body_.size())) + "WAVE" + body_;
    }

    // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order:
    // 22050 (0x5622) becomes 0x22, 0x56.
    static std::string u16(uint16_t v) {
        return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    }
    static std::string u32(uint32_t v) {
        return u16(v & 0xFFFF) + u16(static_cast<uint16_t>(v >> 16));
    }
    // Copies the float's bit pattern instead of converting its value: 0.25 is 0x3E800000, written
    // as 00 00 80 3E.
    static std::string f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }

private:
    std::string body_;
};

class AudioWavTest : public ::testing::Test {
protected:
    // Reusing a name within a test replaces the earlier file.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = dir.file(name);
        writeBytes(path, bytes);
        return path;
    }

    /// The LoadError message of reading `path` (empty if it loaded).
    static std::string refusal(const std::string& path) {
        // An empty result makes every search for a fault fail, so a file that loads by mistake is
        // caught. Exceptions other than LoadError pass through.
        try {
            AudioClip::loadWav(path);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }

    TempDir dir;
};

// 1000 frames of repeatable noise, since the generator is given a fixed seed. The first two
// samples are set to full scale in both directions, because signed 16-bit values reach -32768 but
// stop at 32767, which makes the extremes the likeliest place for overflow. In stereo both belong
// to the first frame.
AudioClip noiseClip(int channels, int rate) {
    Random random(7);
    std::vector<float> samples(static_cast<size_t>(channels) * 1000);
    for (float& v : samples) v = random.range(-1.0f, 1.0f);
    samples[0] = -1.0f;
    samples[1] = 1.0f;
    return AudioClip::create("noise", channels, rate, std::move(samples));
}

TEST_F(AudioWavTest, RoundTripsInBothEncodings) {
    struct Case {
        WavEncoding encoding;
        int channels;
        // 16-bit samples may be off by one step of 1/32768; floats must come back unchanged.
        float tolerance;
    };
    for (Case c :
         {Case{WavEncoding::Pcm16, 1, 1.0f / 32768}, Case{WavEncoding::Pcm16, 2, 1.0f / 32768},
          Case{WavEncoding::Float32, 1, 0.0f}, Case{WavEncoding::Float32, 2, 0.0f}}) {
        SCOPED_TRACE(c.channels);
        AudioClip original = noiseClip(c.channels, 44100);
        std::string path = dir.file("round.wav");
        WavFile::write(path, original, c.encoding);
        AudioClip read = AudioClip::loadWav(path);
        ASSERT_EQ(read.channels(), c.channels);
        EXPECT_EQ(read.frequency(), 44100);
        ASSERT_EQ(read.samples(), original.samples());
        EXPECT_EQ(read.name(), path);
        // `samples()` counts frames, while the data interleaves the channels, hence the
        // multiplication: 2000 values for the stereo clip.
        for (int i = 0; i < original.samples() * c.channels; ++i) {
            ASSERT_NEAR(read.data()[i], original.data()[i], c.tolerance) << i;
        }
    }
}

TEST_F(AudioWavTest, ReadsExtensibleHeadersAndSkipsOtherChunks) {
    // The extensible form is the 16 plain bytes, then an extension of 22 bytes: 2 for the valid
    // bits, 4 for the channel mask and 16 for the subformat. The real sample format, 3 for float,
    // is in the first two bytes of the subformat. The other 14 are filler, so the reader has to
    // manage with those two.
    std::string extensible = WavBytes::u16(0xFFFE) + WavBytes::u16(1) + WavBytes::u32(22050) +
                             WavBytes::u32(22050 * 4) + WavBytes::u16(4) + WavBytes::u16(32) +
                             WavBytes::u16(22) + WavBytes::u16(32) + WavBytes::u32(4) +
                             WavBytes::u16(3) + std::string(14, '\x01');
    // The LIST chunk has an odd length of 11 and precedes the format, so reading on from the wrong
    // offset would lose everything after it.
    std::string path =
        write("ext.wav", WavBytes()
                             .chunk("LIST", "INFOISFTabc")
                             .chunk("fmt ", extensible)
                             .chunk("data", WavBytes::f32(0.25f) + WavBytes::f32(-0.5f))
                             .bytes());
    AudioClip clip = AudioClip::loadWav(path);
    EXPECT_EQ(clip.frequency(), 22050);
    ASSERT_EQ(clip.samples(), 2);
    // Exact comparison works because the samples are stored as floats and both values are exact in
    // binary.
    EXPECT_EQ(clip.sample(0, 0), 0.25f);
    EXPECT_EQ(clip.sample(1, 0), -0.5f);
}

TEST_F(AudioWavTest, BadFilesAreRefusedNamingTheFileAndTheFault) {
    // Four bytes, two 16-bit samples: valid data, so that in most cases below the header is the
    // only thing wrong.
    std::string pcm = WavBytes::u16(0) + WavBytes::u16(1000);
    // Each file has one fault to find. The entry that claims 1000000 bytes adds its data chunk by
    // hand after `bytes()`, since `chunk` cannot misstate a size, and the last entry has a correct
    // header but a NaN sample.
    const std::pair<std::string, std::string> cases[] = {
        {"hello, not a sound", "not a WAV file"},
        {WavBytes().chunk("data", pcm).bytes(), "no 'fmt ' chunk"},
        {WavBytes().format(1, 1, 48000, 16).bytes(), "no 'data' chunk"},
        {WavBytes().format(1, 1, 48000, 16).bytes() + "data" + WavBytes::u32(1000000) + pcm,
         "claims 1000000 bytes but the file ends"},
        {WavBytes().format(1, 1, 48000, 8).chunk("data", pcm).bytes(),
         "unsupported sample format (format tag 1, 8 bits)"},
        {WavBytes().format(1, 1, 48000, 24).chunk("data", pcm).bytes(), "format tag 1, 24 bits"},
        {WavBytes().format(3, 1, 48000, 16).chunk("data", pcm).bytes(), "format tag 3, 16 bits"},
        {WavBytes().format(1, 3, 48000, 16).chunk("data", pcm).bytes(), "3 channels"},
        {WavBytes().format(1, 1, 0, 16).chunk("data", pcm).bytes(), "sample rate 0 Hz"},
        {WavBytes().chunk("fmt ", "short").bytes(), "too short"},
        {WavBytes().format(3, 1, 48000, 32).chunk("data", WavBytes::f32(std::nanf(""))).bytes(),
         "sample 0 is not a finite number"},
    };
    for (auto& [bytes, fault] : cases) {
        std::string path = write("bad.wav", bytes);
        std::string message = refusal(path);
        // Searching backwards from position 0 can match only at the start, so this demands that
        // the message begin with the path.
        EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}

TEST_F(AudioWavTest, MismatchedBlockSizeIsRefused) {
    // Assembled by hand because `format` derives a matching block size. Two channels of 16 bits
    // need 4 bytes; this header says 3, with everything else consistent.
    std::string fmt = WavBytes::u16(1) + WavBytes::u16(2) + WavBytes::u32(48000) +
                      WavBytes::u32(48000 * 4) + WavBytes::u16(3) + WavBytes::u16(16);
    std::string path =
        write("block.wav", WavBytes().chunk("fmt ", fmt).chunk("data", "abcd").bytes());
    EXPECT_NE(refusal(path).find("block size 3 does not match 2 channels of 16 bits"),
              std::string::npos);
}

TEST_F(AudioWavTest, MissingAndAbsurdlyLargeFilesAreRefusedBeforeReading) {
    // This path is only named, never written to.
    EXPECT_NE(refusal(dir.file("none.wav")).find("cannot read the sound file"), std::string::npos);
    std::string huge = dir.file("huge.wav");
    writeBytes(huge, "RIFF");
    // One byte over the limit. The file holds nothing valid after "RIFF", so a complaint about its
    // size, not its contents, shows that the size is checked first.
    std::filesystem::resize_file(huge, WavFile::kMaxFileBytes + 1);  // sparse: costs no disk
    EXPECT_NE(refusal(huge).find("bytes are refused"), std::string::npos);
}

TEST_F(AudioWavTest, WritingAnEmptyClipOrToABadPathThrows) {
    EXPECT_THROW(WavFile::write(dir.file("x.wav"), AudioClip(), WavEncoding::Pcm16),
                 std::runtime_error);
    // The folders in this path do not exist, so the clip is valid and only opening the file can
    // fail.
    EXPECT_THROW(
        WavFile::write(dir.path() + "/no/such/folder.wav", noiseClip(1, 8000), WavEncoding::Pcm16),
        std::runtime_error);
}

TEST_F(AudioWavTest, ClipsRefuseImpossibleShapes) {
    // Each call breaks one rule. Nine samples divide evenly into 3 channels, so the channel count
    // is at fault; they do not divide into 2; and the last is a well-formed mono clip with a rate
    // of just 10 Hz.
    EXPECT_THROW(AudioClip::create("c", 3, 48000, std::vector<float>(9)), std::invalid_argument);
    EXPECT_THROW(AudioClip::create("c", 2, 48000, std::vector<float>(9)), std::invalid_argument);
    EXPECT_THROW(AudioClip::create("c", 1, 10, std::vector<float>(9)), std::invalid_argument);
    AudioClip clip = AudioClip::create("c", 2, 48000, std::vector<float>(96000));
    // 96000 interleaved values in 2 channels are 48000 frames, one second at 48000 Hz.
    EXPECT_EQ(clip.samples(), 48000);
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
}

}  // namespace
}  // namespace ragbox::test

// The synthesis recipes and the clip library that names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SynthesisCache.h"
#include "platform/audio/ThemeMusic.h"
#include "platform/audio/WavFile.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// Checks synthesized sounds, the library that resolves clip names, and the cache that stores
// synthesis results on disk. shapeOf() reduces a clip to a few figures for the tests on loudness
// and timing, and sameSamples() decides whether two clips carry identical audio. The library tests
// go from a reference string to a clip or an error text, and the cache test stores clips, reads
// them back and then damages their files. File tests work in temporary folders.
struct Shape {
    float peak = 0;
    float rms = 0;
    int peakFrame = 0;
    bool finite = true;
};

Shape shapeOf(const AudioClip& clip) {
    Shape s;
    double sum = 0;
    // samples() counts frames per channel, so the interleaved data holds that many times the
    // channel count.
    size_t count = static_cast<size_t>(clip.samples()) * clip.channels();
    for (size_t i = 0; i < count; ++i) {
        float v = clip.data()[i];
        // Tracked apart from the peak because a NaN fails the comparison below and would otherwise
        // leave the peak looking normal.
        s.finite = s.finite && std::isfinite(v);
        // The strict comparison keeps the first of equal peaks. Dividing the index by the channel
        // count gives the frame: index 7 of a stereo clip is frame 3.
        if (std::fabs(v) > s.peak)
            s.peak = std::fabs(v), s.peakFrame = static_cast<int>(i) / clip.channels();
        sum += static_cast<double>(v) * v;
    }
    s.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
    return s;
}

// Sizes are compared first, so std::equal() never reads past the end of `b`. Names and sample
// rates are not compared, which lets a clip match one stored under another name.
bool sameSamples(const AudioClip& a, const AudioClip& b) {
    return a.samples() == b.samples() && a.channels() == b.channels() &&
           std::equal(a.data(), a.data() + a.samples() * a.channels(), b.data());
}

TEST(AudioRecipesTest, EveryRecipeIsAudibleBoundedAndDeterministic) {
    std::vector<std::string> names = SoundRecipes::names();
    EXPECT_GE(names.size(), 19u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        AudioClip clip = SoundRecipes::make(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip.name(), "synth:" + name);
        EXPECT_EQ(clip.frequency(), 48000);
        EXPECT_EQ(clip.channels(), name == "theme" ? 2 : 1);
        EXPECT_GT(clip.length(), 0.05f);
        EXPECT_LE(clip.length(), 8.0f);
        Shape shape = shapeOf(clip);
        EXPECT_TRUE(shape.finite);
        EXPECT_LE(shape.peak, 1.0f);
        EXPECT_GT(shape.peak, 0.3f);
        // A lone spike could pass the peak check, so the RMS also requires some sustained sound.
        EXPECT_GT(shape.rms, 0.01f);
        // Two calls with the same arguments must agree sample for sample, while variant 1 must
        // differ from the default.
        EXPECT_TRUE(sameSamples(clip, SoundRecipes::make(name)));
        EXPECT_FALSE(sameSamples(clip, SoundRecipes::make(name, 1)));
    }
}

TEST(AudioRecipesTest, RecipesTheIssueAsksForExist) {
    for (const char* name : {"gunshot", "click", "empty_click", "reload", "footstep_grass",
                             "footstep_concrete", "impact", "thud", "knife_swish", "knife_stab",
                             "grunt", "scream", "pain", "theme", "explosion", "ui_click"}) {
        EXPECT_TRUE(SoundRecipes::has(name)) << name;
    }
    EXPECT_FALSE(SoundRecipes::has("violin"));
    EXPECT_FALSE(SoundRecipes::make("violin"));
}

TEST(AudioRecipesTest, PercussiveSoundsStrikeAtOnce) {
    // A shot or a step whose loudest moment came late would feel out of step with the game.
    for (const char* name :
         {"gunshot", "click", "footstep_concrete", "impact", "thud", "ui_click"}) {
        // The limit is 30 ms: 48000 * 0.03 = 1440 frames.
        EXPECT_LT(shapeOf(SoundRecipes::make(name)).peakFrame, 48000 * 0.03) << name;
    }
}

TEST(AudioRecipesTest, ThemeIsFourExactBarsThatLoopWithoutAJump) {
    AudioClip theme = SoundRecipes::make("theme");
    // The product counts beats, so times 60 over the beats per minute it gives seconds, and times
    // 48000 frames. At 120 a minute, 16 beats would last 8 s, or 384000 frames.
    int bars = ThemeMusic::kBars * ThemeMusic::kBeatsPerBar;
    EXPECT_EQ(theme.samples(), static_cast<int>(bars * 60 / ThemeMusic::kBeatsPerMinute * 48000));
    float largestStep = 0;
    for (int i = 1; i < theme.samples(); ++i) {
        largestStep = std::max(largestStep, std::fabs(theme.sample(i, 0) - theme.sample(i - 1, 0)));
    }
    // Looping puts the first sample right after the last. That step may be no larger than the
    // largest one inside the clip, so the seam does not stand out as a click.
    float seam = std::fabs(theme.sample(0, 0) - theme.sample(theme.samples() - 1, 0));
    EXPECT_LE(seam, largestStep);
    // Its two channels are mixed differently (instruments are panned).
    EXPECT_NE(theme.sample(1000, 0), theme.sample(1000, 1));
}

TEST(AudioRecipesTest, LibraryMakesRecipesOnceAndNamesVariants) {
    AudioClipLibrary library;
    std::string error;
    AudioClip first = library.find("synth:gunshot", error);
    EXPECT_TRUE(first) << error;
    EXPECT_EQ(library.find("synth:gunshot", error), first);  // the same shared samples
    // The number after the second colon is the variant, the same one that make() takes as its
    // second argument.
    AudioClip variant = library.find("synth:footstep_grass:2", error);
    EXPECT_EQ(variant.name(), "synth:footstep_grass:2");
    EXPECT_TRUE(sameSamples(variant, SoundRecipes::make("footstep_grass", 2)));
}

// What a fresh process reads from the synthesis cache must be exactly what synthesis gives,
// to the bit; a damaged or cut-off file must read as nothing, so the clip is made again.
TEST(AudioRecipesTest, TheSynthesisCacheGivesBackTheVerySamplesAndRefusesDamagedFiles) {
    TempDir dir;
    SynthesisCache& cache = SynthesisCache::instance();
    // The cache is shared by the whole process, so its folder is remembered here and put back at
    // the end for later tests.
    const std::string kept = cache.folder();
    cache.setFolder(dir.path());
    ASSERT_TRUE(cache.enabled()) << "the test program has no build ID";
    const std::pair<const char*, AudioClip> cases[] = {
        {"synth:gunshot", SoundRecipes::make("gunshot", 0)},
        {"synth:footstep_grass:0", SoundRecipes::make("footstep_grass", 0)},
        {"synth:footstep_grass:2", SoundRecipes::make("footstep_grass", 2)},
        {"synth:theme", SoundRecipes::make("theme", 0)},
    };
    for (const auto& [reference, made] : cases) {
        SCOPED_TRACE(reference);
        // Must come before store(): it shows that the clip read back below comes from this test's
        // store and not from an earlier one.
        EXPECT_FALSE(cache.load(reference)) << "nothing is stored yet";
        cache.store(reference, made);
        AudioClip read = cache.load(reference);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.name(), made.name());
        EXPECT_EQ(read.frequency(), made.frequency());
        ASSERT_EQ(read.channels(), made.channels());
        ASSERT_EQ(read.samples(), made.samples());
        // Compares bytes rather than floats, since == would take 0.0 and -0.0 for equal.
        EXPECT_EQ(
            std::memcmp(read.data(), made.data(), sizeof(float) * made.samples() * made.channels()),
            0);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // One file per stored clip is what lets the loop below damage exactly one clip at a time.
    ASSERT_EQ(files.size(), std::size(cases));
    // Counts the stored clips that still load.
    auto readable = [&] {
        int count = 0;
        for (const auto& c : cases) count += static_cast<bool>(cache.load(c.first));
        return count;
    };
    for (const auto& file : files) {
        std::string bytes;
        {
            // The inner block closes the input stream before the same file is overwritten.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::string flipped = bytes;
        flipped[flipped.size() - 5] ^= 0x10;  // one bit of the last sample
        // Three kinds of damage: cut to half its length, right length with one bit changed, and
        // intact but one byte too long.
        for (const std::string& damaged :
             {bytes.substr(0, bytes.size() / 2), flipped, bytes + "x"}) {
            writeBytes(file.string(), damaged);
            // Exactly one clip fewer: the damaged one is refused and the other three still load.
            EXPECT_EQ(readable(), static_cast<int>(std::size(cases)) - 1) << file;
        }
        // The good bytes go back before the next file is damaged, or the count would fall by more
        // than one.
        writeBytes(file.string(), bytes);
    }
    // All four load again, so an earlier refusal does not stick once the file is whole.
    EXPECT_EQ(readable(), static_cast<int>(std::size(cases)));
    cache.setFolder(kept);
}

TEST(AudioRecipesTest, LibraryExplainsNamesItCannotResolve) {
    // Each row pairs a reference with a part of the expected message. 10000 is the first number
    // above the variant range, and "sounds/../../secret.wav" steps back once to the asset folder
    // and once more out of it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "an empty clip name"},
        {"synth:violin", "no sound recipe 'violin'; recipes: gunshot, click"},
        {"synth:", "no sound recipe ''"},
        {"synth:gunshot:x", "variant 'x' is not a number from 0 to 9999"},
        {"synth:gunshot:10000", "variant '10000'"},
        {"synth:gunshot:-1", "variant '-1'"},
        {"/etc/sound.wav", "relative to the asset folder"},
        {"sounds/../../secret.wav", "may not leave the asset folder"},
        {"sounds/door.mp3", "sound files are .wav files"},
        {"sounds/no-such-file.wav", "no-such-file.wav: cannot read the sound file"},
    };
    for (auto [reference, fault] : cases) {
        std::string error;
        // A new library for each row, so nothing carries over from the row before.
        EXPECT_FALSE(AudioClipLibrary().find(reference, error)) << reference;
        EXPECT_NE(error.find(fault), std::string::npos) << reference << ": " << error;
    }
}

TEST(AudioRecipesTest, LibraryReadsFilesUnderItsRootAndClipsMadeInCode) {
    AudioClipLibrary library;
    TempDir root;
    AudioClip tone = AudioClip::create("tone", 1, 8000, std::vector<float>(800, 0.5f));
    // Float32 keeps the samples as they are, which the exact comparison below relies on.
    WavFile::write(root.fileWithFolders("sounds/tone.wav"), tone, WavEncoding::Float32);
    library.setAssetRoot(root.path());
    std::string error;
    AudioClip read = library.find("sounds/tone.wav", error);
    ASSERT_TRUE(read) << error;
    // A clip read from a file is named by its reference, not by the "tone" it was created with.
    EXPECT_EQ(read.name(), "sounds/tone.wav");
    EXPECT_TRUE(sameSamples(read, tone));
    // A clip added in code is found under its own name, with no file behind it.
    library.add(AudioClip::create("test:beep", 1, 8000, std::vector<float>(10, 0.1f)));
    EXPECT_EQ(library.find("test:beep", error).samples(), 10);
}

}  // namespace
}  // namespace ragbox::test

// Audio components in scene files: fields, clip references, copies and errors.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "BuildPaths.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadError.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeBuilder.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

/// A behaviour with a list of clips, the way footstep and playlist behaviours hold them.
class ClipShelf : public Behaviour {
public:
    std::vector<AudioClip> clips;
    AudioClip favourite;
    static void describe(TypeBuilder<ClipShelf>& t) {
        // The two names are the JSON keys the tests write in a component of type "TestClipShelf";
        // a key and its member must keep matching types, since the codec is chosen from the
        // member.
        t.field("clips", &ClipShelf::clips).field("favourite", &ClipShelf::favourite);
    }
};

// Each test gets its own asset folder and engine, with one real sound file in it. Tests write a
// scene as JSON, load it through the engine, then look at the live components, the log or the
// error text.
class AudioSceneTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so both registrations run again when several
    // tests share a process and must stand being repeated. They come before any scene is loaded
    // because scenes name component types by string.
    AudioSceneTest() {
        registerAudioTypes();
        registerType<ClipShelf, Behaviour>("TestClipShelf");
        EngineOptions options;
        options.assetRoot = root.path();
        options.echoLog = false;
        engine = std::make_unique<Engine>(options);
        engine->addModule(std::make_unique<AudioModule>(*engine));
        // 2205 frames at 22050 Hz make a tenth of a second of mono sound at a constant 0.25, so
        // whichever frame a test samples has a known value.
        door = AudioClip::create("door", 1, 22050, std::vector<float>(2205, 0.25f));
        WavFile::write(root.fileWithFolders("sounds/door.wav"), door, WavEncoding::Pcm16);
    }
    // Ends the engine while `door` and the folder still exist; left to member order, `door` would
    // be destroyed first.
    ~AudioSceneTest() override { engine.reset(); }

    /// Loads a scene whose objects are `objects` (JSON text).
    void load(const std::string& objects) {
        // The same path is used for each load, so a later scene in one test overwrites the earlier
        // one, and error messages can be searched for "scenes/test.json".
        std::string path = root.fileWithFolders("scenes/test.json");
        // The text is pasted between the array brackets, so several objects need commas between
        // them, and the first one is reported as /objects/0.
        writeBytes(path, "{\"objects\": [" + objects + "]}");
        engine->loadScene(path);
    }

    /// The message of loading `objects`, or empty when it loads.
    std::string loadError(const std::string& objects) {
        // Only LoadError becomes a message; another exception type passes through and fails the
        // test.
        try {
            load(objects);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }

    // The named object must exist and have a T, because both lookups are dereferenced directly.
    template <class T>
    T& on(const char* object) {
        return *engine->scene().find(object)->getComponent<T>();
    }

    // Declared before `engine` so that it is built first and removed last: the constructor needs
    // its path for the asset root.
    TempDir root;
    std::unique_ptr<Engine> engine;
    AudioClip door;
};

TEST_F(AudioSceneTest, ComponentsLoadTheirFieldsWithinRange) {
    load(R"({"name": "Camera", "components": [{"type": "AudioListener"},
                {"type": "AudioLowPassFilter", "cutoffFrequency": 30000, "lowpassResonanceQ": 2}]},
            {"name": "Mixer", "components": [{"type": "AudioMixer", "groups": ["Music"],
                "parameters": [{"name": "MusicVolume", "group": "Music", "value": -6}]}]},
            {"name": "Gun", "components": [{"type": "AudioSource", "clip": "synth:gunshot",
                "volume": 3, "pitch": -2, "playOnAwake": false, "outputGroup": "Music",
                "spatialBlend": 1, "minDistance": 2, "maxDistance": 30, "mute": true}]},
            {"name": "Door", "components": [{"type": "AudioSource", "clip": "sounds/door.wav",
                "loop": true}]})");
    auto& gun = on<AudioSource>("Gun");
    EXPECT_EQ(gun.clip.name(), "synth:gunshot");
    // Out-of-range values in a scene are clamped, not refused: volume 3 becomes 1 and pitch -2
    // becomes 0. The cutoff of 30000 is likewise held at its maximum further down.
    EXPECT_EQ(gun.volume(), 1.0f);
    EXPECT_EQ(gun.pitch(), 0.0f);
    EXPECT_FALSE(gun.isPlaying());
    EXPECT_EQ(gun.outputGroup, "Music");
    EXPECT_EQ(gun.spatialBlend, 1.0f);
    EXPECT_EQ(gun.minDistance, 2.0f);
    EXPECT_EQ(gun.maxDistance, 30.0f);
    EXPECT_TRUE(gun.mute);
    auto& doorSource = on<AudioSource>("Door");
    EXPECT_TRUE(doorSource.isPlaying());  // playOnAwake by default
    EXPECT_EQ(doorSource.clip.frequency(), 22050);
    // The clip went through 16-bit PCM, whose steps are 1/32768 (about 0.00003), so 0.25 is
    // compared with a tolerance instead of exactly.
    EXPECT_NEAR(doorSource.clip.sample(100, 0), 0.25f, 1e-4f);
    EXPECT_EQ(on<AudioLowPassFilter>("Camera").cutoffFrequency(), AudioLowPassFilter::kMaxCutoff);
    EXPECT_EQ(on<AudioLowPassFilter>("Camera").lowpassResonanceQ(), 2.0f);
    float music = 0;
    EXPECT_TRUE(on<AudioMixer>("Mixer").getFloat("MusicVolume", music));
    EXPECT_EQ(music, -6.0f);
    // Compares addresses: the active listener has to be the very component the scene created.
    EXPECT_EQ(AudioListener::active(*engine), &on<AudioListener>("Camera"));
}

TEST_F(AudioSceneTest, ClipListsLoadAndSaveByName) {
    load(R"({"name": "Shelf", "components": [{"type": "TestClipShelf",
               "clips": ["synth:footstep_grass", "synth:footstep_grass:1", "sounds/door.wav"],
               "favourite": null}]})");
    auto& shelf = on<ClipShelf>("Shelf");
    ASSERT_EQ(shelf.clips.size(), 3u);
    EXPECT_FALSE(shelf.favourite);
    // Saving gives back the references as the scene wrote them, so the file clip keeps its path
    // relative to the asset folder and not the absolute path it was read from.
    EXPECT_EQ(
        FieldCodec<std::vector<AudioClip>>::save(shelf.clips),
        Json::parse(R"(["synth:footstep_grass", "synth:footstep_grass:1", "sounds/door.wav"])"));
    // An empty clip saves as null, the same value it was loaded from.
    EXPECT_TRUE(FieldCodec<AudioClip>::save(shelf.favourite).is_null());
    GameObject& copy = engine->scene().instantiate(shelf.gameObject());
    EXPECT_EQ(copy.getComponent<ClipShelf>()->clips[1], shelf.clips[1]);  // shares the samples
}

TEST_F(AudioSceneTest, BadClipReferencesNameTheFileFieldAndFault) {
    // Twelve bytes of header followed by just four more, too few for a chunk's id and size, so the
    // reader gets past the header and finds no chunk.
    writeBytes(root.fileWithFolders("sounds/broken.wav"), "RIFF....WAVEjunk");
    // Each entry pairs a JSON value, quotes included, with a fragment of the expected fault:
    // unknown recipe, missing file, broken file, path out of the folder, wrong JSON type.
    const std::pair<std::string, std::string> cases[] = {
        {R"("synth:nope")", "no sound recipe 'nope'"},
        {R"("sounds/missing.wav")", "sounds/missing.wav: cannot read the sound file"},
        {R"("sounds/broken.wav")", "sounds/broken.wav: no 'fmt ' chunk"},
        {R"("../escape.wav")", "may not leave the asset folder"},
        {R"(5)", "expected a clip name or null, got number"},
    };
    for (auto& [clip, fault] : cases) {
        std::string message = loadError(R"({"name": "Gun", "components": [{"type": "AudioSource",
                                          "clip": )" +
                                        clip + "}]}");
        // If the load wrongly succeeds the message is empty, so these three searches also prove
        // that an error was thrown. They look for the scene file, the JSON path to the field, and
        // the cause.
        EXPECT_NE(message.find("scenes/test.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/objects/0/components/0/clip"), std::string::npos) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}

TEST_F(AudioSceneTest, BadMixerParametersAreRefused) {
    // The misspelt "gian" is deliberate: an unknown member must be an error, or a typing slip
    // would silently leave the default in place.
    std::string message = loadError(R"({"name": "Mixer", "components": [{"type": "AudioMixer",
        "parameters": [{"name": "MusicVolume", "gian": 1}]}]})");
    EXPECT_NE(message.find("/objects/0/components/0/parameters/0/gian"), std::string::npos)
        << message;
    EXPECT_NE(message.find("unknown mixer parameter member 'gian'"), std::string::npos) << message;
    message = loadError(R"({"name": "Mixer", "components": [{"type": "AudioMixer",
        "parameters": [{"group": "Music"}]}]})");
    EXPECT_NE(message.find("a mixer parameter needs a \"name\""), std::string::npos) << message;
}

TEST_F(AudioSceneTest, ParameterOnAMissingGroupIsReported) {
    // The mixer declares no groups, so "Voices" cannot be found. Unlike the malformed parameters
    // above, this is reported in the log and the scene still loads; a LoadError would escape
    // `load` and fail the test.
    load(R"({"name": "Mixer", "components": [{"type": "AudioMixer",
        "parameters": [{"name": "VoiceVolume", "group": "Voices"}]}]})");
    EXPECT_TRUE(engine->log().contains(
        "AudioMixer on 'Mixer': parameter 'VoiceVolume' names no group 'Voices'"));
}

TEST_F(AudioSceneTest, SourceOperationsCanBeCalledByName) {
    load(R"({"name": "Gun", "components": [{"type": "AudioSource", "clip": "synth:click",
               "playOnAwake": false}]})");
    GameObject& gun = *engine->scene().find("Gun");
    // Play on awake is off, so the source can only be playing because the message reached it.
    EXPECT_EQ(gun.sendMessage("Play"), 1);
    EXPECT_TRUE(on<AudioSource>("Gun").isPlaying());
    gun.sendMessage("Pause");
    EXPECT_FALSE(on<AudioSource>("Gun").isPlaying());
    // Resuming first gives Stop something to end; straight after Pause, the last check would hold
    // without it.
    gun.sendMessage("UnPause");
    gun.sendMessage("Stop");
    EXPECT_FALSE(on<AudioSource>("Gun").isPlaying());
}

}  // namespace
}  // namespace ragbox::test

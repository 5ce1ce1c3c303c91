#pragma once
// A headless engine with every engine module installed as the command line does, a listener
// at the origin, an input queue for button presses, and clips whose mix is easy to predict:
// a constant clip mixes to exactly its value (times the volume) at a centred listener, and a
// sine on a band centre reads its amplitude in that band of the spectrum.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

inline constexpr int kRate = AudioModule::kSampleRate;
/// Centre frequency of band `band` of a 1024-band spectrum.
inline float bandCentre(int band) {
    return static_cast<float>(band) * kRate / 2048.0f;
}

/// A clip holding `value` in every sample, `seconds` long.
inline AudioClip constantClip(const std::string& name, float value, float seconds = 2.0f) {
    return AudioClip::create(name, 1, kRate,
                             std::vector<float>(static_cast<size_t>(seconds * kRate), value));
}

/// A sine of `hz` and `amplitude`, `seconds` long.
inline AudioClip sineClip(float hz, float amplitude, float seconds = 2.0f) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        double phase = 2 * 3.14159265358979323846 * hz * static_cast<double>(i) / kRate;
        samples[i] = amplitude * static_cast<float>(std::sin(phase));
    }
    return AudioClip::create("sine", 1, kRate, std::move(samples));
}

class AudioLibraryTest : public ::testing::Test, public HeadlessGame {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    AudioLibraryTest() : HeadlessGame(quietOptions(3), kFrame) {
        registerGameTypes();
        AppOptions options;
        options.headless = true;
        installEngineModules(engine, options);
        if (!PhysicsWorld::find(engine)) PhysicsWorld::install(engine);
        ears = &scene().createObject("Ears");
        ears->addComponent<AudioListener>();
    }

    /// Presses the virtual button `name` in the next frame and releases it in the one after.
    void press(const std::string& name) {
        queue.buttonDown(name);
        frames(1);
        queue.buttonUp(name);
        frames(1);
    }

    /// A source on a new object, not playing until asked.
    AudioSource& quietSource(const std::string& name, const AudioClip& clip = {}) {
        GameObject& object = scene().createObject(name);
        auto* source = object.addComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        return *source;
    }

    /// The newest mixed sample of the left channel.
    float level() {
        float sample = 0;
        engine.module<AudioModule>()->getOutputData(&sample, 1, 0);
        return sample;
    }

    /// Live (not destroy-requested) audio sources of `object`.
    static std::vector<AudioSource*> liveSources(const GameObject& object) {
        std::vector<AudioSource*> out;
        for (AudioSource* s : object.getComponents<AudioSource>())
            if (!s->destroyRequested()) out.push_back(s);
        return out;
    }

    bool logged(const std::string& part) {
        for (const Log::Line& line : engine.log().lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    int errorCount() { return engine.log().errorCount(); }

    GameObject* ears = nullptr;
    InputFrame& queue = engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
};

}  // namespace ragbox::test

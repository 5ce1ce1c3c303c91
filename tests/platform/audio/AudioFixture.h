#pragma once
// A headless engine with the audio module and a listener at the origin facing +Z, plus
// clips and measurements that the audio tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr int kRate = AudioModule::kSampleRate;
// The frame step of the audio tests: 1/64 s is exactly 750 output frames, so playing times
// come out in whole frames.
inline constexpr float kDt = 1.0f / 64.0f;

/// A sine of `hz` lasting `seconds` at `rate`.
inline AudioClip sineClip(float hz, float seconds, float amplitude = 1.0f, int rate = kRate) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Phase in double: a float phase drifts enough over a second to smear the spectrum.
        double phase = 2 * 3.14159265358979323846 * hz * static_cast<double>(i) / rate;
        samples[i] = amplitude * static_cast<float>(std::sin(phase));
    }
    return AudioClip::create("sine", 1, rate, std::move(samples));
}

/// A clip holding `value` in every sample: mixing it shows gains and sums exactly.
inline AudioClip constantClip(float value, float seconds, int rate = kRate) {
    return AudioClip::create("constant", 1, rate,
                             std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

inline float rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

inline float decibels(float ratio) {
    return 20.0f * std::log10(ratio);
}

class AudioTest : public ::testing::Test, public HeadlessGame {
protected:
    AudioTest() : HeadlessGame(options(), 1.0f / 60.0f) {
        audio = &engine.addModule(std::make_unique<AudioModule>(engine));
        ears = &engine.scene().createObject("Ears");
        listener = ears->addComponent<AudioListener>();
    }

    static EngineOptions options() {
        registerAudioTypes();
        return quietOptions(1);
    }

    /// A source on a new object at `position`, with `clip` set but not playing.
    AudioSource& source(const AudioClip& clip, Vector3 position = Vector3(0),
                        std::string name = "Speaker") {
        GameObject& object = engine.scene().createObject(std::move(name));
        object.transform().setPosition(position);
        AudioSource& s = *object.addComponent<AudioSource>();
        s.clip = clip;
        return s;
    }

    /// The newest `count` output samples of `channel`.
    std::vector<float> output(int count, int channel = 0) {
        std::vector<float> out(static_cast<size_t>(count));
        listener->getOutputData(out.data(), count, channel);
        return out;
    }

    AudioModule* audio = nullptr;
    GameObject* ears = nullptr;
    AudioListener* listener = nullptr;
};

}  // namespace ragbox::test

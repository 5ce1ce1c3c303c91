#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>

namespace ragbox {

std::unique_ptr<AudioDevice> AudioDevice::open(std::string& reason) {
    // The audio subsystem is reference-counted by SDL, so this coexists with the window's.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants behind the queue.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::queuedFrames() const {
    return static_cast<int>(SDL_GetQueuedAudioSize(id_) / (sizeof(float) * kChannels));
}

void AudioDevice::push(const float* stereo, int frames) {
    clamped_.resize(static_cast<size_t>(frames) * kChannels);
    for (size_t i = 0; i < clamped_.size(); ++i) clamped_[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    SDL_QueueAudio(id_, clamped_.data(), static_cast<Uint32>(clamped_.size() * sizeof(float)));
}

void AudioDevice::queue(const float* stereo, int frames) {
    int queued = queuedFrames();
    if (queued == 0) {
        std::vector<float> silence(static_cast<size_t>(kPrimeFrames) * kChannels, 0.0f);
        push(silence.data(), kPrimeFrames);
        queued = kPrimeFrames;
    }
    int room = std::max(0, kMaxQueuedFrames - queued);
    int kept = std::min(frames, room);
    // Keep the newest frames of the block: they are the closest to what is happening now.
    if (kept > 0) push(stereo + static_cast<size_t>(frames - kept) * kChannels, kept);
}

}  // namespace ragbox

#pragma once
// The SDL audio output: 48 kHz stereo float, fed by queueing what the game thread mixed.
// Latency stays bounded: a starved queue (start-up, a long frame) is first primed with
// kPrimeFrames of silence so frame-time jitter does not starve it again at once, and
// anything that would push the queue past kMaxQueuedFrames is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ragbox {

class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// 50 ms.
    static constexpr int kPrimeFrames = 2400;
    /// 200 ms.
    static constexpr int kMaxQueuedFrames = 9600;

    /// Opens the default output device, or returns null with `reason` set.
    static std::unique_ptr<AudioDevice> open(std::string& reason);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Queues interleaved stereo frames (clamped to [-1, 1]) for playing.
    void queue(const float* stereo, int frames);
    /// Frames waiting to be played.
    int queuedFrames() const;

private:
    explicit AudioDevice(uint32_t id) : id_(id) {}
    void push(const float* stereo, int frames);

    uint32_t id_;
    std::vector<float> clamped_;
};

}  // namespace ragbox

#pragma once
// What --timings prints at the end of a headless run: the median engine frame and the median
// physics step, measured the same way in the native program and in the browser, so the two
// can be set side by side (bench/web_vs_native.sh). Medians, as a run's first frames (loading,
// first contacts) would pull a mean away from the steady cost.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace ragbox {

class Engine;

class FrameTimings {
public:
    explicit FrameTimings(const Engine& engine);

    /// Marks the start of a frame.
    void frameStarting();
    /// Marks its end, after Engine::frame.
    void frameEnded();
    /// "timings: 630 frames, frame median 0.612 ms (mean 0.650 ms), physics step median ..."
    std::string summary() const;

private:
    static double median(std::vector<double> values);
    static double mean(const std::vector<double>& values);

    const Engine& engine_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::nanoseconds physicsAtStart_{0};
    std::uint64_t stepsAtStart_ = 0;
    std::vector<double> frameMs_;
    /// The mean physics step of each frame that took one.
    std::vector<double> stepMs_;
    std::uint64_t steps_ = 0;
};

}  // namespace ragbox

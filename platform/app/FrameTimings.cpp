/*
 * Times each engine frame and the physics steps inside it, then sums the run up in one line.
 * frameStarting notes the clock and the engine's running step totals, and frameEnded stores the
 * differences, so the two must be called in pairs around Engine::frame.
 */
#include "platform/app/FrameTimings.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/core/Engine.h"

namespace ragbox {
namespace {

double millisecondsOf(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

FrameTimings::FrameTimings(const Engine& engine) : engine_(engine) {}

void FrameTimings::frameStarting() {
    physicsAtStart_ = engine_.physicsStepTime();
    stepsAtStart_ = engine_.physicsStepCount();
    started_ = std::chrono::steady_clock::now();
}

void FrameTimings::frameEnded() {
    frameMs_.push_back(millisecondsOf(std::chrono::steady_clock::now() - started_));
    const std::uint64_t steps = engine_.physicsStepCount() - stepsAtStart_;
    // A frame without a physics step adds no step entry, which also avoids dividing by zero. A
    // frame with 2 steps taking 3 ms in all adds one entry of 1.5, so the step mean weighs frames,
    // not steps.
    if (steps == 0) return;
    steps_ += steps;
    stepMs_.push_back(millisecondsOf(engine_.physicsStepTime() - physicsAtStart_) / double(steps));
}

std::string FrameTimings::summary() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "timings: %zu frames, frame median %.3f ms (mean %.3f ms); %llu physics "
                  "steps, step median %.3f ms (mean %.3f ms)",
                  frameMs_.size(), median(frameMs_), mean(frameMs_),
                  static_cast<unsigned long long>(steps_), median(stepMs_), mean(stepMs_));
    return text;
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle: 1, 2, 3, 4
// yields 3.
double FrameTimings::median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double FrameTimings::mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

}  // namespace ragbox

// Fuzzes the animator controller reader (assets/animations/*.json) through the same text
// path a controller file takes, then plays any controller it accepts: every state from its
// start, with parameters off and on, in ordinary frames and one long step.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// an exception other than LoadError, and a refusal that does not name the file.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "platform/animation/AnimatorPlayback.h"
#include "platform/animation/ControllerParser.h"
#include "platform/core/LoadError.h"

namespace {

using namespace ragbox;

constexpr const char* kTarget = "animator_controller";
constexpr const char* kFile = "fuzz.json";
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongStep = 30.0f;

void playFrames(AnimatorPlayback& playback, int frames) {
    for (int frame = 0; frame < frames; ++frame) playback.advance(kFrame);
}

void play(const std::shared_ptr<const AnimatorController>& controller) {
    AnimatorPlayback playback(controller);
    playFrames(playback, 3);
    for (float& value : playback.values()) value = 1;
    playFrames(playback, 3);
    playback.advance(kLongStep);
    const int states = static_cast<int>(controller->states().size());
    for (int state = 0; state < states && state < 16; ++state) {
        playback.play(state);
        playFrames(playback, 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = ControllerParser::parseText(text, kFile);
    } catch (const LoadError& error) {
        fuzz::FuzzCheck::expectNamesFile(kTarget, error.what(), kFile);
        return 0;
    }
    if (!controller) fuzz::FuzzCheck::finding(kTarget, "no controller and no refusal");
    play(controller);
    return 0;
}

// Fuzzes the input script parser (`--input FILE`) and what the input facade makes of any
// script it accepts: the script is played through Input for a few frames at 60 per second,
// then frames far ahead on both clocks so that every event falls due, reading every part
// of the facade each frame.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// a refusal whose message does not name the file and line, an accepted script with an error
// text, and events still undelivered once both clocks have passed every moment a script
// can name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"

namespace {

using namespace ragbox;

constexpr std::string_view kScriptName = "fuzz.input";
constexpr int kOrdinaryFrames = 8;
constexpr float kFrame = 1.0f / 60.0f;

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "input_script finding: %s\n", what);
    std::abort();
}

// Every query a behaviour can make; the sum keeps the reads from being optimised away.
float readEverything(const Input& input) {
    float sum = input.getAxis("Horizontal") + input.getAxisRaw("Vertical") +
                input.getAxis("Mouse X") + input.getAxis("Mouse Y");
    for (const char* button : {"Fire1", "Fire2", "Jump", "Submit", "Cancel"}) {
        sum += input.getButton(button) + input.getButtonDown(button) + input.getButtonUp(button);
    }
    for (const char* key : {"w", "space", "left shift", "mouse 0", "escape"}) {
        sum += input.getKey(key) + input.getKeyDown(key) + input.getKeyUp(key);
    }
    for (int b = 0; b < 3; ++b) sum += input.getMouseButton(b) + input.getMouseButtonDown(b);
    for (int i = -1; i <= input.touchCount(); ++i) {
        const Touch touch = input.getTouch(i);
        sum += touch.position.x + touch.deltaPosition.y + static_cast<float>(touch.phase);
    }
    sum += input.mousePosition().x + input.mouseDelta().y + input.mouseScrollDelta().x;
    sum += static_cast<float>(input.inputString().size()) + input.anyKey() + input.anyKeyDown();
    return sum;
}

void checkRefusal(const ScriptedInputSource::Loaded& loaded) {
    const std::string place = std::string(kScriptName) + ":";
    if (loaded.error.rfind(place, 0) != 0) finding("a refusal does not name the file and line");
    const char lineDigit = loaded.error.size() > place.size() ? loaded.error[place.size()] : ' ';
    if (lineDigit < '1' || lineDigit > '9') finding("a refusal does not name the line");
}

void play(Input& input, const ScriptedInputSource& source) {
    volatile float sink = 0;
    double time = 0;
    for (int frame = 0; frame < kOrdinaryFrames; ++frame, time += kFrame) {
        input.beginFrame(frame, time, kFrame);
        sink = sink + readEverything(input);
    }
    input.beginFrame(100000, 1.0e6, kFrame);
    sink = sink + readEverything(input);
    // Past every frame number and every finite time a script can write.
    input.beginFrame(std::numeric_limits<int>::max(), std::numeric_limits<double>::max(), kFrame);
    sink = sink + readEverything(input);
    if (!source.finished()) finding("events were never delivered");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Log log;
    log.setEcho(false);
    ScriptedInputSource::Loaded loaded = ScriptedInputSource::fromString(text, kScriptName, log);
    if (!loaded.source) {
        checkRefusal(loaded);
        return 0;
    }
    if (!loaded.error.empty()) finding("an accepted script came with an error");
    Input input(log);
    const ScriptedInputSource& source = input.addSource(std::move(loaded.source));
    play(input, source);
    return 0;
}

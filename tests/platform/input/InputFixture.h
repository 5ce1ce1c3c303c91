#pragma once
// A headless Input with a queue that tests report into between frames, stepped at a fixed
// frame time the way the engine steps it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"

namespace ragbox::test {

class InputFixture : public ::testing::Test {
protected:
    InputFixture() { log.setEcho(false); }

    /// Starts the next frame with whatever was reported since the previous one.
    void frame() {
        input.beginFrame(frameIndex, time, dt);
        ++frameIndex;
        time += dt;
    }

    /// "H" held, "D" went down, "U" went up, "-" none of them, for `key` this frame.
    std::string keyTrace(KeyCode key) const {
        std::string s;
        if (input.getKey(key)) s += 'H';
        if (input.getKeyDown(key)) s += 'D';
        if (input.getKeyUp(key)) s += 'U';
        return s.empty() ? "-" : s;
    }

    /// The same for a virtual button.
    std::string buttonTrace(const std::string& name) const {
        std::string s;
        if (input.getButton(name)) s += 'H';
        if (input.getButtonDown(name)) s += 'D';
        if (input.getButtonUp(name)) s += 'U';
        return s.empty() ? "-" : s;
    }

    Log log;
    Screen screen;
    Input input{log, screen};
    InputFrame& queue = input.addSource(std::make_unique<QueuedInputSource>()).pending();
    int frameIndex = 0;
    double time = 0;
    float dt = 0.1f;
};

}  // namespace ragbox::test

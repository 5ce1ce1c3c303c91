#pragma once
// One line's event of an input script, with the moment it is due.
#include "platform/input/InputEvent.h"

namespace ragbox {

/// An event due at a frame number or at a time in seconds of unscaled time since start.
struct ScriptedEvent {
    /// Which clock `at` refers to.
    enum class Clock { Frame, Seconds };

    Clock clock = Clock::Frame;
    double at = 0;  ///< The frame number, or the time in seconds.
    int line = 0;   ///< The script line it came from.
    InputEvent event;
};

}  // namespace ragbox

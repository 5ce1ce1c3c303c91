#pragma once
// Reads the input script format of docs/input-script.md.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptedEvent.h"

namespace ragbox {

/// Turns script text into timed events, or the first fault as "FILE:LINE: what is wrong".
class InputScriptParser {
public:
    /// The events in file order (a tap becomes a down and an up at the same moment), or an
    /// error; `events` is empty whenever `error` is not.
    struct Result {
        std::vector<ScriptedEvent> events;
        std::string error;
    };

    /// Parses `text`; `fileName` is used in error messages and event origins.
    static Result parse(std::string_view text, std::string_view fileName);
};

}  // namespace ragbox

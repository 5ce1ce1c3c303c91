#pragma once
// What the reader targets check besides crashes, sanitizer reports, leaks and hangs: a
// finding prints what went wrong and aborts, so libFuzzer keeps the input.
#include <string_view>

namespace ragbox::fuzz {

class FuzzCheck {
public:
    /// Reports `what` as a finding of `target` and aborts.
    [[noreturn]] static void finding(std::string_view target, std::string_view what);
    /// A refusal must begin with the file it refuses: "FILE: ..." or "FILE:LINE:COLUMN: ...".
    static void expectNamesFile(std::string_view target, std::string_view message,
                                std::string_view file);
};

}  // namespace ragbox::fuzz

/*
 * Turns a broken expectation of a fuzz target into a printed message and an abort, which the
 * fuzzer records as a crash.
 */
#include "fuzz/support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ragbox::fuzz {

void FuzzCheck::finding(std::string_view target, std::string_view what) {
    std::fprintf(stderr, "%.*s finding: %.*s\n", static_cast<int>(target.size()), target.data(),
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

void FuzzCheck::expectNamesFile(std::string_view target, std::string_view message,
                                std::string_view file) {
    // The colon belongs to the prefix, so a message about "a.wav2" does not pass for "a.wav".
    const std::string place = std::string(file) + ":";
    if (message.substr(0, place.size()) != place) {
        finding(target, "a refusal does not begin with the file: " + std::string(message));
    }
}

}  // namespace ragbox::fuzz

/*
 * Formats a float through std::to_chars, without streams or locale.
 */
#include "game/library/persistence/NumberText.h"

#include <charconv>

namespace ragbox {

std::string numberText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end comes from result.ptr. The shortest form of
    // any float fits in 32 characters, so the error code is not consulted.
    return std::string(buffer, result.ptr);
}

}  // namespace ragbox

/*
 * Formats into a stack buffer and ends the string at the pointer toChars returns, so no terminator
 * is needed.
 */
#include "game/library/persistence/NumberText.h"

#include <charconv>

#include "platform/core/NumberChars.h"

namespace ragbox {

std::string numberText(float value) {
    char buffer[32];
    auto result = toChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace ragbox

#include "platform/core/NumberChars.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ragbox {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a number may begin as from_chars reads it: an optional minus, then a digit, a point
// followed by a digit, or the words inf / nan (any case), which strtod reads alike.
bool startsNumber(const char* first, const char* last) {
    const char* at = first < last && *first == '-' ? first + 1 : first;
    if (at == last) return false;
    if (isDigit(*at)) return true;
    if (*at == '.') return at + 1 < last && isDigit(at[1]);
    const char c = char(*at | 0x20);
    return c == 'i' || c == 'n';
}

// strtod would read "0x1p3" as hex; from_chars reads only its "0".
bool isHexPrefix(const char* first, const char* last) {
    const char* at = first < last && *first == '-' ? first + 1 : first;
    return last - at >= 2 && at[0] == '0' && (at[1] | 0x20) == 'x';
}

template <class T>
std::from_chars_result read(const char* first, const char* last, T& value) {
    if (!startsNumber(first, last)) return {first, std::errc::invalid_argument};
    if (isHexPrefix(first, last)) {
        value = *first == '-' ? -T(0) : T(0);
        return {first + (*first == '-' ? 2 : 1), std::errc{}};
    }
    const std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    const T parsed = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end))
                                              : T(std::strtod(text.c_str(), &end));
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}

}  // namespace

std::from_chars_result fromCharsPortable(const char* first, const char* last, float& value) {
    return read(first, last, value);
}

std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value) {
    return read(first, last, value);
}

std::to_chars_result toCharsFixedPortable(char* first, char* last, double value, int precision) {
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    std::memcpy(first, text.data(), std::size_t(length));
    return {first + length, std::errc{}};
}

std::to_chars_result toCharsPortable(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    // A float needs at most 9 significant digits to read back exactly.
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value || value != value) break;
    }
    if (length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, std::size_t(length));
    return {first + length, std::errc{}};
}

}  // namespace ragbox

#pragma once
// std::from_chars for floating-point numbers on every standard library Ragbox is built with:
// the web build's libc++ (clang 14) has only the integer overloads. Where the library has
// them, fromChars is std::from_chars; elsewhere the same contract is kept over strtod/strtof
// (the browser build's C locale always writes a point): no leading space or '+', no hex
// prefix ("0x" reads as 0), and `value` is left alone unless a number in range was read.
#include <charconv>
#include <system_error>
#include <type_traits>

namespace ragbox {

/// The portable reading (compiled everywhere, so the desktop tests can compare it with
/// std::from_chars).
std::from_chars_result fromCharsPortable(const char* first, const char* last, float& value);
std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value);

/// std::from_chars(first, last, value) for float and double.
template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    static_assert(std::is_floating_point_v<T>, "integers read with std::from_chars everywhere");
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    return std::from_chars(first, last, value);
#else
    return fromCharsPortable(first, last, value);
#endif
}

}  // namespace ragbox

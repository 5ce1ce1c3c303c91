#pragma once
// std::from_chars and std::to_chars for floating-point numbers on every standard library Ragbox
// is built with: the web build's libc++ (clang 14) has only the integer overloads. Where the
// library has them, fromChars and toChars are the standard ones; elsewhere the same contract
// is kept over the C library (whose "C" locale, the only one in the browser, writes a point):
// - reading: no leading space or '+', no hex prefix ("0x" reads as 0), and `value` is left
//   alone unless a number in range was read;
// - writing fixed notation: every digit exact, as std::to_chars;
// - writing: the fewest significant digits that read back to exactly the same float (the
//   form may differ from std::to_chars', "1e+10" for "1e+10" or "10000000000", never the
//   value).
#include <charconv>
#include <system_error>
#include <type_traits>

namespace ragbox {

/// The portable reading (compiled everywhere, so the desktop tests can compare it with
/// std::from_chars).
std::from_chars_result fromCharsPortable(const char* first, const char* last, float& value);
std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value);

/// Writes `value` in its shortest round-trip form; {last, value_too_large} when it does not
/// fit.
std::to_chars_result toCharsPortable(char* first, char* last, float value);

/// std::to_chars(first, last, value) for float.
inline std::to_chars_result toChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    return std::to_chars(first, last, value);
#else
    return toCharsPortable(first, last, value);
#endif
}

/// Writes `value` with `precision` digits after the point (fixed notation).
std::to_chars_result toCharsFixedPortable(char* first, char* last, double value, int precision);

/// std::to_chars(first, last, value, std::chars_format::fixed, precision).
inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
    return toCharsFixedPortable(first, last, value, precision);
#endif
}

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

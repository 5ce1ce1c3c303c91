#pragma once
// The single optional argument of named operations, messages and bound-event listeners.
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace ragbox {

using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// Converts an argument to the type an operation takes; numbers convert between int, float
/// and bool, and an object reference converts to a derived reference when the type fits.
/// Returns nothing when the argument cannot be read as `T`.
template <class T>
std::optional<T> argAs(const Arg& arg);

template <>
inline std::optional<float> argAs<float>(const Arg& arg) {
    if (auto* v = std::get_if<float>(&arg)) return *v;
    if (auto* v = std::get_if<int>(&arg)) return static_cast<float>(*v);
    if (auto* v = std::get_if<bool>(&arg)) return *v ? 1.0f : 0.0f;
    return std::nullopt;
}

template <>
inline std::optional<int> argAs<int>(const Arg& arg) {
    if (auto* v = std::get_if<int>(&arg)) return *v;
    if (auto* v = std::get_if<float>(&arg)) return static_cast<int>(*v);
    if (auto* v = std::get_if<bool>(&arg)) return *v ? 1 : 0;
    return std::nullopt;
}

template <>
inline std::optional<bool> argAs<bool>(const Arg& arg) {
    if (auto* v = std::get_if<bool>(&arg)) return *v;
    if (auto* v = std::get_if<int>(&arg)) return *v != 0;
    if (auto* v = std::get_if<float>(&arg)) return *v != 0.0f;
    return std::nullopt;
}

template <>
inline std::optional<std::string> argAs<std::string>(const Arg& arg) {
    if (auto* v = std::get_if<std::string>(&arg)) return *v;
    return std::nullopt;
}

/// Short description of an argument's kind for error messages.
inline const char* argKindName(const Arg& arg) {
    static const char* names[] = {"nothing", "bool", "int", "float", "string", "object"};
    return names[arg.index()];
}

}  // namespace ragbox

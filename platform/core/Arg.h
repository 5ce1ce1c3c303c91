#pragma once
// The single optional argument of named operations, messages and bound-event listeners.
#include <any>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

/// A value of a type the core does not know (a raycast hit of the physics layer, ...), so
/// that the layers above can raise events carrying their own records. Wrapped rather than a
/// bare std::any, which would accept every argument and make Arg's constructors ambiguous.
struct BoxedArg {
    std::any value;
};

using Arg =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vector3, BoxedArg>;

/// An argument carrying `value` of a type Arg has no alternative for.
template <class T>
Arg boxArg(T value) {
    return BoxedArg{std::any(std::move(value))};
}

/// Converts an argument to the type an operation takes; numbers convert between int, float
/// and bool, and an object reference converts to a derived reference when the type fits.
/// Any other type is read from a boxed value of exactly that type.
/// Returns nothing when the argument cannot be read as `T`.
template <class T>
std::optional<T> argAs(const Arg& arg) {
    auto* boxed = std::get_if<BoxedArg>(&arg);
    if (!boxed) return std::nullopt;
    if (auto* value = std::any_cast<T>(&boxed->value)) return *value;
    return std::nullopt;
}

template <>
inline std::optional<Vector3> argAs<Vector3>(const Arg& arg) {
    if (auto* v = std::get_if<Vector3>(&arg)) return *v;
    return std::nullopt;
}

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
    static const char* names[] = {"nothing", "bool",   "int",    "float",
                                  "string",  "object", "vector", "value"};
    return names[arg.index()];
}

}  // namespace ragbox

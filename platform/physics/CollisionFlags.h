#pragma once
// Which sides of a character controller's capsule touched something during its last move.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

inline constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
/// True when `flags` holds every bit of `wanted`.
inline constexpr bool hasFlags(CollisionFlags flags, CollisionFlags wanted) {
    return (flags & wanted) == wanted && wanted != CollisionFlags::None;
}

/// Combinations other than single flags are written as their integer value.
template <>
struct EnumNames<CollisionFlags> {
    static constexpr std::array<std::pair<CollisionFlags, std::string_view>, 8> entries{{
        {CollisionFlags::None, "None"},
        {CollisionFlags::Sides, "Sides"},
        {CollisionFlags::Above, "Above"},
        {CollisionFlags::Below, "Below"},
        {CollisionFlags::Sides | CollisionFlags::Above, "SidesAbove"},
        {CollisionFlags::Sides | CollisionFlags::Below, "SidesBelow"},
        {CollisionFlags::Above | CollisionFlags::Below, "AboveBelow"},
        {CollisionFlags::Sides | CollisionFlags::Above | CollisionFlags::Below, "All"},
    }};
};

}  // namespace ragbox

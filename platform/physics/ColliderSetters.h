#pragma once
// Checks shared by the colliders' setters: refuse non-finite values with an error naming the
// object, and raise sizes that are not positive to the smallest size with a warning.
#include <string>

#include "platform/math/Types.h"

namespace ragbox {

class Component;

namespace colliderInput {

/// The smallest radius or edge length a collider takes.
inline constexpr float kMinSize = 1e-3f;

/// False (after logging an error) when `value` is not finite.
bool finite(const Component& owner, const char* what, float value);
bool finite(const Component& owner, const char* what, const Vector3& value);
/// `value`, or kMinSize with a warning when it is not positive.
float positive(const Component& owner, const char* what, float value);
Vector3 positive(const Component& owner, const char* what, const Vector3& value);

}  // namespace colliderInput
}  // namespace ragbox

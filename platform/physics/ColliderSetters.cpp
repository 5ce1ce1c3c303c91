/*
 * Validates values given to collider setters and logs problems under the owner's path and type.
 * The two checks differ in outcome: finite() only answers yes or no and leaves the caller to drop
 * the value, while positive() always returns a number to use.
 */
#include "platform/physics/ColliderSetters.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/VectorMath.h"

namespace ragbox::colliderInput {
namespace {

std::string prefix(const Component& owner, const char* what) {
    return "'" + owner.gameObject().path() + "': " + owner.type().name() + " " + what;
}

}  // namespace

bool finite(const Component& owner, const char* what, float value) {
    if (std::isfinite(value)) return true;
    owner.log().error(prefix(owner, what) + ": refused a non-finite value");
    return false;
}

bool finite(const Component& owner, const char* what, const Vector3& value) {
    if (vec::isFinite(value)) return true;
    owner.log().error(prefix(owner, what) + ": refused a non-finite value");
    return false;
}

float positive(const Component& owner, const char* what, float value) {
    // Infinity would pass this test, so finite() has to be called first.
    if (value > 0) return value;
    owner.log().warning(prefix(owner, what) + " " + std::to_string(value) +
                        " is not positive; using " + std::to_string(kMinSize));
    return kMinSize;
}

Vector3 positive(const Component& owner, const char* what, const Vector3& value) {
    if (value.x > 0 && value.y > 0 && value.z > 0) return value;
    owner.log().warning(prefix(owner, what) + " has a component that is not positive; using " +
                        std::to_string(kMinSize) + " for it");
    // Works per component, so valid edges survive: (2, -1, 0) becomes (2, 0.001, 0.001).
    return glm::max(value, Vector3(kMinSize));
}

}  // namespace ragbox::colliderInput

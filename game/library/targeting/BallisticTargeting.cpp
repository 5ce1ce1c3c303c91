/*
 * Solves the launch angles anew each frame and feeds them to the indicators, the HUD objects and,
 * in debug mode, the camera. The solver relies on the powers of the speed cached by the start
 * step, so its angles mean nothing before that step has run.
 */
#include "game/library/targeting/BallisticTargeting.h"

#include <cmath>

#include "game/library/targeting/TargetingRequire.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace ragbox {

namespace {
// 180 / π, needed because std::atan2 returns radians.
constexpr float kDegreesPerRadian = 57.29578f;
}

void BallisticTargeting::onStart() {
    vSquared = velocity * velocity;
    vHyperCubed = vSquared * vSquared;
}

std::optional<BallisticTargeting::BallisticInfo> BallisticTargeting::CalculateTrajectoryAngles() {
    Vector3 delta = require(target, "target").position() - transform().position();
    float x = glm::length(Vector3(delta.x, 0, delta.z));
    float y = delta.y;
    // Only the strength of the vertical pull is used, as a positive number.
    float g = std::abs(Physics::gravity(engine()).y);
    // The discriminant of the reach equation. With speed 10, g = 10, x = 5 and y = 0 it is 10000 -
    // 10 * 250 = 7500, whose root 86.6 gives about 15° and 75°.
    float d = vHyperCubed - g * (g * x * x + 2 * y * vSquared);
    // At x = 20 in the same example d is -30000, so no angle reaches the target.
    if (d < 0) return std::nullopt;
    float s = std::sqrt(d);
    return BallisticInfo{std::atan2(vSquared - s, g * x) * kDegreesPerRadian,
                         std::atan2(vSquared + s, g * x) * kDegreesPerRadian};
}

void BallisticTargeting::onFrame() {
    std::optional<BallisticInfo> angles = CalculateTrajectoryAngles();
    if (!angles) {
        // The indicators keep their last pitch while hidden HUD objects mark the target as out of
        // reach.
        require(targetHUD1, "targetHUD1").setActive(false);
        require(targetHUD2, "targetHUD2").setActive(false);
        return;
    }
    showAngles(*angles);
    if (debugMode) lookAtTarget(*angles);
}

void BallisticTargeting::showAngles(const BallisticInfo& angles) {
    require(targetHUD1, "targetHUD1").setActive(true);
    require(targetHUD2, "targetHUD2").setActive(true);
    // A negative pitch tilts the indicator upwards.
    require(targetIndicator1, "targetIndicator1").setLocalEulerAngles({-angles.lowAngle, 0, 0});
    require(targetIndicator2, "targetIndicator2").setLocalEulerAngles({-angles.highAngle, 0, 0});
}

void BallisticTargeting::lookAtTarget(const BallisticInfo& angles) {
    Vector3 toTarget = require(target, "target").position() - transform().position();
    transform().setLocalRotation(rotation::lookRotation(toTarget));
    targeting::requireMainCamera(engine()).transform().setLocalEulerAngles(
        {-angles.highAngle, 0, 0});
}

void BallisticTargeting::describe(TypeBuilder<BallisticTargeting>& t) {
    t.field("target", &BallisticTargeting::target)
        .field("targetIndicator1", &BallisticTargeting::targetIndicator1)
        .field("targetIndicator2", &BallisticTargeting::targetIndicator2)
        .field("targetHUD1", &BallisticTargeting::targetHUD1)
        .field("targetHUD2", &BallisticTargeting::targetHUD2)
        .field("velocity", &BallisticTargeting::velocity)
        .field("debugMode", &BallisticTargeting::debugMode)
        .field("vSquared", &BallisticTargeting::vSquared)
        .field("vHyperCubed", &BallisticTargeting::vHyperCubed);
}

}  // namespace ragbox

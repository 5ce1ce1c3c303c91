/*
 * Computes an axis from held keys or from pointer motion, and lets a directly set value override
 * it when that is stronger. update() refreshes only the part its kind uses and leaves the direct
 * value alone; value() and raw() combine the two on reading.
 */
#include "platform/input/VirtualAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ragbox {
namespace {

float moveTowards(float current, float target, float maxStep) {
    // Landing exactly on the target prevents overshoot: from 0.95 towards 1 with a step of 0.1 the
    // result is 1, not 1.05.
    if (std::fabs(target - current) <= maxStep) return target;
    return current + std::copysign(maxStep, target - current);
}

float smoothTowards(float current, float target, float dt) {
    // Gravity sets the speed back to rest, and sensitivity the speed towards a held direction.
    if (target == 0) return moveTowards(current, 0, VirtualAxis::kGravity * dt);
    // On a reversal the axis restarts from 0: at 0.8 with target -1, the old deflection is dropped
    // before the first step.
    if (current * target < 0) current = 0;
    return moveTowards(current, target, VirtualAxis::kSensitivity * dt);
}

// Of two sources of one axis the stronger deflection wins; `a` on a tie.
float largerMagnitude(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

bool anyHeld(const std::vector<KeyCode>& keys, const KeyStates& states) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return states.held(key); });
}

}  // namespace

VirtualAxis::VirtualAxis(Kind kind, int component, float sensitivity)
    : kind_(kind), component_(component), sensitivity_(sensitivity) {}

VirtualAxis VirtualAxis::fromKeys(std::vector<KeyCode> negative, std::vector<KeyCode> positive) {
    VirtualAxis axis(Kind::Keys, 0, 0);
    axis.negative_ = std::move(negative);
    axis.positive_ = std::move(positive);
    return axis;
}

VirtualAxis VirtualAxis::fromPointer(int component, float sensitivity) {
    return VirtualAxis(Kind::Pointer, component == 0 ? 0 : 1, sensitivity);
}

void VirtualAxis::update(const KeyStates& keys, Vector2 pointerDelta, float unscaledDeltaTime) {
    if (kind_ == Kind::Pointer) {
        // The delta is already a whole frame's motion, so it is not scaled by time.
        pointer_ = pointerDelta[component_] * sensitivity_;
        return;
    }
    target_ = keyTarget(keys);
    smoothed_ = smoothTowards(smoothed_, target_, unscaledDeltaTime);
}

void VirtualAxis::reset() {
    target_ = 0;
    smoothed_ = 0;
    pointer_ = 0;
    direct_ = 0;
}

float VirtualAxis::value() const {
    // A smoothed 0.4 against a direct -0.7 reads as -0.7, because only the size is compared and
    // the sign is kept.
    return largerMagnitude(kind_ == Kind::Pointer ? pointer_ : smoothed_, direct_);
}

float VirtualAxis::raw() const {
    // Skips the smoothing: for keys it jumps straight to -1, 0 or 1 unless the direct value is
    // stronger.
    return largerMagnitude(kind_ == Kind::Pointer ? pointer_ : target_, direct_);
}

float VirtualAxis::keyTarget(const KeyStates& keys) const {
    float target = 0;
    // Several keys of one side still count once, and opposite sides held together cancel to 0.
    if (anyHeld(negative_, keys)) target -= 1;
    if (anyHeld(positive_, keys)) target += 1;
    return target;
}

}  // namespace ragbox

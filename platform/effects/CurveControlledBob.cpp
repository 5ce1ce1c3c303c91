/*
 * Turns walking speed into a camera offset by moving a phase through a repeating curve. Setup must
 * come first, since it supplies the camera whose clock is read and the resting position that sways
 * are added to.
 */
#include "platform/effects/CurveControlledBob.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"

namespace ragbox {

Curve CurveControlledBob::defaultCurve() {
    const float pi = std::numbers::pi_v<float>;
    // The slopes are those of sin(pi * t): pi at the rising zeros, -pi at the falling one and 0 at
    // the peaks.
    return Curve(
        {{0, 0, pi, pi}, {0.5f, 1, 0, 0}, {1, 0, -pi, -pi}, {1.5f, -1, 0, 0}, {2, 0, pi, pi}});
}

void CurveControlledBob::Setup(Transform& camera, float bobBaseInterval) {
    camera_ = camera;
    // Call this while the camera is at rest, or a swayed position becomes the new origin.
    origin_ = camera.localPosition();
    interval_ = bobBaseInterval;
    phase_ = 0;
}

Vector3 CurveControlledBob::DoHeadBob(float speed) {
    Transform* camera = camera_.get();
    if (!camera) return origin_;
    float dt = camera->engine().time().deltaTime();
    Vector3 bobbed(origin_.x + sway(phase_) * HorizontalBobRange,
                   origin_.y + sway(phase_ * VerticaltoHorizontalRatio) * VerticalBobRange,
                   origin_.z);
    // An interval of zero or less freezes the phase and avoids the division. At speed 5, interval
    // 5 and dt 0.02 the phase gains 0.02.
    if (interval_ > 0) phase_ = std::fmod(phase_ + speed * dt / interval_, 1.0f);
    // fmod keeps the sign, so a negative speed can leave a phase below 0.
    if (phase_ < 0) phase_ += 1;
    return bobbed;
}

// The curve's value at `phase` cycles, one cycle spanning its keys.
float CurveControlledBob::sway(float phase) const {
    if (Bobcurve.empty()) return 0;
    float start = Bobcurve.keys().front().time;
    float span = Bobcurve.duration() - start;
    float within = phase - std::floor(phase);
    // With the default keys, phase 0.25 reads time 0.5 and gives 1, the full range.
    return Bobcurve.evaluate(start + within * span);
}

void CurveControlledBob::describe(StructFields<CurveControlledBob>& s) {
    s.field("HorizontalBobRange", &CurveControlledBob::HorizontalBobRange)
        .field("VerticalBobRange", &CurveControlledBob::VerticalBobRange)
        .field("Bobcurve", &CurveControlledBob::Bobcurve)
        .field("VerticaltoHorizontalRatio", &CurveControlledBob::VerticaltoHorizontalRatio);
}

}  // namespace ragbox

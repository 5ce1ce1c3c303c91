#include "platform/effects/FovKick.h"

#include "platform/core/Engine.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Camera.h"

namespace ragbox {

void FovKick::Setup(Camera* camera) {
    camera_ = camera;
    resting_ = camera ? camera->fieldOfView() : resting_;
    progress_ = 0;
}

Routine FovKick::FOVKickUp() {
    return kickTowards(1, TimeToIncrease);
}

Routine FovKick::FOVKickDown() {
    return kickTowards(0, TimeToDecrease);
}

// Each frame moves the progress by the frame's game time over the whole span, starting in
// the frame the routine is started in.
Routine FovKick::kickTowards(float target, float seconds) {
    for (;;) {
        Camera* camera = camera_.get();
        if (!camera) co_return;
        float dt = camera->engine().time().deltaTime();
        float step = seconds > 0 ? dt / seconds : 1.0f;
        progress_ = scalar::moveTowards(progress_, target, step);
        apply(*camera);
        if (progress_ == target) co_return;
        co_await wait::nextFrame();
    }
}

void FovKick::apply(Camera& camera) const {
    // At rest the view is the recorded value itself, whatever the curve says at 0.
    float kick = progress_ > 0 ? IncreaseCurve.evaluate(progress_) * FOVIncrease : 0.0f;
    camera.setFieldOfView(resting_ + kick);
}

void FovKick::describe(StructFields<FovKick>& s) {
    s.field("FOVIncrease", &FovKick::FOVIncrease)
        .field("TimeToIncrease", &FovKick::TimeToIncrease)
        .field("TimeToDecrease", &FovKick::TimeToDecrease)
        .field("IncreaseCurve", &FovKick::IncreaseCurve);
}

}  // namespace ragbox

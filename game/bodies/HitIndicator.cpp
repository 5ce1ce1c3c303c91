/*
 * Fades a screen flash and a directional marker from two counters of unscaled seconds since the
 * last hit and the last shot. The public calls only reset counters and store the shot's origin;
 * the images change at the start step and in each frame tick. A shot resets both counters, a plain
 * flash only its own.
 */
#include "game/bodies/HitIndicator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

namespace {
constexpr float kDegrees = 57.2957795f;
}  // namespace

void HitIndicator::Flash() {
    sinceFlash_ = 0;
}

void HitIndicator::ShotFrom(Vector3 origin) {
    shotOrigin = origin;
    sinceShot_ = 0;
    sinceFlash_ = 0;
}

float HitIndicator::screenAngle(const Transform& view, const Vector3& origin) {
    // Undoing the view's rotation leaves x as right and z as ahead; y is ignored, so height does
    // not turn the marker.
    Vector3 local = rotation::inverse(view.rotation()) * (origin - view.position());
    // A shot from directly above, below or at the view has no direction and reads as ahead.
    if (local.x == 0 && local.z == 0) return 0;
    return std::atan2(local.x, local.z) * kDegrees;
}

float HitIndicator::flashAlphaAt(float since) const {
    // Also keeps a zero flashTime out of the division below.
    if (flashTime <= 0 || since >= flashTime) return 0;
    return flashAlpha * (1 - since / flashTime);
}

void HitIndicator::onStart() {
    // Both counters start at a huge value, so the default times show nothing until the first hit.
    showFlash();
    showMarker();
}

void HitIndicator::onFrame() {
    float dt = time().unscaledDeltaTime();
    sinceFlash_ += dt;
    sinceShot_ += dt;
    showFlash();
    showMarker();
}

void HitIndicator::showFlash() {
    if (Image* image = flash.get()) image->color.a = flashAlphaAt(sinceFlash_);
}

void HitIndicator::showMarker() {
    float alpha = 0;
    // With markerTime 1.6, 0.4 s gives 1.5, capped to 1, and 1.2 s gives 0.5.
    if (markerTime > 0 && sinceShot_ < markerTime)
        alpha = std::min(1.0f, 2 * (1 - sinceShot_ / markerTime));
    const Transform* eye = view.get();
    // Measured again on each call, so the marker swings round as the view turns while the origin
    // stays fixed.
    float degrees = eye ? screenAngle(*eye, shotOrigin) : 0;
    for (size_t i = 0; i < markerDots.size(); ++i)
        if (Image* dot = markerDots[i].get()) placeDot(*dot, static_cast<int>(i), degrees, alpha);
}

void HitIndicator::placeDot(Image& dot, int index, float degrees, float alpha) const {
    dot.color.a = alpha;
    dot.gameObject().setActive(alpha > 0);
    auto* rect = dot.gameObject().getComponent<UiRect>();
    if (!rect) return;
    // With the defaults, index 2 sits at 150 - 32 = 118 pixels.
    float r = markerRadius - markerStep * static_cast<float>(index);
    float a = degrees / kDegrees;
    // Sine goes to x because the angle runs clockwise from up: 90 degrees lands at (r, 0).
    rect->anchoredPosition = Vector2(std::sin(a) * r, std::cos(a) * r);
}

void HitIndicator::describe(TypeBuilder<HitIndicator>& t) {
    t.field("flash", &HitIndicator::flash)
        .field("markerDots", &HitIndicator::markerDots)
        .field("view", &HitIndicator::view)
        .field("flashAlpha", &HitIndicator::flashAlpha)
        .field("flashTime", &HitIndicator::flashTime)
        .field("markerTime", &HitIndicator::markerTime)
        .field("markerRadius", &HitIndicator::markerRadius)
        .field("markerStep", &HitIndicator::markerStep)
        .field("shotOrigin", &HitIndicator::shotOrigin)
        .op("Flash", &HitIndicator::Flash)
        .op("ShotFrom", &HitIndicator::ShotFrom);
}

}  // namespace ragbox

/*
 * Turns the speed of a contact into the volume and pitch of one sound. onContactBegan() hands the
 * squared speed to playImpact(), which compares it with the cached squares from minSquared() and
 * maxSquared(), so no square root is taken.
 */
#include "game/library/audio/PlaySoundOnCollision.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collision.h"

namespace ragbox {

void PlaySoundOnCollision::onContactBegan(const Collision& collision) {
    playImpact(glm::dot(collision.relativeVelocity, collision.relativeVelocity));
}

void PlaySoundOnCollision::playImpact(float squaredSpeed) {
    const float threshold = minSquared();
    if (squaredSpeed <= threshold) return;
    // With the defaults a squared speed of 0.51 gives (0.51 - 0.01) / 1 = 0.5, hence volume 0.5
    // and pitch 1.0. The early return keeps the numerator positive, so a maxImpactVelocity of 0
    // yields infinity, which clamps to 1.
    const float t = std::clamp((squaredSpeed - threshold) / maxSquared(), 0.0f, 1.0f);
    AudioSource& source = OwnAudioSource::of(*this);
    source.setVolume(std::lerp(0.0f, 1.0f, t));
    source.setPitch(std::lerp(minPitch, maxPitch, t));
    source.play();
}

float PlaySoundOnCollision::minSquared() {
    // The flag forces the first computation; after that, comparing with the value last squared
    // catches edits made while running.
    if (!minCached_ || minSquaredFrom_ != minImpactVelocity) {
        minSquared_ = minImpactVelocity * minImpactVelocity;
        minSquaredFrom_ = minImpactVelocity;
        minCached_ = true;
    }
    return minSquared_;
}

float PlaySoundOnCollision::maxSquared() {
    if (!maxCached_ || maxSquaredFrom_ != maxImpactVelocity) {
        maxSquared_ = maxImpactVelocity * maxImpactVelocity;
        maxSquaredFrom_ = maxImpactVelocity;
        maxCached_ = true;
    }
    return maxSquared_;
}

void PlaySoundOnCollision::describe(TypeBuilder<PlaySoundOnCollision>& t) {
    t.field("minImpactVelocity", &PlaySoundOnCollision::minImpactVelocity)
        .field("maxImpactVelocity", &PlaySoundOnCollision::maxImpactVelocity)
        .field("minPitch", &PlaySoundOnCollision::minPitch)
        .field("maxPitch", &PlaySoundOnCollision::maxPitch);
}

}  // namespace ragbox

#pragma once
// An impact sound: on contact began, with s the squared relative speed of the bodies, an
// impact with s at or below minImpactVelocity^2 is silent; otherwise t = (s - min^2) / max^2
// (over the maximum's square, not the difference of the squares, so full volume needs a
// little more than maxImpactVelocity) sets the own audio source's volume to t and its pitch
// from minPitch to maxPitch at t, both fractions clamped to [0, 1], and plays it.
// The squares are cached and recomputed only when the threshold they came from changes.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PlaySoundOnCollision : public Behaviour {
public:
    /// Speed at or below which impacts are silent.
    float minImpactVelocity = 0.1f;
    /// Speed scale of volume and pitch.
    float maxImpactVelocity = 1;
    /// Pitch of the softest audible impact.
    float minPitch = 0.5f;
    /// Pitch of an impact at full volume.
    float maxPitch = 1.5f;

    void onContactBegan(const Collision& collision) override;
    /// Plays the impact sound for a squared relative speed (what a contact reports).
    void playImpact(float squaredSpeed);
    static void describe(TypeBuilder<PlaySoundOnCollision>& t);

private:
    float minSquared();
    float maxSquared();

    float minSquared_ = 0, minSquaredFrom_ = 0;
    float maxSquared_ = 0, maxSquaredFrom_ = 0;
    bool minCached_ = false, maxCached_ = false;
};

}  // namespace ragbox

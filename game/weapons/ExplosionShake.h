#pragma once
// Shakes the main camera when an explosion goes off near it: the closer the blast, the harder
// the shake, fading to nothing over `duration` seconds; beyond `radius` the camera stays still.
// The jolt turns the view's rotation after everything else has placed it (late frame tick),
// since the look controller and the death camera set that rotation afresh every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Types.h"

namespace ragbox {

class ExplosionShake : public Behaviour {
public:
    /// Largest turn of the view in degrees, felt at the blast's centre.
    float maxAngle = 6;
    /// Distance at which the shake has faded to nothing.
    float radius = 25;
    /// Seconds of game time the shake lasts.
    float duration = 0.6f;
    /// Strength at the moment of the blast, from 0 to 1; set at the start step.
    float strength = 0;

    /// 1 at the centre, falling linearly to 0 at `radius`.
    static float strengthAt(float distance, float radius);

    void onStart() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<ExplosionShake>& t);

private:
    float elapsed_ = 0;
    bool settled_ = false;
    /// The last jolt and the rotation it left on the view.
    Quaternion offset_{1, 0, 0, 0};
    Quaternion written_{0, 0, 0, 0};
};

}  // namespace ragbox

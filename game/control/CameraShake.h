#pragma once
// Jitters its object's local position every frame while enabled; the jitter is centred on the
// parent's origin in x and z and keeps the resting height.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class CameraShake : public Behaviour {
public:
    /// Size of the jitter (forward; sideways is half of it). Scene-set.
    float Magnitude = 0;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<CameraShake>& t);

private:
    Vector3 resting_{0, 0, 0};
};

}  // namespace ragbox

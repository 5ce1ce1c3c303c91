#pragma once
// Places this object where the rigid body `target` will be after `time` seconds if it keeps
// its velocity, every physics tick.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class PositionBasedOnTargetVelocity : public Behaviour {
public:
    /// The body whose path is projected (required).
    Ref<Rigidbody> target;
    /// Seconds ahead.
    float time = 1;

    void onPhysicsTick() override;
    static void describe(TypeBuilder<PositionBasedOnTargetVelocity>& t);
};

}  // namespace ragbox

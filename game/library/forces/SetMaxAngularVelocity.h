#pragma once
// Sets its rigid body's largest angular speed at the start step (the engine's default of
// 7 rad/s keeps fast spinners such as wheels and propellers from reaching their speed).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SetMaxAngularVelocity : public Behaviour {
public:
    /// Largest angular speed in radians per second.
    float maxAngularVelocity = 7;

    void onStart() override;
    static void describe(TypeBuilder<SetMaxAngularVelocity>& t);
};

}  // namespace ragbox

#pragma once
// Kicks its rigid body in a random direction and spins it about a second, independent random
// axis in every frame tick in which the button `buttonName` went down.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class ApplyForceInRandomDirection : public Behaviour {
public:
    /// Virtual button of the touch-input package, looked up at every read.
    std::string buttonName = "Fire1";
    /// Size of the kick (a uniformly random unit direction times this).
    float forceAmount = 10;
    /// Size of the spin (a uniformly random unit axis times this).
    float torqueAmount = 10;
    /// How both the kick and the spin act on the body.
    ForceMode forceMode = ForceMode::Force;

    void onFrame() override;
    static void describe(TypeBuilder<ApplyForceInRandomDirection>& t);
};

}  // namespace ragbox

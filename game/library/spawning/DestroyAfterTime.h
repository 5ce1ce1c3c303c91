#pragma once
// Destroys its own scene object `delay` seconds of game time after the start step.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DestroyAfterTime : public Behaviour {
public:
    /// Seconds of game time from the start step to the destroy.
    float delay = 1;

    void onStart() override;
    /// Destroys the own scene object (delayed call "DestroyNow").
    void DestroyNow();
    static void describe(TypeBuilder<DestroyAfterTime>& t);
};

}  // namespace ragbox

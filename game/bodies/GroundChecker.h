#pragma once
// Drops a human into ragdoll once it has had no ground within reach below it for a second.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/RememberedRay.h"

namespace ragbox {

class Character;

class GroundChecker : public Behaviour {
public:
    /// How far below the object the ground must be, in scene units.
    static constexpr float kReach = 10;

    /// The human to drop into ragdoll; required.
    Ref<Character> Char;

    /// Waits a second and ragdolls Char if the ground is still missing.
    Routine Ragdoll();

    void onFrame() override;
    static void describe(TypeBuilder<GroundChecker>& t);

private:
    bool groundBelow();

    RememberedRay ground_;
};

}  // namespace ragbox

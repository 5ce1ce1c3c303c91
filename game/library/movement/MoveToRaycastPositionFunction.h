#pragma once
// Jumps to a raycast hit when told to: MoveToPosition(hit) sets the own position to the hit
// point. Wire it to RaycastWithCallback.callback to stick an object where a ray lands.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

class MoveToRaycastPositionFunction : public Behaviour {
public:
    /// Moves to the hit point.
    void MoveToPosition(RaycastHit hit);
    static void describe(TypeBuilder<MoveToRaycastPositionFunction>& t);
};

}  // namespace ragbox

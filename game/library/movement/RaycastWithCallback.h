#pragma once
// Looks straight ahead every frame, as RaycastPositionWithCallback does, and raises
// `callback` with the whole hit record (point, normal, distance, collider) in every frame
// the ray hits. Listeners take it as an operation with a RaycastHit argument, for example
// MoveToRaycastPositionFunction.MoveToPosition.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RaycastWithCallback : public Behaviour {
public:
    /// Raised with the RaycastHit in every frame the ray hits.
    Event callback;

    void onFrame() override;
    static void describe(TypeBuilder<RaycastWithCallback>& t);
};

}  // namespace ragbox

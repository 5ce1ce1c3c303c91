#pragma once
// Looks straight ahead every frame: a ray from the own position along the own forward axis,
// unlimited, on the default raycast layers. In every frame it hits, `callback` is raised with
// the hit point (a 3-vector); a miss raises nothing. The ray starts inside the object, so
// give the object no collider of its own, or put it on the ignore-raycast layer.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RaycastPositionWithCallback : public Behaviour {
public:
    /// Raised with the hit point in every frame the ray hits.
    Event callback;

    void onFrame() override;
    static void describe(TypeBuilder<RaycastPositionWithCallback>& t);
};

}  // namespace ragbox

#pragma once
// A laser dot on the surface in front of the object: every frame a ray along the forward
// axis (default raycast layers) places the dot `offset` off the struck surface, along its
// normal, so it never sinks into it. The dot is a copy of `laser` made at the first hit (it
// keeps the template's active state then) and afterwards only moved, shown and hidden; a
// frame whose ray hits nothing hides it. The dot should carry no collider on a layer the ray
// sees, or the ray would strike the dot itself.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ProjectLaser : public Behaviour {
public:
    /// Template of the dot (required at the first hit).
    Ref<GameObject> laser;
    /// Distance of the dot off the surface.
    float offset = 0.1f;
    /// The dot copy, made at the first hit (internal state).
    Ref<GameObject> laserInstance;

    void onFrame() override;
    static void describe(TypeBuilder<ProjectLaser>& t);

private:
    void placeDot(const Vector3& position);
};

}  // namespace ragbox

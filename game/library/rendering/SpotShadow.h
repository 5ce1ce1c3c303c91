#pragma once
// A blob shadow: a copy of the `spotShadow` template laid flat on whatever lies below the
// object, facing into the surface and lifted `offset` off it. It is `maxSize` across when
// the object touches the ground and shrinks linearly to nothing at `maxDistance`; with no
// ground within `maxDistance` (on the default raycast layers) it is hidden. The copy is made
// at the first frame tick and never destroyed; if something else destroys it, the next
// frame tick makes a new one. The ray starts inside the object's own collider, which does
// not count as ground.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

struct RaycastHit;

class SpotShadow : public Behaviour {
public:
    /// Template of the blob (a flat card facing along its +Z).
    Ref<GameObject> spotShadow;
    /// Uniform scale of the blob at contact.
    float maxSize = 1;
    /// Length of the ray down, and the height at which the blob vanishes.
    float maxDistance = 10;
    /// Lift off the surface along its normal, against flicker.
    float offset = 0.05f;
    /// The blob in the scene (internal).
    Ref<GameObject> spotShadowInstance;

    void onFrame() override;
    static void describe(TypeBuilder<SpotShadow>& t);

private:
    GameObject& blob();
    void placeOn(GameObject& blob, const RaycastHit& hit) const;
};

}  // namespace ragbox

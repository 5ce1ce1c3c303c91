#pragma once
// Shows this object's renderer only while the viewer can see it: every frame a ray from this
// object towards the viewer (the first object tagged `viewerTag`, looked up once and kept)
// must strike a collider on the viewer object itself. Anything in between hides it; so does
// a viewer whose collider sits on a child object, since only the viewer's own colliders count.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class LineOfSightRendering : public Behaviour {
public:
    /// Tag of the viewer.
    std::string viewerTag = "Player";
    /// Layers the sight ray can hit (the viewer's layer must be among them).
    LayerMask layerMask{-1};
    /// The viewer, found by tag while empty (required: a scene without one stops the tick).
    Ref<GameObject> player;

    void onFrame() override;
    static void describe(TypeBuilder<LineOfSightRendering>& t);

private:
    bool seesViewer(const GameObject& viewer);
};

}  // namespace ragbox

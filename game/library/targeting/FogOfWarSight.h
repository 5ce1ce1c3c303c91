#pragma once
// A sight that reveals: every frame each collider within `radius` of this object on
// `layerMask` gets the named message "Observed" on its object (objects that do not listen
// are skipped silently). FogOfWarVisibility is the usual receiver.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class FogOfWarSight : public Behaviour {
public:
    /// Reach of the sight in scene units.
    float radius = 10;
    /// Layers the sight sees.
    LayerMask layerMask{-1};

    void onFrame() override;
    static void describe(TypeBuilder<FogOfWarSight>& t);
};

}  // namespace ragbox

#pragma once
// Lets an object without a simulated body fall at a constant speed of |gravity| units per
// second (no acceleration): in every late frame tick it moves by gravity times the scaled
// frame time unless a ray of that length along gravity, against `layerMask`, meets a surface,
// so it stops in front of the first surface within one step. Give the object's own colliders
// a layer outside `layerMask`, or the ray may stop it at once.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class KinematicLinearGravity : public Behaviour {
public:
    /// Layers whose colliders stop the fall.
    LayerMask layerMask{-1};

    void onLateFrame() override;
    static void describe(TypeBuilder<KinematicLinearGravity>& t);
};

}  // namespace ragbox

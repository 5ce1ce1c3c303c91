#pragma once
// Marks a surface for AdvancedFootsteps: the step sound it makes and whether it takes
// footprints. It has no behaviour of its own.
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class FootstepMaterialProperties : public Behaviour {
public:
    /// Step sound of this surface.
    AudioClip materialSound;
    /// Whether this surface receives footprints.
    bool showFootprints = false;

    static void describe(TypeBuilder<FootstepMaterialProperties>& t);
};

}  // namespace ragbox

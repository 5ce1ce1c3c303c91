/*
 * Exposes two plain data fields to the type system; AdvancedFootsteps reads them from the struck
 * object.
 */
#include "game/library/audio/FootstepMaterialProperties.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void FootstepMaterialProperties::describe(TypeBuilder<FootstepMaterialProperties>& t) {
    t.field("materialSound", &FootstepMaterialProperties::materialSound)
        .field("showFootprints", &FootstepMaterialProperties::showFootprints);
}

}  // namespace ragbox

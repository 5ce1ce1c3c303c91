#pragma once
// Footsteps that sound like the surface stepped on: at each foot contact the foot's ray is
// cast first; when it strikes an object carrying FootstepMaterialProperties (the object of the
// struck collider's rigid body, or of the collider itself), the footprint is placed if that
// surface shows footprints and the surface's `materialSound` plays once on the foot's source.
// Any other outcome (no hit, a surface without properties) plays the foot's own clip.
// The fields and events are those of Footsteps; it is registered as a type of its own.
#include "game/library/audio/Footsteps.h"

namespace ragbox {

class AdvancedFootsteps : public Footsteps {
public:
    static void describe(TypeBuilder<AdvancedFootsteps>& t);

protected:
    void step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
              const Ref<AudioSource>& source, const char* locationField,
              const char* sourceField) override;
};

}  // namespace ragbox

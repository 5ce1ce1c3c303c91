#pragma once
// Footsteps that sound like the surface stepped on: at each foot contact the foot's ray is
// cast first; when it strikes an object carrying FootstepMaterialProperties (the object of the
// struck collider's rigid body, or of the collider itself), the footprint is placed if that
// surface shows footprints and the surface's `materialSound` plays once on the foot's source.
// Any other outcome (no hit, a surface without properties) plays the foot's own clip.
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AdvancedFootsteps : public Behaviour {
public:
    /// Lift of a footprint off the surface.
    float footprintOffset = 0.05f;
    /// Footprint templates per foot.
    Ref<GameObject> leftFootprint, rightFootprint;
    /// Ray origin and direction per foot.
    Ref<Transform> leftFootLocation, rightFootLocation;
    /// Step sound per foot (its own clip plays on unknown surfaces).
    Ref<AudioSource> leftFootAudioSource, rightFootAudioSource;

    /// A left foot contact.
    void LeftFootstep();
    /// A right foot contact.
    void RightFootstep();
    static void describe(TypeBuilder<AdvancedFootsteps>& t);

private:
    void step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
              const Ref<AudioSource>& source, const char* locationField, const char* sourceField);
};

}  // namespace ragbox

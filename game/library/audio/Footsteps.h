#pragma once
// Step sounds and footprints, driven by the walk animation's events: at each foot contact
// LeftFootstep or RightFootstep plays that foot's audio source, casts a ray from the foot
// location along its forward axis and, on a hit, leaves a copy of the foot's footprint
// template on the surface. The foot location and audio source are required; a foot without
// a footprint template leaves no prints.
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Footsteps : public Behaviour {
public:
    /// Lift of a footprint off the surface.
    float footprintOffset = 0.05f;
    /// Footprint templates per foot.
    Ref<GameObject> leftFootprint, rightFootprint;
    /// Ray origin and direction per foot.
    Ref<Transform> leftFootLocation, rightFootLocation;
    /// Step sound per foot.
    Ref<AudioSource> leftFootAudioSource, rightFootAudioSource;

    /// A left foot contact.
    void LeftFootstep();
    /// A right foot contact.
    void RightFootstep();
    static void describe(TypeBuilder<Footsteps>& t);

private:
    void step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
              const Ref<AudioSource>& source, const char* locationField, const char* sourceField);
};

}  // namespace ragbox

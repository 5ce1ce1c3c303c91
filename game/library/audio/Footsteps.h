#pragma once
// Step sounds and footprints, driven by the walk animation's events: at each foot contact
// LeftFootstep or RightFootstep plays that foot's audio source, casts a ray from the foot
// location along its forward axis and, on a hit, leaves a copy of the foot's footprint
// template on the surface. The foot location and audio source are required; a foot without
// a footprint template leaves no prints.
//
// Variants that treat the surface differently (AdvancedFootsteps) keep the feet, the fields
// and the events, and replace only what one foot contact does.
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

protected:
    /// The fields and events of every footsteps type, in this order, for type `T`.
    template <class T>
    static void describeFeet(TypeBuilder<T>& t) {
        t.field("footprintOffset", static_cast<float T::*>(&Footsteps::footprintOffset))
            .field("leftFootprint", static_cast<Ref<GameObject> T::*>(&Footsteps::leftFootprint))
            .field("rightFootprint", static_cast<Ref<GameObject> T::*>(&Footsteps::rightFootprint))
            .field("leftFootLocation",
                   static_cast<Ref<Transform> T::*>(&Footsteps::leftFootLocation))
            .field("rightFootLocation",
                   static_cast<Ref<Transform> T::*>(&Footsteps::rightFootLocation))
            .field("leftFootAudioSource",
                   static_cast<Ref<AudioSource> T::*>(&Footsteps::leftFootAudioSource))
            .field("rightFootAudioSource",
                   static_cast<Ref<AudioSource> T::*>(&Footsteps::rightFootAudioSource))
            .op("LeftFootstep", &T::LeftFootstep)
            .op("RightFootstep", &T::RightFootstep);
    }

    /// One foot contact with that foot's template, location and sound (the last two are
    /// required, named by their fields for the error).
    virtual void step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
                      const Ref<AudioSource>& source, const char* locationField,
                      const char* sourceField);
};

}  // namespace ragbox

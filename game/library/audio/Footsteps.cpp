/*
 * Both foot events funnel into one virtual step, passing that foot's references along with their
 * field names for error messages. A derived type thus changes the step without repeating the
 * events.
 */
#include "game/library/audio/Footsteps.h"

#include "game/library/audio/FootstepRay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Footsteps::LeftFootstep() {
    step(leftFootprint, leftFootLocation, leftFootAudioSource, "leftFootLocation",
         "leftFootAudioSource");
}

void Footsteps::RightFootstep() {
    step(rightFootprint, rightFootLocation, rightFootAudioSource, "rightFootLocation",
         "rightFootAudioSource");
}

void Footsteps::describe(TypeBuilder<Footsteps>& t) {
    describeFeet(t);
}

void Footsteps::step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
                     const Ref<AudioSource>& source, const char* locationField,
                     const char* sourceField) {
    // The sound comes before the location is even checked, so it does not depend on the ray
    // hitting anything.
    require(source, sourceField).play();
    const Transform& foot = require(location, locationField);
    RaycastHit hit;
    // hit is meaningful only after a successful cast; a miss leaves no print.
    if (FootstepRay::cast(*this, foot, hit))
        FootstepRay::placeFootprint(*this, footprint.get(), hit, foot, footprintOffset);
}

}  // namespace ragbox

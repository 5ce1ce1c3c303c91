/*
 * Replaces the single-foot step of Footsteps while the inherited left and right events still lead
 * here through the virtual call. The ray is cast before any sound, because the surface it strikes
 * decides which clip is heard.
 */
#include "game/library/audio/AdvancedFootsteps.h"

#include "game/library/audio/FootstepMaterialProperties.h"
#include "game/library/audio/FootstepRay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AdvancedFootsteps::describe(TypeBuilder<AdvancedFootsteps>& t) {
    describeFeet(t);
}

void AdvancedFootsteps::step(const Ref<GameObject>& footprint, const Ref<Transform>& location,
                             const Ref<AudioSource>& source, const char* locationField,
                             const char* sourceField) {
    const Transform& foot = require(location, locationField);
    AudioSource& audio = require(source, sourceField);
    RaycastHit hit;
    // A miss leaves surface null and so properties null too; hit is therefore read further down
    // only after a successful cast.
    GameObject* surface = FootstepRay::cast(*this, foot, hit) ? hit.gameObject() : nullptr;
    auto* properties = surface ? surface->getComponent<FootstepMaterialProperties>() : nullptr;
    if (!properties) return audio.play();
    if (properties->showFootprints)
        FootstepRay::placeFootprint(*this, footprint.get(), hit, foot, footprintOffset);
    // The clip is passed as an argument, so the source's own clip stays assigned for the fallback
    // above.
    audio.playOneShot(properties->materialSound);
}

}  // namespace ragbox

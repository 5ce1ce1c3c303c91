/*
 * Tests one band of a spectrum and spawns a copy of a template when it is loud. It keeps no state:
 * the caller owns the warned flag and decides how often to call.
 */
#include "game/library/audio/SpectrumSpawner.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

void SpectrumSpawner::spawnIfLoud(Behaviour& owner, const std::vector<float>& bands, int frequency,
                                  float threshold, const Ref<GameObject>& objectTemplate,
                                  bool& warned) {
    // An empty spectrum rejects every index here, before the read below.
    if (frequency < 0 || frequency >= static_cast<int>(bands.size())) {
        if (!warned)
            owner.log().error(owner.type().name() + " on '" + owner.gameObject().path() +
                              "': band " + std::to_string(frequency) + " is outside the " +
                              std::to_string(bands.size()) + " bands of the spectrum");
        // Nothing here clears the flag, so a different bad index set later is not reported.
        warned = true;
        return;
    }
    if (bands[static_cast<size_t>(frequency)] <= threshold) return;
    // The template is required only once the band is loud, so a missing one goes unnoticed while
    // the band stays quiet.
    const GameObject& original = owner.require(objectTemplate, "objectTemplate");
    owner.spawn(original, owner.transform().position(), owner.transform().rotation());
}

}  // namespace ragbox

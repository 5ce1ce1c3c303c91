/*
 * Compares the wanted level with the last applied one, and touches the filters only on a change.
 */
#include "game/library/audio/LowPassEffect.h"

#include "platform/audio/AudioLowPassFilter.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void LowPassEffect::onFrame() {
    if (Level != OldLevel) {
        for (const Ref<AudioLowPassFilter>& listed : AffectedAudio) {
            if (!listed) continue;
            // The filter is looked up again on the listed one's object.
            if (auto* filter = listed->gameObject().getComponent<AudioLowPassFilter>())
                filter->setCutoffFrequency(Level);
        }
    }
    // Recorded even if no filter was found, so entries added later wait for the next change of
    // Level.
    OldLevel = Level;
}

void LowPassEffect::describe(TypeBuilder<LowPassEffect>& t) {
    t.field("AffectedAudio", &LowPassEffect::AffectedAudio)
        .field("Level", &LowPassEffect::Level)
        .field("OldLevel", &LowPassEffect::OldLevel);
}

}  // namespace ragbox

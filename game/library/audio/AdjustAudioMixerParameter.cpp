/*
 * Keeps a number handed in by the setter and pushes it to the mixer on the frame tick; the setter
 * itself does not touch the mixer.
 */
#include "game/library/audio/AdjustAudioMixerParameter.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AdjustAudioMixerParameter::SetAudioParameter(float newValue) {
    value = newValue;
}

void AdjustAudioMixerParameter::onFrame() {
    // Written even when the value is unchanged, so whatever else sets this parameter is
    // overwritten at the next tick.
    require(mixer, "mixer").setFloat(parameterName, value);
}

void AdjustAudioMixerParameter::describe(TypeBuilder<AdjustAudioMixerParameter>& t) {
    t.field("mixer", &AdjustAudioMixerParameter::mixer)
        .field("value", &AdjustAudioMixerParameter::value)
        .field("parameterName", &AdjustAudioMixerParameter::parameterName)
        .op("SetAudioParameter", &AdjustAudioMixerParameter::SetAudioParameter);
}

}  // namespace ragbox

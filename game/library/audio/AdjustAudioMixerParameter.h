#pragma once
// Holds an exposed mixer parameter at `value` (decibels): written to `mixer` every frame
// tick, so a slider bound to SetAudioParameter drives the mixer live. An unknown parameter
// name is reported once by the mixer.
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AdjustAudioMixerParameter : public Behaviour {
public:
    /// Mixer to drive.
    Ref<AudioMixer> mixer;
    /// Value written every frame, decibels.
    float value = 0;
    /// Exposed parameter name.
    std::string parameterName;

    /// value = newValue (for binding to a slider).
    void SetAudioParameter(float newValue);

    void onFrame() override;
    static void describe(TypeBuilder<AdjustAudioMixerParameter>& t);
};

}  // namespace ragbox

#pragma once
// A mixer fader that follows a volume stored by a MusicMaster (the settings menu's Effects
// slider), every frame, so a slider change reaches every sound of the channel on the next
// frame in any scene. The stored volume is linear in [0, 1]; the fader is in decibels.
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class MixerVolume : public Behaviour {
public:
    /// The mixer whose exposed parameter is set. Scene-set, required.
    Ref<AudioMixer> mixer;
    /// The exposed parameter (a fader on the channel's group).
    std::string parameterName;
    /// Settings key of the volume to follow.
    std::string SettingsKeyName;
    /// Volume used while none is stored: sound effects play at full volume on a first run.
    float defaultVolume = 1;

    /// 20 log10(volume) decibels; silence (the mixer's floor) at 0 or below.
    static float decibelsOf(float volume);

    void onFrame() override;
    static void describe(TypeBuilder<MixerVolume>& t);
};

}  // namespace ragbox

/*
 * Reads a linear volume from the settings each frame, converts it to decibels and writes it to a
 * mixer parameter.
 */
#include "game/meta/MixerVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/settings/SettingsStore.h"

namespace ragbox {

float MixerVolume::decibelsOf(float volume) {
    // Written as a negation so that NaN, like zero and negatives, gives the floor.
    if (!(volume > 0)) return AudioMixer::kMinDecibels;
    // 1 gives 0 dB, 0.5 about -6 dB.
    return std::max(20 * std::log10(volume), AudioMixer::kMinDecibels);
}

void MixerVolume::onFrame() {
    AudioMixer& target = require(mixer, "mixer");
    target.setFloat(parameterName, decibelsOf(settings().getFloat(SettingsKeyName, defaultVolume)));
}

void MixerVolume::describe(TypeBuilder<MixerVolume>& t) {
    t.field("mixer", &MixerVolume::mixer)
        .field("parameterName", &MixerVolume::parameterName)
        .field("SettingsKeyName", &MixerVolume::SettingsKeyName)
        .field("defaultVolume", &MixerVolume::defaultVolume);
}

}  // namespace ragbox

/*
 * Enters the four audio components in the type registry under these names, each with Component as
 * its base.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void registerAudioTypes() {
    // Comes first because the registrations below name Component as their base.
    registerCoreTypes();
    registerType<AudioSource, Component>("AudioSource");
    registerType<AudioListener, Component>("AudioListener");
    registerType<AudioLowPassFilter, Component>("AudioLowPassFilter");
    registerType<AudioMixer, Component>("AudioMixer");
}

}  // namespace ragbox

/*
 * Passes the time scale on unchanged as the pitch: 0.5 gives half pitch, 2 gives double.
 */
#include "game/library/audio/ChangePitchToTimeScale.h"

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace ragbox {

void ChangePitchToTimeScale::onFrame() {
    OwnAudioSource::of(*this).setPitch(time().timeScale());
}

}  // namespace ragbox

/*
 * Exposes one operation that looks up the object's audio source at each call and plays it,
 * throwing MissingReference when there is none.
 */
#include "game/library/audio/PlaySoundEvent.h"

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void PlaySoundEvent::PlaySound() {
    OwnAudioSource::of(*this).play();
}

void PlaySoundEvent::describe(TypeBuilder<PlaySoundEvent>& t) {
    t.op("PlaySound", &PlaySoundEvent::PlaySound);
}

}  // namespace ragbox

/*
 * Schedules one play of the object's audio source by name at the start step.
 */
#include "game/library/audio/PlayAfterDelay.h"

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void PlayAfterDelay::onStart() {
    // The string matches the op registered in describe(), so the two must be renamed together.
    invoke("PlayNow", delay);
}

void PlayAfterDelay::PlayNow() {
    OwnAudioSource::of(*this).play();
}

void PlayAfterDelay::describe(TypeBuilder<PlayAfterDelay>& t) {
    t.field("delay", &PlayAfterDelay::delay).op("PlayNow", &PlayAfterDelay::PlayNow);
}

}  // namespace ragbox

/*
 * Shifts the pitch of the object's audio source once, at creation, around the pitch it already
 * has.
 */
#include "game/library/audio/RandomPitch.h"

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomPitch::onCreate() {
    AudioSource& source = OwnAudioSource::of(*this);
    const float p = source.pitch();
    // With pitch 1 and the default offset of 0.2 the draw lies between 0.8 and 1.2.
    source.setPitch(random().range(p - pitchOffset, p + pitchOffset));
}

void RandomPitch::describe(TypeBuilder<RandomPitch>& t) {
    t.field("pitchOffset", &RandomPitch::pitchOffset);
}

}  // namespace ragbox

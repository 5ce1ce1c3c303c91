/*
 * Chooses the clip of the object's audio source once, at creation, and may start it. The source is
 * looked up before the list is checked, so a missing source throws even when there are no clips.
 */
#include "game/library/audio/RandomSoundClip.h"

#include "game/library/audio/OwnAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void RandomSoundClip::onCreate() {
    AudioSource& source = OwnAudioSource::of(*this);
    if (soundClips.empty()) {
        log().error("RandomSoundClip on '" + gameObject().path() + "': no soundClips");
        return;
    }
    // The upper bound is exclusive: three clips give index 0, 1 or 2.
    source.clip =
        soundClips[static_cast<size_t>(random().range(0, static_cast<int>(soundClips.size())))];
    if (playOnAwake) source.play();
}

void RandomSoundClip::describe(TypeBuilder<RandomSoundClip>& t) {
    t.field("soundClips", &RandomSoundClip::soundClips)
        .field("playOnAwake", &RandomSoundClip::playOnAwake);
}

}  // namespace ragbox

/*
 * Looks up a behaviour's audio source afresh on each call and returns a reference, so callers need
 * no null check.
 */
#include "game/library/audio/OwnAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace ragbox {

AudioSource& OwnAudioSource::of(const Behaviour& owner) {
    if (AudioSource* source = owner.gameObject().getComponent<AudioSource>()) return *source;
    throw MissingReference("missing reference 'AudioSource' (none on this object)");
}

}  // namespace ragbox

#pragma once
// Picks one of several clips: the creation step sets the own audio source's clip to
// `soundClips` at a random integer in [0, number of clips) and plays it when `playOnAwake`.
// An empty list logs an error and leaves the source as it is.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RandomSoundClip : public Behaviour {
public:
    /// Clips to choose from.
    std::vector<AudioClip> soundClips;
    /// Play the chosen clip at once.
    bool playOnAwake = true;

    void onCreate() override;
    static void describe(TypeBuilder<RandomSoundClip>& t);
};

}  // namespace ragbox

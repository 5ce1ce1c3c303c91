#pragma once
// Plays the own audio source once, `delay` seconds of game time after the start step, through
// the delayed call "PlayNow" (so a slowed game delays it too).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PlayAfterDelay : public Behaviour {
public:
    /// Seconds of game time before playing.
    float delay = 1;

    void onStart() override;
    /// Plays the own audio source.
    void PlayNow();
    static void describe(TypeBuilder<PlayAfterDelay>& t);
};

}  // namespace ragbox

#pragma once
// Plays the own audio source on demand, for binding PlaySound to a button or a bound event.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PlaySoundEvent : public Behaviour {
public:
    /// Plays the own audio source from the start of its clip.
    void PlaySound();
    static void describe(TypeBuilder<PlaySoundEvent>& t);
};

}  // namespace ragbox

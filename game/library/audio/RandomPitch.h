#pragma once
// Varies a repeated sound: the creation step moves the own audio source's pitch p to a random
// float in [p - pitchOffset, p + pitchOffset] (the source keeps pitch within its own range).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RandomPitch : public Behaviour {
public:
    /// Half-width of the pitch range.
    float pitchOffset = 0.2f;

    void onCreate() override;
    static void describe(TypeBuilder<RandomPitch>& t);
};

}  // namespace ragbox

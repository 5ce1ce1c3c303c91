#pragma once
// Slows the own audio source with the game: every frame tick its pitch is the time scale
// (sources play in real time otherwise), so slow motion sounds slowed and a pause is silent.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ChangePitchToTimeScale : public Behaviour {
public:
    void onFrame() override;
    static void describe(TypeBuilder<ChangePitchToTimeScale>&) {}
};

}  // namespace ragbox

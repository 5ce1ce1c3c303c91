#pragma once
// Pulses with the sound heard: every frame tick reads the listener's newest output samples
// of channel 0 into `samples`, averages them and sets the object's local scale to
// (1, 1, 1) x average x `scaleBoost`. With the default single sample the scale follows the
// waveform itself (it can go negative, mirroring the object); a longer buffer smooths it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ChangeScaleBasedOnAudioVolume : public Behaviour {
public:
    /// Scale factor.
    float scaleBoost = 1;
    /// Waveform buffer; its length is the number of samples averaged.
    std::vector<float> samples = std::vector<float>(1, 0.0f);

    void onFrame() override;
    static void describe(TypeBuilder<ChangeScaleBasedOnAudioVolume>& t);
};

}  // namespace ragbox

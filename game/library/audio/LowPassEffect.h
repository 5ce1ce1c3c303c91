#pragma once
// Drives the cutoff of several low-pass filters from one value: whenever `Level` differs from
// the level applied last (`OldLevel`), the low-pass filter on each listed filter's object gets
// the cutoff `Level` Hz. Both start at 0, so the first frame applies any non-zero level and a
// level left at 0 never touches the filters. Unset entries of `AffectedAudio` are skipped.
#include <vector>

#include "platform/audio/AudioLowPassFilter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class LowPassEffect : public Behaviour {
public:
    /// Filters to drive.
    std::vector<Ref<AudioLowPassFilter>> AffectedAudio;
    /// Cutoff frequency to apply, Hz.
    float Level = 0;
    /// Level applied last.
    float OldLevel = 0;

    void onFrame() override;
    static void describe(TypeBuilder<LowPassEffect>& t);
};

}  // namespace ragbox

/*
 * Tallies frames and the real time they take, and writes the average to the label once per
 * interval; while the setting is off, label and tallies stay cleared.
 */
#include "game/meta/FrameRateCounter.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Text.h"

namespace ragbox {

void FrameRateCounter::onFrame() {
    Text& text = require(label, "label");
    if (!PlayerSettings::flag(settings(), PlayerSettings::kFrameRate, false)) {
        text.text.clear();
        // Drops the partial tally, so the next figure covers only frames after switching on.
        elapsed_ = 0;
        frames_ = 0;
        return;
    }
    // Real time, so that slow motion and pause do not change the count.
    elapsed_ += time().unscaledDeltaTime();
    ++frames_;
    if (elapsed_ < interval) return;
    // 31 frames in 0.52 s give 59.6, shown as "60 fps".
    text.text = std::to_string(static_cast<int>(std::lround(frames_ / elapsed_))) + " fps";
    elapsed_ = 0;
    frames_ = 0;
}

void FrameRateCounter::describe(TypeBuilder<FrameRateCounter>& t) {
    t.field("label", &FrameRateCounter::label).field("interval", &FrameRateCounter::interval);
}

}  // namespace ragbox

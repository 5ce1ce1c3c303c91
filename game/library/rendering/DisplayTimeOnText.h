#pragma once
// Writes the device's local time into its own UI text every frame tick as "hh:mm" on the
// 12-hour clock (01 to 12, no AM/PM marker): 13:05 shows as 01:05, and both midnight and
// noon show as 12:00.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"

namespace ragbox {

class DisplayTimeOnText : public Behaviour {
public:
    /// The own UI text, found at the start step (internal).
    Ref<Text> clockText;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<DisplayTimeOnText>& t);

    /// "hh:mm" for `hour` (0..23) and `minute`.
    static std::string format(int hour, int minute);
};

}  // namespace ragbox

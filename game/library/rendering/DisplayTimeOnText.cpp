/*
 * Finds the text component once at the start step, then rewrites its string from the clock on
 * every frame tick.
 */
#include "game/library/rendering/DisplayTimeOnText.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DisplayTimeOnText::onStart() {
    // Replaces any value the described field held before.
    clockText = Ref<Text>(gameObject().getComponent<Text>());
}

void DisplayTimeOnText::onFrame() {
    Text* text = clockText.get();
    if (!text) return;
    const LocalDateTime now = time().clock().now();
    text->text = format(now.hour, now.minute);
}

std::string DisplayTimeOnText::format(int hour, int minute) {
    // Hours 0 and 12 both leave remainder 0, which is written as 12; 23 leaves 11.
    const int twelveHour = hour % 12 == 0 ? 12 : hour % 12;
    // Two ints of up to 11 characters, the colon and the terminator need 24 bytes, so even
    // out-of-range input fits.
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d", twelveHour, minute);
    return out;
}

void DisplayTimeOnText::describe(TypeBuilder<DisplayTimeOnText>& t) {
    t.field("clockText", &DisplayTimeOnText::clockText);
}

}  // namespace ragbox

/*
 * Flips a panel between shown and hidden from a key press, ignored while the player is typing, or
 * from the Toggle operation.
 */
#include "game/sandbox/HelpOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

void HelpOverlay::Toggle() {
    GameObject& shown = require(panel, "panel");
    // The panel's own flag is the only state, so key and button agree even after something else
    // switched it.
    shown.setActive(!shown.activeSelf());
}

void HelpOverlay::onFrame() {
    if (UiModule::typing(engine())) return;  // an H typed into a save's name is the field's
    if (input().getKeyDown(std::string_view(key))) Toggle();
}

void HelpOverlay::describe(TypeBuilder<HelpOverlay>& t) {
    t.field("panel", &HelpOverlay::panel)
        .field("key", &HelpOverlay::key)
        .op("Toggle", &HelpOverlay::Toggle);
}

}  // namespace ragbox

#include "game/sandbox/HelpOverlay.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void HelpOverlay::Toggle() {
    GameObject& shown = require(panel, "panel");
    shown.setActive(!shown.activeSelf());
}

void HelpOverlay::onFrame() {
    if (input().getKeyDown(std::string_view(key))) Toggle();
}

void HelpOverlay::describe(TypeBuilder<HelpOverlay>& t) {
    t.field("panel", &HelpOverlay::panel)
        .field("key", &HelpOverlay::key)
        .op("Toggle", &HelpOverlay::Toggle);
}

}  // namespace ragbox

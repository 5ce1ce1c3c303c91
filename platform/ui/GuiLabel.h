#pragma once
// A label drawn by Gui::label in this frame's GUI pass.
#include <string>

#include "platform/ui/UiScreenRect.h"

namespace ragbox {

struct GuiLabel {
    /// What the label says.
    std::string text;
    /// Where the automatic layout put it, in screen pixels (origin bottom left).
    UiScreenRect rect;
};

}  // namespace ragbox

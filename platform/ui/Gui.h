#pragma once
// The immediate-mode GUI that behaviours call from onGui: each call draws for this frame
// only, placed by an automatic top-down layout. What was drawn can be read back from the UI
// module (UiModule::guiLabels).
#include <string_view>

namespace ragbox {

class Engine;

class Gui {
public:
    /// Draws `text` below the previous label of this GUI pass. Only valid inside onGui;
    /// without a UI module (see installUiModule) nothing is drawn.
    static void label(Engine& engine, std::string_view text);
};

}  // namespace ragbox

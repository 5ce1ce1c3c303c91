#pragma once
// The root of a screen-space UI: it covers the whole screen, and the UI objects below it are
// drawn over the 3D view and receive the pointer. Canvases register with the UI module while
// enabled.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Canvas : public Component {
public:
    /// Canvases draw in ascending order of this number (later ones on top) and take the
    /// pointer in the reverse order; equal numbers keep the order they were enabled in.
    int sortingOrder = 0;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Canvas>& t);

    /// Registers with the UI module.
    void onEnable() override;
    /// Leaves the UI module.
    void onDisable() override;
};

}  // namespace ragbox

#pragma once
// Draws the UI's draw list into the window's Dear ImGui frame. The window owns the context
// and the frame; this only adds shapes and text to the background draw list, so the UI
// appears over the 3D view and under any ImGui window, and ImGui's own input handling never
// sees it (the UI module routes the pointer itself, the same way headless).
#include <vector>

#include "platform/math/Types.h"
#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

class ImGuiUiPainter {
public:
    /// Whether an ImGui context exists and has a frame open (between NewFrame and Render).
    static bool frameActive();
    /// The display size of the open frame in pixels.
    static Vector2 displaySize();
    /// Adds `commands` to the frame; screen y (up from the bottom) becomes ImGui's y (down
    /// from the top) through `screenSize`.
    static void paint(const std::vector<UiDrawCommand>& commands, Vector2 screenSize,
                      const UiModule::SpriteResolver& sprites);

private:
    static void paintText(const UiDrawCommand& command, float screenHeight);
    static void paintSprite(const UiDrawCommand& command, float screenHeight,
                            const UiModule::SpriteResolver& sprites);
};

}  // namespace ragbox

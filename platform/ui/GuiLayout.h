#pragma once
// The automatic layout of GUI labels: each label goes below the previous one, starting at
// the top left of the screen, one line height per line of text. The sizes below are layout
// units; `scale` (UiModule::scale) turns them into pixels.
#include <string_view>

#include "platform/math/Types.h"
#include "platform/ui/GuiLabel.h"
#include "platform/ui/UiDrawCommand.h"

namespace ragbox {

class GuiLayout {
public:
    /// Line height of label text in pixels.
    static constexpr float kFontSize = 14;
    /// Distance of the first label from the screen's top and left edges.
    static constexpr float kMargin = 4;
    /// Gap between one label and the next.
    static constexpr float kSpacing = 4;
    /// Height of one line of a label.
    static constexpr float kLineHeight = 18;

    /// Top edge of the first label of a frame (pixels from the screen's bottom).
    static float firstTop(Vector2 screenSize, float scale) {
        return screenSize.y - kMargin * scale;
    }
    /// The rectangle of a label whose top edge is at `top`. The width is an estimate from
    /// the longest line, since headless runs have no font to measure with.
    static UiScreenRect place(std::string_view text, float top, float scale);
    /// Top edge of the label after the one at `rect`.
    static float nextTop(const UiScreenRect& rect, float scale) {
        return rect.y - kSpacing * scale;
    }
    /// What drawing `label` takes.
    static UiDrawCommand drawCommand(const GuiLabel& label, float scale);
};

}  // namespace ragbox

/*
 * Sizes a label from its text alone, then turns the placed label into a text draw command. Both
 * steps need the same scale, or the font size would not match the rectangle.
 */
#include "platform/ui/GuiLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace ragbox {
namespace {

// An average glyph of the default font is about half as wide as the line is high.
constexpr float kGlyphWidthPerHeight = 0.5f;

}  // namespace

UiScreenRect GuiLayout::place(std::string_view text, float top, float scale) {
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t start = 0;
    // Empty text still counts as one line, and a trailing break adds another. "ab\nabcd" at scale
    // 2 gives 2 lines, longest 4: height 2 * 18 * 2 = 72, width 4 * 14 * 0.5 * 2 = 56.
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos; the oversized count is cut to what remains.
        longest = std::max(longest, utf8::length(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
        ++lines;
    }
    const float height = static_cast<float>(lines) * kLineHeight * scale;
    const float width = static_cast<float>(longest) * kFontSize * kGlyphWidthPerHeight * scale;
    return {kMargin * scale, top - height, width, height};
}

UiDrawCommand GuiLayout::drawCommand(const GuiLabel& label, float scale) {
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Text;
    command.rect = label.rect;
    command.text = label.text;
    command.fontSize = kFontSize * scale;
    command.alignment = TextAlignment::UpperLeft;
    return command;
}

}  // namespace ragbox

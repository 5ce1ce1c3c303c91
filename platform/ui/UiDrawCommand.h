#pragma once
// One thing the UI draws this frame. The module builds the whole list headless (tests read
// it) and hands it to Dear ImGui when the window has a frame open.
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Types.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/UiScreenRect.h"

namespace ragbox {

struct UiDrawCommand {
    /// A filled rectangle, a textured one, or a block of text.
    enum class Kind { Rect, Sprite, Text };

    /// What is drawn.
    Kind kind = Kind::Rect;
    /// Where, in screen pixels (origin bottom left).
    UiScreenRect rect;
    /// Fill colour, sprite tint or text colour, with any state tint applied.
    Color color;
    /// Sprite: the texture's name.
    std::string sprite;
    /// Sprite: the part of the texture shown, v = 0 at its bottom row.
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    /// Text: what is written, its line height in pixels and its place in `rect`.
    std::string text;
    float fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// The scene object it belongs to (null for GUI labels).
    ObjectId source;
};

}  // namespace ragbox

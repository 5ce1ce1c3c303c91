#pragma once
// A UI text: a string drawn inside its object's rectangle.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/ui/TextAlignment.h"

namespace ragbox {

class Text : public Component {
public:
    /// What is shown; "\n" starts a new line.
    std::string text;
    /// Height of a line in pixels.
    int fontSize = 14;
    /// Colour of the glyphs.
    Color color{1, 1, 1, 1};
    /// Where the text sits in the rectangle.
    TextAlignment alignment = TextAlignment::UpperLeft;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Text>& t);
};

}  // namespace ragbox

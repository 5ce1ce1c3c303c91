/*
 * Registers the text component's four fields; it adds no behaviour, and drawing reads the fields
 * directly.
 */
#include "platform/ui/Text.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment);
}

}  // namespace ragbox

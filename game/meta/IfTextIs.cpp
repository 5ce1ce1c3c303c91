/*
 * Compares the input field with the expected command and, on a match, raises the event and readies
 * the field for another entry.
 */
#include "game/meta/IfTextIs.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void IfTextIs::IfCommandIs() {
    reportMissing(*this, [this] { check(); });
}

void IfTextIs::check() {
    ragbox::InputField& field = require(InputField, "InputField");
    if (field.text() != Command) return;
    // Raised before the field is cleared, so listeners run while it still holds the command.
    IfMatch.invoke();
    field.focus();
    field.setText("");
    require(AS, "AS").playOneShot(SuccessClip);
}

void IfTextIs::describe(TypeBuilder<IfTextIs>& t) {
    t.field("InputField", &IfTextIs::InputField)
        .field("Command", &IfTextIs::Command)
        .field("AS", &IfTextIs::AS)
        .field("SuccessClip", &IfTextIs::SuccessClip)
        .field("IfMatch", &IfTextIs::IfMatch)
        .op("IfCommandIs", &IfTextIs::IfCommandIs);
}

}  // namespace ragbox

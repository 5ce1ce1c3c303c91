/*
 * Keeps three things in step: the panel's visibility, whether the inspector is enabled, and the
 * button's caption. Toggle and onStart both go through setShown, the first with the opposite of
 * the panel's current state, the second with that state itself.
 */
#include "game/sandbox/InspectorToggle.h"

#include "game/library/spawning/ReportMissing.h"
#include "game/sandbox/Inspector.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace ragbox {

void InspectorToggle::Toggle() {
    reportMissing(*this, [this] { setShown(!require(panel, "panel").activeSelf()); });
}

// A scene may start with the panel either way; the inspector and caption follow it.
void InspectorToggle::onStart() {
    if (const GameObject* shown = panel.get()) setShown(shown->activeSelf());
}

void InspectorToggle::setShown(bool shown) {
    // Panel and inspector are both looked up before either is switched.
    GameObject& target = require(panel, "panel");
    Inspector& editing = require(inspector, "inspector");
    if (target.activeSelf() != shown) target.setActive(shown);
    // The panel and the inspector are each compared on their own, so one that already matches is
    // left alone while the other is corrected.
    if (editing.enabled() != shown) editing.setEnabled(shown);
    if (Text* caption = label.get()) caption->text = shown ? hideText : showText;
}

void InspectorToggle::describe(TypeBuilder<InspectorToggle>& t) {
    t.field("panel", &InspectorToggle::panel)
        .field("inspector", &InspectorToggle::inspector)
        .field("label", &InspectorToggle::label)
        .field("showText", &InspectorToggle::showText)
        .field("hideText", &InspectorToggle::hideText)
        .op("Toggle", &InspectorToggle::Toggle);
}

}  // namespace ragbox

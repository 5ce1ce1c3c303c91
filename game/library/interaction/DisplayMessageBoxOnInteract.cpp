/*
 * Opens a message panel on an interaction event, types its text in a routine and closes it from
 * the frame tick. open takes the player's controls away and close gives them back, so every path
 * that shuts the panel has to go through close. messageBoxEnabled says whether a press may close
 * the panel, and changed_ records the frame of the last switch so that one press is not used
 * twice.
 */
#include "game/library/interaction/DisplayMessageBoxOnInteract.h"

#include "game/library/interaction/Interact.h"
#include "game/library/spawning/ReportMissing.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace ragbox {

void DisplayMessageBoxOnInteract::InteractEvent() {
    reportMissing(*this, [this] { open(); });
}

void DisplayMessageBoxOnInteract::open() {
    // All three references are required before the first change, so a missing one leaves the panel
    // shut and the controls untouched.
    GameObject& panel = require(messageBox, "messageBox");
    require(messageBoxText, "messageBoxText");
    require(Interact::Instance, "Interact.Instance");
    panel.setActive(true);
    // The event can come again while a message is still being typed; two running routines would
    // both append to the same text.
    stopAllRoutines();
    startRoutine("TypeMessage", TypeMessage());
    Interact::DisableControl();
    messageBoxEnabled = true;
    changed_.mark(input());
}

void DisplayMessageBoxOnInteract::onFrame() {
    if (!messageBoxEnabled || changed_.changedThisFrame(input())) return;
    if (input().getButtonDown("Fire1")) close();
}

void DisplayMessageBoxOnInteract::close() {
    stopAllRoutines();
    // No require here: the panel may have been destroyed while open, and the controls must still
    // be given back.
    if (GameObject* panel = messageBox.get()) panel->setActive(false);
    Interact::EnableControl();
    messageBoxEnabled = false;
    changed_.mark(input());
}

Routine DisplayMessageBoxOnInteract::TypeMessage() {
    Text& text = require(messageBoxText, "messageBoxText");
    text.text.clear();
    // The text can be destroyed during a wait, so it is looked up again through this Ref after
    // each one.
    Ref<Text> shown = text;
    // Each character is due at a fixed time after the start, so waiting for whole frames
    // delays a character but never the ones after it: 20 characters at 0.1 s take 2 s.
    const double start = time().timeAsDouble();
    // Typing works on a copy, so a change to `message` midway shows only at the next opening.
    const std::string typed = message;
    for (size_t i = 0; i < typed.size(); ++i) {
        // The first character waits as well: at 0.1 s each, i = 0 is due 0.1 s after the start and
        // i = 2 at 0.3 s.
        const double due = start + static_cast<double>(i + 1) * characterDelay - kTimeSlack;
        co_await wait::until([this, due] { return time().timeAsDouble() >= due; });
        Text* target = shown.get();
        if (!target) co_return;  // the panel went away while typing
        target->text += typed[i];
        playTick();
    }
}

void DisplayMessageBoxOnInteract::playTick() {
    GameObject* panel = messageBox.get();
    if (AudioSource* tick = panel ? panel->getComponent<AudioSource>() : nullptr) tick->play();
}

void DisplayMessageBoxOnInteract::describe(TypeBuilder<DisplayMessageBoxOnInteract>& t) {
    t.field("messageBox", &DisplayMessageBoxOnInteract::messageBox)
        .field("messageBoxText", &DisplayMessageBoxOnInteract::messageBoxText)
        .field("characterDelay", &DisplayMessageBoxOnInteract::characterDelay)
        .field("messageBoxEnabled", &DisplayMessageBoxOnInteract::messageBoxEnabled)
        .field("message", &DisplayMessageBoxOnInteract::message)
        .op("InteractEvent", &DisplayMessageBoxOnInteract::InteractEvent)
        .routine("TypeMessage", &DisplayMessageBoxOnInteract::TypeMessage);
}

}  // namespace ragbox

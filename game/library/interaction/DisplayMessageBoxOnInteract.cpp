#include "game/library/interaction/DisplayMessageBoxOnInteract.h"

#include "game/library/interaction/Interact.h"
#include "game/library/spawning/ReportMissing.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace ragbox {

void DisplayMessageBoxOnInteract::InteractEvent() {
    reportMissing(*this, [this] { open(); });
}

void DisplayMessageBoxOnInteract::open() {
    GameObject& panel = require(messageBox, "messageBox");
    require(messageBoxText, "messageBoxText");
    require(Interact::Instance, "Interact.Instance");
    panel.setActive(true);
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
    if (GameObject* panel = messageBox.get()) panel->setActive(false);
    Interact::EnableControl();
    messageBoxEnabled = false;
    changed_.mark(input());
}

Routine DisplayMessageBoxOnInteract::TypeMessage() {
    Text& text = require(messageBoxText, "messageBoxText");
    text.text.clear();
    Ref<Text> shown = text;
    for (char character : std::string(message)) {
        co_await wait::seconds(characterDelay);
        Text* target = shown.get();
        if (!target) co_return;  // the panel went away while typing
        target->text += character;
        GameObject* panel = messageBox.get();
        AudioSource* tick = panel ? panel->getComponent<AudioSource>() : nullptr;
        if (tick) tick->play();
    }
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

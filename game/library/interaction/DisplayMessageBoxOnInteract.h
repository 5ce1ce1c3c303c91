#pragma once
// An interactable sign. "InteractEvent" opens the message panel, types `message` into its
// text one character every `characterDelay` seconds of game time (playing the panel's audio
// source, if it has one, per character), blocks interaction and freezes the interaction
// ray's listed controls. A press of "Fire1" (always that button) closes it and gives the
// controls back.
//
// It needs a started Interact (Interact::Instance): without one the panel is not opened and
// the missing reference is logged. The press that opens the panel never closes it in the same
// frame: see StateChangeFrame. Put this behaviour beside the panel, not on it: deactivating
// the panel would stop this behaviour's own ticks.
#include <string>

#include "game/library/interaction/StateChangeFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Text;

class DisplayMessageBoxOnInteract : public Behaviour {
public:
    /// The message panel (required); an audio source on it ticks per typed character.
    Ref<GameObject> messageBox;
    /// The panel's text (required).
    Ref<Text> messageBoxText;
    /// Seconds per typed character.
    float characterDelay = 0.1f;
    /// The panel is open (internal state).
    bool messageBoxEnabled = false;
    /// The text to type.
    std::string message;

    void onFrame() override;
    void InteractEvent();
    /// Empties the text, then types `message` into it.
    Routine TypeMessage();

    static void describe(TypeBuilder<DisplayMessageBoxOnInteract>& t);

private:
    /// Game time accumulates frame times in single precision; this much earlier counts as due.
    static constexpr double kTimeSlack = 1e-6;
    void open();
    void close();
    void playTick();
    StateChangeFrame changed_;
};

}  // namespace ragbox

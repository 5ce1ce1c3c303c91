#pragma once
// Changing which key drives a virtual button or one side of a key axis, and which controller
// button presses each of the controller's targets (a key or a virtual button), as the settings
// screen does: a key or controller button already driving another action is refused with a
// message naming that action, so none ever does two things. The player's bindings file
// (docs/input-bindings.md) is the store: it is written with what differs from the shipped bindings
// and nothing else, and resetting to the defaults removes it.
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/input/Bindings.h"

namespace ragbox {

class Input;

class KeyRebinding {
public:
    /// A virtual button ("Jump"), or the negative or positive keys of a key axis.
    struct Action {
        std::string name;
        enum class Side { Button, Negative, Positive } side = Side::Button;
        friend bool operator==(const Action&, const Action&) = default;
    };

    /// Every action of `bindings` a key can drive, buttons first, by name.
    static std::vector<Action> actions(const Bindings& bindings);
    /// How a player reads an action: "Jump", "Horizontal -", "Vertical +".
    static std::string label(const Action& action);
    static const std::vector<KeyCode>& keysOf(const Bindings& bindings, const Action& action);
    /// "space, left ctrl" (or "none").
    static std::string keysText(const Bindings& bindings, const Action& action);

    /// Makes `key` the one key of `action`. Empty on success; otherwise the refusal, naming
    /// the action that already has the key, and `bindings` unchanged.
    static std::string rebind(Bindings& bindings, const Action& action, KeyCode key);
    /// The player's file for `current`: the buttons and axes that differ from `shipped`.
    static Json changes(const Bindings& shipped, const Bindings& current);
    /// Writes changes() to `path` (atomically); returns an error text or empty.
    static std::string save(const std::string& path, const Bindings& shipped,
                            const Bindings& current);
    /// Removes the player's file; returns an error text or empty.
    static std::string reset(const std::string& path);
    /// Defines the action's button or axis in `input` as `bindings` has it now.
    static void apply(const Bindings& bindings, const Action& action, Input& input);

    /// What the controller's buttons press in `bindings` and in `shipped`, each once, in the
    /// order of their descriptions ("button Fire1", "key space", ...).
    static std::vector<InputTarget> padActions(const Bindings& shipped, const Bindings& bindings);
    /// How a player reads a controller action: "Fire1", "space".
    static std::string padLabel(const InputTarget& target);
    /// The controller buttons (SDL's names) that press `target`.
    static std::vector<std::string> padButtonsOf(const Bindings& bindings,
                                                 const InputTarget& target);
    /// "righttrigger" (or "none").
    static std::string padButtonsText(const Bindings& bindings, const InputTarget& target);
    /// Makes controller button `padButton` the one that presses `target`. Empty on success;
    /// otherwise the refusal, naming the action that already has the button, and `bindings`
    /// unchanged.
    static std::string rebindPad(Bindings& bindings, const InputTarget& target,
                                 const std::string& padButton);

private:
    static std::vector<KeyCode>* keysIn(Bindings& bindings, const Action& action);
};

}  // namespace ragbox

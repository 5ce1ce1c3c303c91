#pragma once
// The key rebinding part of the settings screen: one row per action the bindings file names
// (fire, aim, jump, the four walking directions, ...), showing its keys. A click on a row
// waits for the next key (Escape gives up); a key another action or one of the game's fixed
// keys already uses is refused with a line that says which. Changes apply at once and go to
// the player's bindings file; Reset puts the shipped bindings back and removes the file.
//
// ShowController turns the same rows to the controller: one per thing its buttons press
// (fire, jump, reload, the spawn menu, ...), and a click on one waits for a controller button
// instead, refused in the same way when another action has it.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/input/Bindings.h"
#include "platform/input/KeyRebinding.h"

namespace ragbox {

class Text;

class ControlsPanel : public Behaviour {
public:
    /// The rows, each with a Text on a child; rows beyond the actions are hidden. Scene-set.
    std::vector<Ref<GameObject>> rows;
    /// Says what happened (or why a key was refused). Scene-set, optional.
    Ref<Text> status;
    /// The player's bindings file; empty for the user's data folder.
    std::string bindingsPath;
    /// The panel's heading ("Keys" or "Controller buttons"). Scene-set, optional.
    Ref<Text> heading;
    /// The label of the button that turns between keys and controller. Scene-set, optional.
    Ref<Text> deviceLabel;

    /// Waits for the key for row `row`.
    void Capture(int row);
    /// The shipped bindings again, and no player's file.
    void ResetDefaults();
    /// Whether a key is awaited (menus then leave the keyboard alone).
    bool capturing() const { return waiting_ >= 0; }
    /// Shows the controller's buttons (true) or the keys (false).
    void ShowController(bool shown);
    /// Turns between the keys and the controller's buttons.
    void ToggleDevice();
    bool showingController() const { return showingPad_; }

    void onEnable() override;
    void onFrame() override;
    static void describe(TypeBuilder<ControlsPanel>& t);

private:
    void loadBindings();
    void refresh();
    void take(KeyCode key);
    void takePad(const std::string& padButton);
    void applyPad();
    int rowCount() const;
    std::string fixedUseOf(KeyCode key) const;
    std::string otherUseOf(KeyCode key, const KeyRebinding::Action& action) const;
    std::string path() const;
    void say(const std::string& text);

    Bindings shipped_;
    Bindings current_;
    std::vector<KeyRebinding::Action> actions_;
    std::vector<InputTarget> padActions_;
    bool showingPad_ = false;
    int waiting_ = -1;
};

}  // namespace ragbox

#pragma once
// The key rebinding part of the settings screen: one row per action the bindings file names
// (fire, aim, jump, the four walking directions, ...), showing its keys. A click on a row
// waits for the next key (Escape gives up); a key another action or one of the game's fixed
// keys already uses is refused with a line that says which. Changes apply at once and go to
// the player's bindings file; Reset puts the shipped bindings back and removes the file.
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

    /// Waits for the key for row `row`.
    void Capture(int row);
    /// The shipped bindings again, and no player's file.
    void ResetDefaults();
    /// Whether a key is awaited (menus then leave the keyboard alone).
    bool capturing() const { return waiting_ >= 0; }

    void onEnable() override;
    void onFrame() override;
    static void describe(TypeBuilder<ControlsPanel>& t);

private:
    void loadBindings();
    void refresh();
    void take(KeyCode key);
    std::string fixedUseOf(KeyCode key) const;
    std::string otherUseOf(KeyCode key, const KeyRebinding::Action& action) const;
    std::string path() const;
    void say(const std::string& text);

    Bindings shipped_;
    Bindings current_;
    std::vector<KeyRebinding::Action> actions_;
    int waiting_ = -1;
};

}  // namespace ragbox

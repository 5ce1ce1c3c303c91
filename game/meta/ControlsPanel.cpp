/*
 * Shows the key or controller bindings in a list of rows and lets the player change one at a time.
 * Capture() marks a row as waiting, onFrame() watches for the next press, and take() or takePad()
 * checks it, changes the current bindings, hands them to the input and saves them. The shipped
 * bindings are kept beside the current ones, as the base for saving and for the reset. One flag
 * selects whether row numbers index the key actions or the controller actions, so a waiting row is
 * dropped whenever that flag is set.
 */
#include "game/meta/ControlsPanel.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/BindingsFile.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace ragbox {
namespace {

/// Keys the game reads by their names rather than through the bindings: giving one of them
/// to an action would make it do two things.
const std::pair<const char*, const char*> kFixedKeys[] = {
    {"r", "reload"},
    {"m", "aim"},
    {"z", "slow motion"},
    {"t", "eased slow motion"},
    {"b", "the boosters"},
    {"h", "the controls panel"},
    {"p", "the pause menu"},
    {"q", "the main menu"},
    {"escape", "the cursor and the menus"},
    {"return", "Resume"},
    {"v", "weld"},
    {"c", "rope"},
    {"e", "interact"},
    {"1", "the shotgun"},
    {"2", "the rifle"},
    {"3", "the knife"},
    {"4", "the freeze gun"},
    {"5", "the pistol"},
    {"up", "next weapon"},
    {"down", "previous weapon"},
    {"f5", "saves"},
    {"f11", "fullscreen"},
    {"f12", "screenshots"},
};

/// What a player calls the actions the bindings file names.
const std::pair<const char*, const char*> kActionNames[] = {
    {"Fire1", "Fire"},
    {"Fire2", "Second fire"},
    {"Jump", "Jump"},
    {"Submit", "Confirm"},
    {"Cancel", "Back"},
    {"Horizontal -", "Walk left"},
    {"Horizontal +", "Walk right"},
    {"Vertical -", "Walk back"},
    {"Vertical +", "Walk forward"},
};

/// What a player calls what the controller's buttons press.
const std::pair<const char*, const char*> kPadActionNames[] = {
    {"button Fire1", "Fire"},
    {"key m", "Aim"},
    {"key space", "Jump"},
    {"key r", "Reload"},
    {"key z", "Slow motion"},
    {"key e", "Interact"},
    {"key left shift", "Run"},
    {"key up", "Next weapon"},
    {"key down", "Previous weapon"},
    {"key p", "Pause menu"},
    {"key h", "Controls panel"},
    {"key b", "Boosters"},
    {"key q", "Spawn menu"},
    {"key v", "Weld"},
    {"key c", "Rope"},
};

std::string padNameOf(const InputTarget& target) {
    const std::string described = target.describe();
    for (auto [file, shown] : kPadActionNames) {
        // The match is on the exact text of describe(); a target not in the table falls back to
        // the general pad label.
        if (described == file) return shown;
    }
    return KeyRebinding::padLabel(target);
}

std::string nameOf(const KeyRebinding::Action& action) {
    const std::string label = KeyRebinding::label(action);
    for (auto [file, shown] : kActionNames) {
        if (label == file) return shown;
    }
    return label;
}

// The first direct child with a Text wins, then a Text on the row itself; deeper descendants are
// not searched. Null when there is none, which refresh() skips.
Text* rowLabelOf(GameObject& row) {
    for (Transform* child : row.transform().children()) {
        if (Text* text = child->gameObject().getComponent<Text>()) return text;
    }
    return row.getComponent<Text>();
}

}  // namespace

// Loading, saving and resetting all go through this path, so a set bindingsPath redirects the
// three together.
std::string ControlsPanel::path() const {
    return bindingsPath.empty() ? BindingsFile::playerPath() : bindingsPath;
}

void ControlsPanel::onEnable() {
    // Must precede ShowController(), whose refresh reads the action lists. Loading at each
    // enabling also picks up changes made to the files meanwhile.
    loadBindings();
    waiting_ = -1;
    ShowController(false);
}

void ControlsPanel::ShowController(bool shown) {
    showingPad_ = shown;
    // The waiting number indexes the list being left and would mean another action in the new one.
    waiting_ = -1;
    if (Text* title = heading.get()) title->text = shown ? "Controller buttons" : "Keys";
    if (Text* label = deviceLabel.get()) label->text = shown ? "Keys" : "Controller";
    refresh();
    say(shown ? "Click an action, then press its new controller button"
              : "Click an action, then press its new key");
}

void ControlsPanel::ToggleDevice() {
    ShowController(!showingPad_);
}

int ControlsPanel::rowCount() const {
    return static_cast<int>(showingPad_ ? padActions_.size() : actions_.size());
}

void ControlsPanel::loadBindings() {
    Log& log = engine().log();
    const std::string shippedPath = BindingsFile::shippedPath(engine().assetRoot());
    // Loaded without a player file, so this copy holds the defaults alone; the next line loads the
    // same file together with the player's.
    shipped_ = BindingsFile::load(shippedPath, "", log);
    current_ = BindingsFile::load(shippedPath, path(), log);
    actions_ = KeyRebinding::actions(current_);
    padActions_ = KeyRebinding::padActions(shipped_, current_);
}

void ControlsPanel::refresh() {
    const size_t count = static_cast<size_t>(rowCount());
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = rows[i].get();
        if (!row) continue;
        // With 12 rows and 9 actions, rows 0 to 8 show and 9 to 11 are hidden. Actions beyond the
        // last row have no place in the list. The test against count also guards the indexing
        // below.
        row->setActive(i < count);
        if (i >= count) continue;
        // While nothing is waiting, waiting_ is -1 and matches no row.
        const bool waiting = static_cast<int>(i) == waiting_;
        Text* label = rowLabelOf(*row);
        if (!label) continue;
        if (showingPad_) {
            label->text = padNameOf(padActions_[i]) + ":  " +
                          (waiting ? "press a button..."
                                   : KeyRebinding::padButtonsText(current_, padActions_[i]));
        } else {
            label->text =
                KeyRebinding::label(actions_[i]) + ":  " +
                (waiting ? "press a key..." : KeyRebinding::keysText(current_, actions_[i]));
        }
    }
}

void ControlsPanel::Capture(int row) {
    // A number outside the current list is ignored and leaves an earlier capture waiting. This
    // check is what lets take() and takePad() index without one of their own.
    if (row < 0 || row >= rowCount()) return;
    waiting_ = row;
    refresh();
    const size_t index = static_cast<size_t>(row);
    if (showingPad_) {
        say("Press the new controller button for " + padNameOf(padActions_[index]) +
            " (Escape keeps the old one)");
    } else {
        say("Press the new key for " + nameOf(actions_[index]) + " (Escape keeps the old one)");
    }
}

void ControlsPanel::onFrame() {
    if (waiting_ < 0) return;
    const Input& keys = input();
    if (showingPad_) {
        // Escape on the keyboard gives up a controller capture too, and wins over a button pressed
        // in the same frame. Other keys are ignored here.
        if (keys.getKeyDown(KeyCode::Escape)) {
            takePad("");
        } else if (!keys.padButtonsDown().empty()) {
            // When several buttons go down in one frame, the first in the list is taken.
            takePad(keys.padButtonsDown().front());
        }
        return;
    }
    // Scans in key code order, so of several keys pressed in one frame the lowest code is taken.
    // Escape is not special here; take() handles it.
    for (size_t i = 0; i < kKeyCodeCount; ++i) {
        const KeyCode key = static_cast<KeyCode>(i);
        if (keys.getKeyDown(key)) {
            take(key);
            return;
        }
    }
}

std::string ControlsPanel::fixedUseOf(KeyCode key) const {
    for (auto [name, use] : kFixedKeys) {
        // Compares names, so an entry of the table counts only if it is spelled exactly as
        // keyName() spells the key. An empty result means the key has no fixed use.
        if (keyName(key) == name) return use;
    }
    return {};
}

std::string ControlsPanel::otherUseOf(KeyCode key, const KeyRebinding::Action& action) const {
    for (const KeyRebinding::Action& other : actions_) {
        const std::vector<KeyCode>& keys = KeyRebinding::keysOf(current_, other);
        // The action's own keys are left out, so pressing a key it already has is not refused as a
        // clash.
        if (!(other == action) && std::find(keys.begin(), keys.end(), key) != keys.end()) {
            return "already " + nameOf(other);
        }
    }
    return {};
}

void ControlsPanel::take(KeyCode key) {
    // The action is copied out before waiting_ is cleared. Clearing it this early ends the capture
    // on every path below, a refusal included, so the player has to click the row again for
    // another try.
    const KeyRebinding::Action action = actions_[static_cast<size_t>(waiting_)];
    waiting_ = -1;
    if (keyName(key) == "escape") {
        refresh();
        say("Kept " + KeyRebinding::keysText(current_, action));
        return;
    }
    std::string refusal;
    // An empty string means no objection throughout this chain. Pressing "r" stops at the first
    // test with "r is reload; choose another key"; only a key that passes both tests reaches
    // rebind(), which can still refuse with a text of its own.
    if (std::string use = fixedUseOf(key); !use.empty()) {
        refusal = std::string(keyName(key)) + " is " + use + "; choose another key";
    } else if (std::string other = otherUseOf(key, action); !other.empty()) {
        refusal = std::string(keyName(key)) + " is " + other + "; give that another key first";
    } else {
        refusal = KeyRebinding::rebind(current_, action, key);
    }
    if (refusal.empty()) {
        // Applied before saving, so the new key works in this session even when the file cannot be
        // written; the message then says it is not kept for the next game.
        KeyRebinding::apply(current_, action, input());
        refusal = KeyRebinding::save(path(), shipped_, current_);
        if (refusal.empty())
            say(KeyRebinding::label(action) + " is now " + std::string(keyName(key)));
        else
            say("Not kept for the next game: " + refusal);
    } else {
        say(refusal);
    }
    refresh();
}

// An empty `padButton` gives up and keeps the old button.
void ControlsPanel::takePad(const std::string& padButton) {
    const InputTarget target = padActions_[static_cast<size_t>(waiting_)];
    waiting_ = -1;
    if (padButton.empty()) {
        refresh();
        say("Kept " + KeyRebinding::padButtonsText(current_, target));
        return;
    }
    auto taken = current_.controllerButtons.find(padButton);
    std::string refusal;
    // A button that already presses this same target is no clash and goes on to rebindPad().
    if (taken != current_.controllerButtons.end() && !(taken->second == target)) {
        refusal = padButton + " is already " + padNameOf(taken->second) +
                  "; give that another button first";
    } else {
        refusal = KeyRebinding::rebindPad(current_, target, padButton);
    }
    if (refusal.empty()) {
        applyPad();
        refusal = KeyRebinding::save(path(), shipped_, current_);
        if (refusal.empty())
            say(padNameOf(target) + " is now " + padButton);
        else
            say("Not kept for the next game: " + refusal);
    } else {
        say(refusal);
    }
    refresh();
}

void ControlsPanel::applyPad() {
    // Hands over the whole set of bindings, where keys are applied one action at a time.
    input().bindingsChanged(current_);
}

void ControlsPanel::ResetDefaults() {
    waiting_ = -1;
    // The player's file is reset first. If that fails, the bindings in use stay as they were, so
    // the session and the file do not drift apart.
    if (std::string error = KeyRebinding::reset(path()); !error.empty()) {
        say(error);
        return;
    }
    current_ = shipped_;
    // current_ already holds the defaults here, so each pass gives the input the shipped keys of
    // one action; the controller buttons follow through applyPad().
    for (const KeyRebinding::Action& action : actions_)
        KeyRebinding::apply(current_, action, input());
    applyPad();
    refresh();
    say(showingPad_ ? "Every key and controller button is back to the default"
                    : "Every key is back to the default");
}

void ControlsPanel::say(const std::string& text) {
    // The status line is optional: without one, messages are dropped.
    if (Text* line = status.get()) line->text = text;
}

// The waiting row, the shown device and the loaded bindings are not registered; onEnable() sets
// them up afresh.
void ControlsPanel::describe(TypeBuilder<ControlsPanel>& t) {
    t.field("rows", &ControlsPanel::rows)
        .field("status", &ControlsPanel::status)
        .field("bindingsPath", &ControlsPanel::bindingsPath)
        .field("heading", &ControlsPanel::heading)
        .field("deviceLabel", &ControlsPanel::deviceLabel)
        .op("Capture", &ControlsPanel::Capture)
        .op("ShowController", &ControlsPanel::ShowController)
        .op("ToggleDevice", &ControlsPanel::ToggleDevice)
        .op("ResetDefaults", &ControlsPanel::ResetDefaults);
}

}  // namespace ragbox

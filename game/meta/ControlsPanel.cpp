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

std::string nameOf(const KeyRebinding::Action& action) {
    const std::string label = KeyRebinding::label(action);
    for (auto [file, shown] : kActionNames) {
        if (label == file) return shown;
    }
    return label;
}

Text* rowLabelOf(GameObject& row) {
    for (Transform* child : row.transform().children()) {
        if (Text* text = child->gameObject().getComponent<Text>()) return text;
    }
    return row.getComponent<Text>();
}

}  // namespace

std::string ControlsPanel::path() const {
    return bindingsPath.empty() ? BindingsFile::playerPath() : bindingsPath;
}

void ControlsPanel::onEnable() {
    loadBindings();
    waiting_ = -1;
    refresh();
    say("Click an action, then press its new key");
}

void ControlsPanel::loadBindings() {
    Log& log = engine().log();
    const std::string shippedPath = BindingsFile::shippedPath(engine().assetRoot());
    shipped_ = BindingsFile::load(shippedPath, "", log);
    current_ = BindingsFile::load(shippedPath, path(), log);
    actions_ = KeyRebinding::actions(current_);
}

void ControlsPanel::refresh() {
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = rows[i].get();
        if (!row) continue;
        row->setActive(i < actions_.size());
        if (i >= actions_.size()) continue;
        const bool waiting = static_cast<int>(i) == waiting_;
        if (Text* label = rowLabelOf(*row)) {
            label->text =
                KeyRebinding::label(actions_[i]) + ":  " +
                (waiting ? "press a key..." : KeyRebinding::keysText(current_, actions_[i]));
        }
    }
}

void ControlsPanel::Capture(int row) {
    if (row < 0 || row >= static_cast<int>(actions_.size())) return;
    waiting_ = row;
    refresh();
    say("Press the new key for " + nameOf(actions_[static_cast<size_t>(row)]) +
        " (Escape keeps the old one)");
}

void ControlsPanel::onFrame() {
    if (waiting_ < 0) return;
    const Input& keys = input();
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
        if (keyName(key) == name) return use;
    }
    return {};
}

std::string ControlsPanel::otherUseOf(KeyCode key, const KeyRebinding::Action& action) const {
    for (const KeyRebinding::Action& other : actions_) {
        const std::vector<KeyCode>& keys = KeyRebinding::keysOf(current_, other);
        if (!(other == action) && std::find(keys.begin(), keys.end(), key) != keys.end()) {
            return "already " + nameOf(other);
        }
    }
    return {};
}

void ControlsPanel::take(KeyCode key) {
    const KeyRebinding::Action action = actions_[static_cast<size_t>(waiting_)];
    waiting_ = -1;
    if (keyName(key) == "escape") {
        refresh();
        say("Kept " + KeyRebinding::keysText(current_, action));
        return;
    }
    std::string refusal;
    if (std::string use = fixedUseOf(key); !use.empty()) {
        refusal = std::string(keyName(key)) + " is " + use + "; choose another key";
    } else if (std::string other = otherUseOf(key, action); !other.empty()) {
        refusal = std::string(keyName(key)) + " is " + other + "; give that another key first";
    } else {
        refusal = KeyRebinding::rebind(current_, action, key);
    }
    if (refusal.empty()) {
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

void ControlsPanel::ResetDefaults() {
    waiting_ = -1;
    if (std::string error = KeyRebinding::reset(path()); !error.empty()) {
        say(error);
        return;
    }
    current_ = shipped_;
    for (const KeyRebinding::Action& action : actions_)
        KeyRebinding::apply(current_, action, input());
    refresh();
    say("Every key is back to the default");
}

void ControlsPanel::say(const std::string& text) {
    if (Text* line = status.get()) line->text = text;
}

void ControlsPanel::describe(TypeBuilder<ControlsPanel>& t) {
    t.field("rows", &ControlsPanel::rows)
        .field("status", &ControlsPanel::status)
        .field("bindingsPath", &ControlsPanel::bindingsPath)
        .op("Capture", &ControlsPanel::Capture)
        .op("ResetDefaults", &ControlsPanel::ResetDefaults);
}

}  // namespace ragbox

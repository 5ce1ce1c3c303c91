/*
 * Edits, lists and stores the keys and controller buttons behind a game's actions, keeping no
 * state of its own. Lookups and changes work on the Bindings the caller passes in: rebind and
 * rebindPad refuse an input that another action already uses and otherwise replace the old one
 * there. That alone changes neither Input nor the disk: apply hands one key action to Input, and
 * save writes the difference between the shipped and the current bindings. Controller buttons are
 * held the other way round, as a map from button to target, so they are searched by value.
 */
#include "platform/input/KeyRebinding.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "platform/input/Input.h"

namespace ragbox {
namespace {

Json keyList(const std::vector<KeyCode>& keys) {
    Json out = Json::array();
    for (KeyCode key : keys) out.push_back(std::string(keyName(key)));
    return out;
}

// keysOf returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<KeyCode> kNoKeys;

Json targetJson(const InputTarget& target) {
    if (target.kind == InputTarget::Kind::Button) return Json{{"button", target.button}};
    return Json{{"key", std::string(keyName(target.key))}};
}

// The controller buttons whose target differs from the shipped one; null for a shipped
// button left unbound.
Json padChanges(const Bindings& shipped, const Bindings& current) {
    Json out = Json::object();
    for (const auto& [pad, target] : current.controllerButtons) {
        auto before = shipped.controllerButtons.find(pad);
        if (before == shipped.controllerButtons.end() || !(before->second == target))
            out[pad] = targetJson(target);
    }
    // The first loop cannot see a button that current no longer has, so this one writes it as
    // null. Moving a shipped Fire1 from "a" to "b" gives {"a": null, "b": {"button": "Fire1"}}.
    for (const auto& [pad, target] : shipped.controllerButtons) {
        if (!current.controllerButtons.contains(pad)) out[pad] = nullptr;
    }
    return out;
}

}  // namespace

std::vector<KeyRebinding::Action> KeyRebinding::actions(const Bindings& bindings) {
    std::vector<Action> out;
    for (const auto& [name, keys] : bindings.buttons) out.push_back({name, Action::Side::Button});
    for (const auto& [name, axis] : bindings.axes) {
        if (axis.pointerComponent >= 0) continue;  // the pointer's motion has no keys
        out.push_back({name, Action::Side::Negative});
        out.push_back({name, Action::Side::Positive});
    }
    return out;
}

std::string KeyRebinding::label(const Action& action) {
    switch (action.side) {
        case Action::Side::Negative:
            return action.name + " -";
        case Action::Side::Positive:
            return action.name + " +";
        default:
            return action.name;
    }
}

// Points into the bindings themselves, so rebind can write through it. Null for a name not found
// and for an axis driven by the pointer, which has no keys.
std::vector<KeyCode>* KeyRebinding::keysIn(Bindings& bindings, const Action& action) {
    if (action.side == Action::Side::Button) {
        auto found = bindings.buttons.find(action.name);
        return found == bindings.buttons.end() ? nullptr : &found->second;
    }
    auto found = bindings.axes.find(action.name);
    if (found == bindings.axes.end() || found->second.pointerComponent >= 0) return nullptr;
    return action.side == Action::Side::Negative ? &found->second.negative
                                                 : &found->second.positive;
}

const std::vector<KeyCode>& KeyRebinding::keysOf(const Bindings& bindings, const Action& action) {
    const std::vector<KeyCode>* keys = keysIn(const_cast<Bindings&>(bindings), action);
    return keys ? *keys : kNoKeys;
}

std::string KeyRebinding::keysText(const Bindings& bindings, const Action& action) {
    std::string out;
    for (KeyCode key : keysOf(bindings, action)) {
        out += (out.empty() ? "" : ", ") + std::string(keyName(key));
    }
    return out.empty() ? "none" : out;
}

std::string KeyRebinding::rebind(Bindings& bindings, const Action& action, KeyCode key) {
    std::vector<KeyCode>* keys = keysIn(bindings, action);
    if (!keys) return "there is no action '" + label(action) + "' to bind";
    // All checks come before the write, so a refusal leaves the bindings as they were. The two
    // sides of an axis are separate actions: a key on "Horizontal -" is refused for "Horizontal
    // +".
    for (const Action& other : actions(bindings)) {
        // Keys the action already holds are no conflict: with "space, left ctrl", binding space
        // succeeds and leaves it as the only key.
        if (other == action) continue;
        const std::vector<KeyCode>& used = keysOf(bindings, other);
        if (std::find(used.begin(), used.end(), key) != used.end()) {
            return std::string(keyName(key)) + " is already " + label(other) +
                   "; give that another key first";
        }
    }
    *keys = {key};
    return {};
}

std::vector<InputTarget> KeyRebinding::padActions(const Bindings& shipped,
                                                  const Bindings& bindings) {
    std::vector<InputTarget> out;
    // Reading both sets keeps a target in the list when the current bindings have no button left
    // for it.
    for (const Bindings* from : {&shipped, &bindings}) {
        for (const auto& [pad, target] : from->controllerButtons) {
            if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
        }
    }
    std::sort(out.begin(), out.end(), [](const InputTarget& a, const InputTarget& b) {
        return a.describe() < b.describe();
    });
    return out;
}

std::string KeyRebinding::padLabel(const InputTarget& target) {
    return target.kind == InputTarget::Kind::Button ? target.button
                                                    : std::string(keyName(target.key));
}

std::vector<std::string> KeyRebinding::padButtonsOf(const Bindings& bindings,
                                                    const InputTarget& target) {
    std::vector<std::string> out;
    for (const auto& [pad, pressed] : bindings.controllerButtons) {
        if (pressed == target) out.push_back(pad);
    }
    return out;
}

std::string KeyRebinding::padButtonsText(const Bindings& bindings, const InputTarget& target) {
    std::string out;
    for (const std::string& pad : padButtonsOf(bindings, target)) {
        out += (out.empty() ? "" : ", ") + pad;
    }
    return out.empty() ? "none" : out;
}

std::string KeyRebinding::rebindPad(Bindings& bindings, const InputTarget& target,
                                    const std::string& padButton) {
    if (padButton.empty()) return "there is no controller button to bind";
    auto taken = bindings.controllerButtons.find(padButton);
    // A button that already presses this target passes; it is erased with the others below and
    // then set again.
    if (taken != bindings.controllerButtons.end() && !(taken->second == target)) {
        return padButton + " is already " + padLabel(taken->second) +
               "; give that another button first";
    }
    // padButtonsOf returns copies of the names, so erasing from the map does not disturb the loop.
    for (const std::string& old : padButtonsOf(bindings, target))
        bindings.controllerButtons.erase(old);
    bindings.controllerButtons[padButton] = target;
    return {};
}

Json KeyRebinding::changes(const Bindings& shipped, const Bindings& current) {
    Json buttons = Json::object();
    for (const auto& [name, keys] : current.buttons) {
        auto before = shipped.buttons.find(name);
        if (before == shipped.buttons.end() || before->second != keys)
            buttons[name] = keyList(keys);
    }
    Json axes = Json::object();
    for (const auto& [name, axis] : current.axes) {
        auto before = shipped.axes.find(name);
        // The axis is compared whole and written whole: changing "Horizontal -" alone still stores
        // both sides. Pointer axes are left out, as no key can be bound to them.
        if (axis.pointerComponent >= 0 ||
            (before != shipped.axes.end() && before->second == axis)) {
            continue;
        }
        axes[name] =
            Json{{"negative", keyList(axis.negative)}, {"positive", keyList(axis.positive)}};
    }
    Json out = Json::object();
    if (!buttons.empty()) out["buttons"] = buttons;
    if (!axes.empty()) out["axes"] = axes;
    Json pad = padChanges(shipped, current);
    if (!pad.empty()) out["controller"] = Json{{"buttons", pad}};
    return out;
}

std::string KeyRebinding::save(const std::string& path, const Bindings& shipped,
                               const Bindings& current) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to make. An error from making one is not returned; the result
    // is that of the write alone.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return AtomicFile::write(path, changes(shipped, current).dump(2) + "\n");
}

std::string KeyRebinding::reset(const std::string& path) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so resetting twice succeeds.
    std::filesystem::remove(path, ec);
    return ec ? "cannot remove " + path + ": " + ec.message() : std::string();
}

void KeyRebinding::apply(const Bindings& bindings, const Action& action, Input& input) {
    if (action.side == Action::Side::Button) {
        input.defineButton(action.name, keysOf(bindings, action));
        return;
    }
    auto found = bindings.axes.find(action.name);
    // The axis is defined as a whole, so an action for either side redefines both; an unknown name
    // defines nothing.
    if (found != bindings.axes.end()) input.defineAxis(action.name, found->second.makeAxis());
}

}  // namespace ragbox

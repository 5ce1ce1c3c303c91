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

const std::vector<KeyCode> kNoKeys;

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
    for (const Action& other : actions(bindings)) {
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
    return out;
}

std::string KeyRebinding::save(const std::string& path, const Bindings& shipped,
                               const Bindings& current) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return AtomicFile::write(path, changes(shipped, current).dump(2) + "\n");
}

std::string KeyRebinding::reset(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return ec ? "cannot remove " + path + ": " + ec.message() : std::string();
}

void KeyRebinding::apply(const Bindings& bindings, const Action& action, Input& input) {
    if (action.side == Action::Side::Button) {
        input.defineButton(action.name, keysOf(bindings, action));
        return;
    }
    auto found = bindings.axes.find(action.name);
    if (found != bindings.axes.end()) input.defineAxis(action.name, found->second.makeAxis());
}

}  // namespace ragbox

/*
 * Lays JSON bindings documents over an existing Bindings value, section by section. Both public
 * readers parse first, edit a copy and move it back only after every section has been read, so a
 * LoadError thrown at any depth changes nothing for the caller. load() uses this to stack the
 * built-in defaults, the shipped file and the player's file, with tryFile() turning a LoadError
 * into a log line. The scopes entered on the way down give a failure its place in the document.
 */
#include "platform/input/BindingsFile.h"

#include <SDL_gamecontroller.h>

#include <filesystem>

#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReaders.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

using namespace jsonread;

void BindingsFile::readFile(const std::string& path, Bindings& bindings) {
    Json document = SceneLoader::parseFile(path);
    LoadContext ctx(path);
    Bindings updated = bindings;
    read(document, updated, ctx);
    bindings = std::move(updated);
}

void BindingsFile::readText(const std::string& text, const std::string& file, Bindings& bindings) {
    Json document = SceneLoader::parseText(text, file);
    LoadContext ctx(file);
    Bindings updated = bindings;
    read(document, updated, ctx);
    bindings = std::move(updated);
}

Bindings BindingsFile::load(const std::string& shippedPath, const std::string& playerPath,
                            Log& log) {
    Bindings bindings = Bindings::defaults();
    // A shipped file that fails leaves the built-in bindings standing, and the player's file is
    // still tried over them.
    if (!tryFile(shippedPath, bindings, log)) log.error("input: using the built-in bindings");
    // With an error_code, exists() answers false instead of throwing when the path cannot be
    // examined, so such a path counts as having no player's file.
    std::error_code ignored;
    if (!playerPath.empty() && std::filesystem::exists(playerPath, ignored) &&
        !tryFile(playerPath, bindings, log)) {
        log.error("input: " + playerPath + " is left out; fix it or delete it to use the defaults");
    }
    return bindings;
}

// Turns only LoadError into false; any other exception passes on to the caller. On false,
// `bindings` still holds the earlier layers.
bool BindingsFile::tryFile(const std::string& path, Bindings& bindings, Log& log) {
    try {
        readFile(path, bindings);
        return true;
    } catch (const LoadError& e) {
        log.error(e.what());
        return false;
    }
}

std::string BindingsFile::shippedPath(const std::string& assetRoot) {
    return assetRoot + "/input/bindings.json";
}

std::string BindingsFile::playerPath() {
    // Swaps the file name of the settings path. Were that path a bare file name, its parent would
    // be empty and the result relative to the working directory.
    return (std::filesystem::path(SettingsStore::defaultPath()).parent_path() / "bindings.json")
        .string();
}

void BindingsFile::read(const Json& document, Bindings& out, LoadContext& ctx) {
    // Nothing below reads "description", so its content has no effect on the bindings.
    checkObject(document, {"description", "buttons", "axes", "controller", "touchControls"}, ctx);
    if (document.contains("buttons")) readButtons(document["buttons"], out, ctx);
    if (document.contains("axes")) readAxes(document["axes"], out, ctx);
    // Has to follow buttons and axes: readSticks() and readTarget() look names up in `out`, so a
    // document that adds an axis can bind a stick to it in the same read.
    if (document.contains("controller")) readController(document["controller"], out, ctx);
    if (document.contains("touchControls")) {
        auto scope = ctx.enter("touchControls");
        FieldCodec<TouchControlsMode>::load(document["touchControls"], out.touchControls, ctx);
    }
}

void BindingsFile::readButtons(const Json& j, Bindings& out, LoadContext& ctx) {
    auto scope = ctx.enter("buttons");
    if (!j.is_object()) ctx.fail("expected an object of buttons by name, each a list of keys");
    for (auto& [name, keys] : j.items()) {
        auto buttonScope = ctx.enter(name);
        // Replaces the button's whole key list. {"Fire1": ["mouse 0"]} drops the left control key
        // the defaults gave it, and an empty list leaves the button without keys.
        out.buttons[name] = readKeys(keys, ctx);
    }
}

void BindingsFile::readAxes(const Json& j, Bindings& out, LoadContext& ctx) {
    auto scope = ctx.enter("axes");
    if (!j.is_object()) ctx.fail("expected an object of axes by name");
    for (auto& [name, axis] : j.items()) {
        auto axisScope = ctx.enter(name);
        // Replaces the axis as a whole: what the entry omits comes from a fresh AxisBinding, not
        // from the axis it replaces. An entry with only "positive" therefore has no negative keys.
        out.axes[name] = readAxis(axis, ctx);
    }
}

// An axis is {"negative": [keys], "positive": [keys]} or {"pointer": "x", "sensitivity": 0.1}.
AxisBinding BindingsFile::readAxis(const Json& j, LoadContext& ctx) {
    checkObject(j, {"negative", "positive", "pointer", "sensitivity"}, ctx);
    AxisBinding axis;
    if (!j.contains("pointer")) {
        {
            // The inner braces end this scope before "positive" is entered, so a fault there is
            // not placed beneath "negative".
            auto scope = ctx.enter("negative");
            axis.negative = readKeys(j.value("negative", Json::array()), ctx);
        }
        auto scope = ctx.enter("positive");
        axis.positive = readKeys(j.value("positive", Json::array()), ctx);
        return axis;
    }
    std::string component = text(j, "pointer", ctx);
    auto scope = ctx.enter("pointer");
    if (component != "x" && component != "y")
        ctx.fail("\"pointer\" is \"x\" or \"y\", not \"" + component + "\"");
    if (j.contains("negative") || j.contains("positive")) ctx.fail("a pointer axis has no keys");
    // Only "x" and "y" get this far. Setting a component of 0 or more is also what makes
    // AxisBinding::makeAxis() build a pointer axis instead of a key axis.
    axis.pointerComponent = component == "x" ? 0 : 1;
    axis.sensitivity = number(j, "sensitivity", axis.sensitivity, ctx);
    return axis;
}

// Keeps the order and any repeats of the list, and accepts an empty one. The first bad entry ends
// the read of the whole document.
std::vector<KeyCode> BindingsFile::readKeys(const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list of key names such as [\"space\", \"mouse 0\"]");
    std::vector<KeyCode> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.enter(i);
        // An entry that is not a string is looked up by its JSON text, so the message can quote
        // it: null is reported as "null".
        std::string name = j[i].is_string() ? j[i].get<std::string>() : j[i].dump();
        auto key = keyFromName(name);
        if (!key) ctx.fail("unknown key name \"" + name + "\" (docs/input-script.md lists them)");
        // Dereferencing relies on fail() throwing for an unknown name.
        keys.push_back(*key);
    }
    return keys;
}

void BindingsFile::readController(const Json& j, Bindings& out, LoadContext& ctx) {
    auto scope = ctx.enter("controller");
    checkObject(j, {"deadZone", "triggerThreshold", "axes", "buttons"}, ctx);
    // A missing field keeps the value of the layer below; the range checks then run on the result
    // either way.
    out.deadZone = number(j, "deadZone", out.deadZone, ctx);
    out.triggerThreshold = number(j, "triggerThreshold", out.triggerThreshold, ctx);
    if (out.deadZone < 0 || out.deadZone >= 1) ctx.fail("\"deadZone\" lies in [0, 1)");
    // A press counts beyond this share of travel, so 1 could not be passed and 0 would let the
    // slightest pull count. The dead zone may be 0, which turns it off.
    if (out.triggerThreshold <= 0 || out.triggerThreshold >= 1)
        ctx.fail("\"triggerThreshold\" lies in (0, 1)");
    if (j.contains("axes")) readSticks(j["axes"], out, ctx);
    if (j.contains("buttons")) readControllerButtons(j["buttons"], out, ctx);
}

void BindingsFile::readSticks(const Json& j, Bindings& out, LoadContext& ctx) {
    auto scope = ctx.enter("axes");
    if (!j.is_object()) ctx.fail("expected an object of stick axes (\"leftx\", ...) by name");
    for (auto& [name, stick] : j.items()) {
        auto stickScope = ctx.enter(name);
        // SDL's axis names include both triggers. They are refused here because
        // readControllerButtons() takes them as buttons.
        SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID || axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
            axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            ctx.fail("unknown stick axis '" + name + "'; use leftx, lefty, rightx or righty");
        }
        checkObject(stick, {"axis", "scale"}, ctx);
        // A missing "scale" means 1, not the scale being replaced: {"lefty": {"axis": "Vertical"}}
        // over the default -1 reverses the stick.
        StickBinding binding{text(stick, "axis", ctx), number(stick, "scale", 1, ctx)};
        // Checks against the merged axes, so one from the defaults or an earlier file counts as
        // well.
        if (!out.axes.contains(binding.axis)) ctx.fail("no axis '" + binding.axis + "' is defined");
        out.controllerAxes[name] = binding;
    }
}

void BindingsFile::readControllerButtons(const Json& j, Bindings& out, LoadContext& ctx) {
    auto scope = ctx.enter("buttons");
    if (!j.is_object()) ctx.fail("expected an object of controller buttons (\"a\", ...) by name");
    for (auto& [name, target] : j.items()) {
        auto buttonScope = ctx.enter(name);
        // SDL counts the triggers as axes, so its button lookup would not find these two names.
        bool trigger = name == "lefttrigger" || name == "righttrigger";
        if (!trigger &&
            SDL_GameControllerGetButtonFromString(name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID) {
            ctx.fail("unknown controller button '" + name + "'");
        }
        // null leaves a button the shipped file binds unbound (what rebinding its action
        // elsewhere writes).
        if (target.is_null()) {
            // Erasing a name without a binding does nothing, so null is accepted for any known
            // button.
            out.controllerButtons.erase(name);
            continue;
        }
        out.controllerButtons[name] = readTarget(target, out, ctx);
    }
}

// {"key": "space"} or {"button": "Fire1"}.
InputTarget BindingsFile::readTarget(const Json& j, const Bindings& bindings, LoadContext& ctx) {
    checkObject(j, {"key", "button"}, ctx);
    // Equal answers mean both fields or neither, so one comparison refuses both cases.
    if (j.contains("key") == j.contains("button")) ctx.fail("give either \"key\" or \"button\"");
    if (j.contains("key")) {
        std::string name = text(j, "key", ctx);
        auto key = keyFromName(name);
        auto scope = ctx.enter("key");
        if (!key) ctx.fail("unknown key name \"" + name + "\"");
        return InputTarget::ofKey(*key);
    }
    std::string name = text(j, "button", ctx);
    auto scope = ctx.enter("button");
    if (!bindings.buttons.contains(name)) ctx.fail("no button '" + name + "' is defined");
    return InputTarget::ofButton(name);
}

}  // namespace ragbox

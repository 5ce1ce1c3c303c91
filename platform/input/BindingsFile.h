#pragma once
// Reads bindings files (docs/input-bindings.md). A file lists only what it changes; the rest
// keeps the bindings it is read over. Faults throw LoadError naming the file and the JSON
// pointer of the bad value, and leave the bindings as they were.
#include <string>

#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"
#include "platform/input/Bindings.h"

namespace ragbox {

class Log;

class BindingsFile {
public:
    /// Reads the file at `path` over `bindings`.
    static void readFile(const std::string& path, Bindings& bindings);
    /// Reads bindings text over `bindings`; `file` names it in messages.
    static void readText(const std::string& text, const std::string& file, Bindings& bindings);

    /// The built-in defaults, the shipped file over them, then the player's copy over that.
    /// A player's copy that does not exist is no fault; a bad file is logged as an error
    /// naming the file and the place, and left out entirely.
    static Bindings load(const std::string& shippedPath, const std::string& playerPath, Log& log);
    /// The shipped defaults: ASSETS/input/bindings.json.
    static std::string shippedPath(const std::string& assetRoot);
    /// The player's copy, beside the settings database in the user's data folder.
    static std::string playerPath();

private:
    static void read(const Json& document, Bindings& out, LoadContext& ctx);
    static void readButtons(const Json& j, Bindings& out, LoadContext& ctx);
    static void readAxes(const Json& j, Bindings& out, LoadContext& ctx);
    static AxisBinding readAxis(const Json& j, LoadContext& ctx);
    static std::vector<KeyCode> readKeys(const Json& j, LoadContext& ctx);
    static void readController(const Json& j, Bindings& out, LoadContext& ctx);
    static void readSticks(const Json& j, Bindings& out, LoadContext& ctx);
    static void readControllerButtons(const Json& j, Bindings& out, LoadContext& ctx);
    static InputTarget readTarget(const Json& j, const Bindings& bindings, LoadContext& ctx);
    static bool tryFile(const std::string& path, Bindings& bindings, Log& log);
};

}  // namespace ragbox

#pragma once
// Installs the engine modules (physics, rendering, audio, ...) that the command line asks
// for. Each layer adds its module here as it arrives.
namespace ragbox {

class Engine;
class TouchControls;
struct AppOptions;

/// Returns false (after logging why) when a module cannot start with these options.
bool installEngineModules(Engine& engine, const AppOptions& options);

/// Leaves fingers and clicks that begin on a control of `engine`'s UI to the UI rather than
/// to `controls` (installEngineModules does this for the installed controls).
void leaveUiPressesToUi(Engine& engine, TouchControls& controls);

}  // namespace ragbox

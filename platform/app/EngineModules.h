#pragma once
// Installs the engine modules (physics, rendering, audio, ...) that the command line asks
// for. Each layer adds its module here as it arrives.
namespace ragbox {

class Engine;
struct AppOptions;

/// Returns false (after logging why) when a module cannot start with these options.
bool installEngineModules(Engine& engine, const AppOptions& options);

}  // namespace ragbox

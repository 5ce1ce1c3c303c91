#pragma once
// Installs the engine modules (physics, rendering, audio, ...) that the command line asks
// for: one place that knows every layer's module, so the game, the tests and the benchmarks
// start the same engine.
namespace ragbox {

class Engine;
struct AppOptions;

/// Returns false (after logging why) when a module cannot start with these options.
bool installEngineModules(Engine& engine, const AppOptions& options);

}  // namespace ragbox

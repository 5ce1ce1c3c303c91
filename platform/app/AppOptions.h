#pragma once
// The command line of `ragbox` (README, docs/architecture.md).
#include <cstdint>
#include <optional>
#include <string>

namespace ragbox {

struct AppOptions {
    std::string scene;  // name or path; empty = the first scene
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<float> dt;  // fixed frame time; headless default 1/60
    uint64_t seed = 0;
    std::string input;     // scripted input file
    std::string settings;  // settings database path; empty = the user's data folder
    std::string screenshot;
    std::string dumpState;
    std::string log;
    /// --timings: print the median engine frame and physics step at the end of a headless run.
    bool timings = false;
    /// --demo: the attract demo, which is the demo scene played with the demo script.
    bool demo = false;

    /// The scene and the input script (under the asset root) that --demo plays.
    static constexpr const char* kDemoScene = "sandbox";
    static constexpr const char* kDemoScript = "demo/demo.input";

    /// Parses argv. Returns an exit code when the program should stop now (--help: 0, bad
    /// arguments: 2, with the message printed), or nothing to go on.
    static std::optional<int> parse(int argc, char** argv, AppOptions& out);
};

}  // namespace ragbox

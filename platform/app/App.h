#pragma once
// The `ragbox` program: sets up an engine from the command line, loads the start scene and
// runs frames until a limit or a quit, then writes what was asked for.
#include <memory>

#include "platform/app/AppOptions.h"

namespace ragbox {

class Engine;
class ScriptedInputSource;
class WindowModule;

class App {
public:
    /// Exit codes: 0 success, 1 an internal failure, 2 bad input (arguments, scene, input
    /// script, settings database).
    static constexpr int kExitOk = 0, kExitFailure = 1, kExitBadInput = 2;
    /// The scene opened when none is given.
    static constexpr const char* kFirstScene = "agreement";
    /// Shown on screen when the demo's script ends.
    static constexpr const char* kDemoOverNotice = "The demo is over: the game is yours";

    static int main(int argc, char** argv);

    explicit App(AppOptions options);
    ~App();
    /// Runs the program; returns the exit code.
    int run();

private:
    int setUp();
    void applyStoredQuality();
    void runFrames();
    /// Frames with the fixed frame time; a headless screenshot run draws only the last one.
    void runHeadlessFrames();
    /// Also true once a headless demo without frame limits has played its whole script.
    bool limitReached(int frames, double seconds);
    /// Whether the demo script has delivered its last event; says so in the log once. In a
    /// window the player simply goes on: the real devices drive the game all along.
    bool demoPlayedOut();
    /// Whether the frame about to run is the last one the limits allow.
    bool nextFrameIsLast(int frames, double seconds, float dt) const;
    /// Writes --screenshot from the last frame drawn (drawing one now if none was); returns
    /// the exit code.
    int writeScreenshot();
    int finish();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    const ScriptedInputSource* demoScript_ = nullptr;  // owned by the engine's Input
    bool demoEndLogged_ = false;
};

}  // namespace ragbox

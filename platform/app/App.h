#pragma once
// The `ragbox` program: sets up an engine from the command line, loads the start scene and
// runs frames until a limit or a quit, then writes what was asked for.
#include <memory>

#include "platform/app/AppOptions.h"

namespace ragbox {

class Engine;
class WindowModule;

class App {
public:
    /// Exit codes: 0 success, 1 an internal failure, 2 bad input (arguments, scene, input
    /// script, settings database).
    static constexpr int kExitOk = 0, kExitFailure = 1, kExitBadInput = 2;
    /// The scene opened when none is given.
    static constexpr const char* kFirstScene = "agreement";

    static int main(int argc, char** argv);

    explicit App(AppOptions options);
    ~App();
    /// Runs the program; returns the exit code.
    int run();

private:
    int setUp();
    void runFrames();
    /// Frames with the fixed frame time; a headless screenshot run draws only the last one.
    void runHeadlessFrames();
    bool limitReached(int frames, double seconds) const;
    /// Whether the frame about to run is the last one the limits allow.
    bool nextFrameIsLast(int frames, double seconds, float dt) const;
    /// Writes --screenshot from the last frame drawn (drawing one now if none was); returns
    /// the exit code.
    int writeScreenshot();
    int finish();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ragbox

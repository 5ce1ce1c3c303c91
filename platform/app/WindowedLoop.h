#pragma once
// The main loop of a windowed run: each frame it pumps SDL's events (to ImGui, to the input
// devices, and its own keys: F11 fullscreen, F12 screenshot), measures the real time since
// the previous frame (clamped, so a stall does not turn into one huge step) and runs the
// engine's frame.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace ragbox {

class Engine;
class WindowModule;

class WindowedLoop {
public:
    /// Longest frame time handed to the engine, in seconds.
    static constexpr float kMaxFrameSeconds = 0.1f;

    /// With `fixedDeltaTime` every frame gets that time instead of the measured one.
    WindowedLoop(Engine& engine, WindowModule& window, std::optional<float> fixedDeltaTime);

    /// Runs frames until the window closes, the game quits or `limitReached(frames,
    /// seconds)` says so.
    void run(const std::function<bool(int, double)>& limitReached);

private:
#ifdef __EMSCRIPTEN__
    // The browser drives the frames from its animation frames (WindowedLoopWeb.cpp); run()
    // hands over to it and never returns.
    void runInBrowser(const std::function<bool(int, double)>& limitReached);
    static void browserFrame(void* loop);
    void endInBrowser();

    std::function<bool(int, double)> limitReached_;
    int frames_ = 0;
    double seconds_ = 0;
#endif
    void pumpEvents();
    void handleOwnKeys(const SDL_Event& event);
    float nextFrameTime();

    Engine& engine_;
    WindowModule& window_;
    std::optional<float> fixedDeltaTime_;
    uint64_t lastCounter_ = 0;
};

}  // namespace ragbox

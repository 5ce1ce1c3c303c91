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
    void pumpEvents();
    void handleOwnKeys(const SDL_Event& event);
    float nextFrameTime();

    Engine& engine_;
    WindowModule& window_;
    std::optional<float> fixedDeltaTime_;
    uint64_t lastCounter_ = 0;
};

}  // namespace ragbox

/*
 * Drives the frames of a windowed run: events, cursor state, frame time, then the engine's frame,
 * until the limit is reached or a quit is requested. lastCounter_ carries the time from one frame
 * to the next, so run() sets it before the loop and nextFrameTime() is called once per frame. In a
 * browser build run() hands over to runInBrowser() instead.
 */
#include "platform/app/WindowedLoop.h"

#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <string>

#include "platform/app/WindowModule.h"
#include "platform/app/WindowScreenshots.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputDevices.h"

namespace ragbox {

WindowedLoop::WindowedLoop(Engine& engine, WindowModule& window,
                           std::optional<float> fixedDeltaTime)
    : engine_(engine), window_(window), fixedDeltaTime_(fixedDeltaTime) {}

void WindowedLoop::run(const std::function<bool(int, double)>& limitReached) {
#ifdef __EMSCRIPTEN__
    runInBrowser(limitReached);
    return;
#endif
    int frames = 0;
    double seconds = 0;
    lastCounter_ = SDL_GetPerformanceCounter();
    uint64_t start = lastCounter_;
    while (!limitReached(frames, seconds)) {
        pumpEvents();
        // Checked between events and frame, so closing the window runs no further frame.
        if (engine_.quitRequested()) break;
        if (InputDevices* devices = engine_.module<InputDevices>())
            devices->applyCursorState(window_.window().sdlWindow());
        float dt = nextFrameTime();
        engine_.frame(dt);
        ++frames;
        // Sums the time given to the engine, not the time passed: with a fixed step of 0.02, 50
        // frames count as 1 second however long they took. The rate logged below uses the real
        // time.
        seconds += dt;
    }
    double wall =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    if (frames > 0 && wall > 0) {
        engine_.log().info(std::to_string(frames) + " frames in " + std::to_string(wall) +
                           " s: " + std::to_string(frames / wall) + " frames per second");
    }
}

void WindowedLoop::pumpEvents() {
    InputDevices* devices = engine_.module<InputDevices>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees each event first but does not hold it back from the input devices or the
        // loop's own keys.
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (devices) devices->handleEvent(event);
        handleOwnKeys(event);
        if (event.type == SDL_QUIT) engine_.requestQuit();
    }
}

void WindowedLoop::handleOwnKeys(const SDL_Event& event) {
    // Ignoring key repeats keeps a held F11 from flipping back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (event.key.keysym.sym == SDLK_F11) {
        Screen& screen = engine_.screen();
        // Only records the wish; WindowModule::followWindow() changes the window in the render
        // step.
        screen.setFullScreen(!screen.fullScreen());
    }
    if (event.key.keysym.sym == SDLK_F12) {
        std::string path = WindowScreenshots::nextPath();
        if (path.empty())
            engine_.log().error("no folder to save screenshots in (HOME is not set)");
        else
            window_.requestScreenshot(path);
    }
}

float WindowedLoop::nextFrameTime() {
    uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (fixedDeltaTime_) return *fixedDeltaTime_;
    // A stall of 0.5 s becomes 0.1 s, and the lower bound keeps the step above zero when two
    // readings fall together.
    return std::clamp(float(elapsed), 1e-4f, kMaxFrameSeconds);
}

}  // namespace ragbox

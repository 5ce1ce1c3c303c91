#pragma once
// The window's part of the frame: it owns the window (or the offscreen context), the Dear
// ImGui context with its SDL2 and OpenGL3 back ends, and presents each finished frame.
// In the render step it follows the window's size and the wanted fullscreen and vsync
// state and opens the ImGui frame, so every GUI hook and onGui of the frame can draw; at
// the end of the frame it draws the UI over the GL renderer's image, keeps a screenshot
// if one was asked for, and shows the image.
#include <memory>
#include <string>

#include "platform/app/Window.h"
#include "platform/core/EngineModule.h"

namespace ragbox {

class Engine;
class GlRenderer;
struct AppOptions;

class WindowModule : public EngineModule {
public:
    /// Installs rendering for `options`: the render module always; with a window (or, for
    /// --headless --screenshot, an offscreen context) also this module and the GL renderer.
    /// Returns false after logging why when a window was wanted and cannot open.
    static bool install(Engine& engine, const AppOptions& options);

    WindowModule(Engine& engine, std::unique_ptr<Window> window);
    ~WindowModule() override;

    Window& window() { return *window_; }
    /// The GL renderer drawing into this window (set by install()).
    GlRenderer& renderer() { return *renderer_; }
    void setRenderer(GlRenderer& renderer) { renderer_ = &renderer; }

    /// Saves the next finished frame as a PNG at `path`.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// Writes the last finished frame now; false with `error` set on failure.
    bool saveScreenshot(const std::string& path, std::string& error);

    void render() override;
    void endFrame() override;

private:
    void followWindow();
    void followWindowSize();
    void connectUi();
    void drawUi();
    void present();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    GlRenderer* renderer_ = nullptr;
    std::string screenshotPath_;
    bool guiFrameOpen_ = false;
    bool uiConnected_ = false;
    /// The stored window size last applied, so that a window the player resized by hand
    /// stays as it is until the setting changes.
    std::string appliedWindowSize_;
};

}  // namespace ragbox

#pragma once
// The SDL2 window with its OpenGL 3.3 core context, or, for screenshots with no display, a
// hidden window of SDL's offscreen driver (Mesa's software GL through EGL).
#include <SDL.h>

#include <memory>
#include <string>

namespace ragbox {

struct WindowOptions {
    std::string title = "Ragbox";
    int width = 1280;
    int height = 720;
    /// A hidden window of the offscreen driver: GL works, nothing is shown, no display needed.
    bool offscreen = false;
    bool vSync = true;
};

class Window {
public:
    /// Opens the window and makes its context current; null with `error` set when SDL or GL
    /// cannot (no display, no GL 3.3).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    bool offscreen() const { return offscreen_; }
    /// Size in screen coordinates (what pointer positions are measured in).
    void size(int& width, int& height) const;
    /// Size of the GL drawable in pixels.
    void drawableSize(int& width, int& height) const;
    /// Turns waiting for the display's refresh on or off (no effect offscreen).
    void setVSync(bool on);
    /// Whether the window covers its display (see setFullscreen).
    bool fullscreen() const { return fullscreen_; }
    /// Covers the display with a borderless window, or goes back to the window as it was.
    /// The window itself is moved and resized rather than left to a window manager's
    /// fullscreen state: without a manager (a bare X server) that state changes the size SDL
    /// reports but not the window's, which cut the picture off and never came back.
    void setFullscreen(bool on);
    /// Resizes the window (in screen coordinates); while fullscreen, the size it goes back to.
    void setSize(int width, int height);
    /// Shows the back buffer.
    void swap() { SDL_GL_SwapWindow(window_); }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
    bool vSync_ = false;
    bool fullscreen_ = false;
    SDL_Rect windowed_{0, 0, 0, 0};  // place and size to go back to
};

}  // namespace ragbox

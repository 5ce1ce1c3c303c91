#include "platform/app/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlDriverCall.h"

namespace ragbox {
namespace {

void requestCoreContext() {
#ifdef __EMSCRIPTEN__
    // OpenGL ES 3.0 is WebGL 2 in the browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene draws into its own buffers; the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// SDL falls back to its offscreen driver when there is no display; a window the player
// asked for must not silently vanish into it.
bool fellBackToNoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    bool headlessDriver =
        driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    return headlessDriver && !(wanted && !std::strcmp(wanted, driver));
}

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}

// With no display named at all there is nothing to open; SDL would still probe its drivers,
// and Wayland's client library prints its own complaint about XDG_RUNTIME_DIR on the way.
// With an X display and no Wayland session, Wayland is not probed for the same reason.
bool chooseDriver(bool offscreen, std::string& error) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return true;
    }
    if (named("SDL_VIDEODRIVER")) return true;
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        error = "there is no display to open a window on (set DISPLAY, or run with --headless)";
        return false;
    }
    if (!named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return true;
}

bool startVideo(bool offscreen, std::string& error) {
    if (!chooseDriver(offscreen, error)) return false;
    int failed = 0;
    {
        GlDriverCall start;  // SDL's X11 start-up keeps a D-Bus buffer it never frees
        failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (failed != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    if (!offscreen && fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "there is no display to open a window on (set DISPLAY, or run with --headless)";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (!startVideo(options.offscreen, error)) return nullptr;
    requestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> window(new Window());
    window->offscreen_ = options.offscreen;
    {
        GlDriverCall makeSurface;  // Mesa's EGL keeps a block past its driver's unloading
        window->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
    }
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
#ifndef __EMSCRIPTEN__  // a WebGL 2 context is ES 3.0 or it is not created at all
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version()) +
                ", 33 is needed";
        return nullptr;
    }
#endif
    window->setVSync(options.vSync);
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays initialised to the end of the process: the next window (tests open
    // many) starts faster, and Mesa's EGL is torn down only once, at exit.
}

void Window::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::setVSync(bool on) {
    if (offscreen_ || on == vSync_) return;
    // Adaptive sync first (late frames tear instead of halving the rate), then plain.
    if (on && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!on) SDL_GL_SetSwapInterval(0);
    vSync_ = on;
}

void Window::setSize(int width, int height) {
    if (offscreen_ || width <= 0 || height <= 0) return;
    if (fullscreen_) {
        windowed_.w = width;
        windowed_.h = height;
        return;
    }
    SDL_SetWindowSize(window_, width, height);
}

void Window::setFullscreen(bool on) {
    if (offscreen_ || on == fullscreen_) return;
    fullscreen_ = on;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect display{0, 0, windowed_.w, windowed_.h};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_RaiseWindow(window_);
        return;
    }
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace ragbox

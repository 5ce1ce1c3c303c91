#pragma once
// The size of the screen the game draws to, in pixels, and whether it is wanted fullscreen.
// Each engine owns one (`Engine::screen()`), made with the engine and never replaced (the
// engine and its input keep references to it): the window sets it when it opens and on every
// resize; headless runs keep 1280 x 720 unless a test or the command line sets another size.
#include <memory>

#include "platform/core/EngineService.h"

namespace ragbox {

class Log;

class Screen final : public EngineService {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static std::unique_ptr<Screen> createDefault(Log&) { return std::make_unique<Screen>(); }

    int width() const { return width_; }
    int height() const { return height_; }
    /// Sizes below 1 pixel are raised to 1.
    void setSize(int width, int height);
    /// Whether fullscreen is wanted; the window follows changes at its next frame.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    /// Back to 1280 x 720, windowed.
    void reset();

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool fullScreen_ = false;
};

}  // namespace ragbox

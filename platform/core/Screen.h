#pragma once
// The size of the screen the game draws to, in pixels. There is one screen per process: the
// window sets it when it opens and on every resize; headless runs keep 1280 x 720 unless a
// test or the command line sets another size.
namespace ragbox {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    /// Sizes below 1 pixel are raised to 1.
    static void setSize(int width, int height);
    /// Whether fullscreen is wanted; the window follows changes at its next frame.
    static bool fullScreen() { return fullScreen_; }
    static void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    /// Back to 1280 x 720, windowed.
    static void reset();

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline bool fullScreen_ = false;
};

}  // namespace ragbox

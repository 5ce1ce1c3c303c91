/*
 * Holds the screen size, raising each side separately: 0 x 600 becomes 1 x 600.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace ragbox {

void Screen::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::reset() {
    setSize(kDefaultWidth, kDefaultHeight);
    fullScreen_ = false;
}

}  // namespace ragbox

// How many of the window's pixels make one dp on a desktop display (the browser's are in
// InputDevicesDensityWeb.cpp).
#include <SDL.h>

#include "platform/input/InputDevices.h"

namespace ragbox {

// Android's convention: 160 dots per inch is one pixel per dp. A display that cannot tell its
// dots per inch is taken to be that.
float InputDevices::displayDensity(SDL_Window* window) {
    float dotsPerInch = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) != 0 ||
        !(dotsPerInch > 0)) {
        return 1;
    }
    return dotsPerInch / kDotsPerInchAtOneDp;
}

}  // namespace ragbox

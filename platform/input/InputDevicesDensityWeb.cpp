// How many of the window's pixels make one dp in a browser. (The desktop's answer is in
// InputDevicesDensity.cpp.)
#ifdef __EMSCRIPTEN__
#include "platform/input/InputDevices.h"

namespace ragbox {

// SDL's window on a page is measured in CSS pixels, and browsers size those so that one is
// about one dp on every screen (the page's device pixel ratio is already taken out of them).
float InputDevices::displayDensity(SDL_Window*) {
    return 1;
}

}  // namespace ragbox
#endif

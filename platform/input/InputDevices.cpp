#include "platform/input/InputDevices.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/input/BindingsFile.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/input/TouchControls.h"

namespace ragbox {

InputDevices::InputDevices(Engine& engine, const Bindings& bindings)
    : engine_(engine), bindings_(bindings) {
    Input& input = engine.input();
    bindings_.applyTo(input);
    sdl_ = &input.addSource(std::make_unique<SdlInputSource>());
    sdl_->setBindings(bindings_);
    touch_ = &input.addSource(std::make_unique<TouchControls>(input));
    touch_->setMode(bindings_.touchControls);
}

InputDevices& InputDevices::install(Engine& engine, bool playerCopy) {
    Bindings bindings =
        BindingsFile::load(BindingsFile::shippedPath(engine.assetRoot()),
                           playerCopy ? BindingsFile::playerPath() : "", engine.log());
    return engine.addModule(std::make_unique<InputDevices>(engine, bindings));
}

void InputDevices::handleEvent(const SDL_Event& event) {
    sdl_->handleEvent(event);
}

void InputDevices::applyCursorState(SDL_Window* window) {
    if (window && !controllersTried_) {
        controllersTried_ = true;
        if (!sdl_->openControllers()) {
            engine_.log().warning(std::string("input: no game controllers: ") + SDL_GetError());
        }
    }
    sdl_->applyCursorState(engine_.input(), window);
    if (window) touch_->setDensity(displayDensity(window));
}

// Android's convention: 160 dots per inch is one pixel per dp. A display that cannot tell its
// dots per inch is taken to be that. The web build's SDL answers with the page's pixel ratio.
float InputDevices::displayDensity(SDL_Window* window) {
    float dotsPerInch = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) != 0 ||
        !(dotsPerInch > 0)) {
        return 1;
    }
    return dotsPerInch / kDotsPerInchAtOneDp;
}

void InputDevices::beginGui() {
    drawn_ = touch_->draw();
}

void InputDevices::endGui() {
    if (!drawn_) drawn_ = touch_->draw();
}

void InputDevices::sceneUnloading() {
    engine_.input().setClicksLockCursor(false);
    engine_.input().setHudBoxes({});
}

}  // namespace ragbox

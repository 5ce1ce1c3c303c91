/*
 * Connects an engine's Input to its bindings and two sources, SDL and the touch controls. Input
 * owns both sources; the module keeps plain pointers to them and passes on window events, cursor
 * state and pixel density. Drawing is tried in both GUI hooks and succeeds at most once until
 * endFrame resets the flag.
 */
#include "platform/input/InputDevices.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/BindingsFile.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/input/TouchControls.h"

namespace ragbox {

InputDevices::InputDevices(Engine& engine, const Bindings& bindings)
    : engine_(engine), bindings_(bindings) {
    Input& input = engine.input();
    bindings_.applyTo(input);
    sdl_ = &input.addSource(std::make_unique<SdlInputSource>(engine.screen()));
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
        // Set before the attempt, so a failure is logged once and not retried every frame; a null
        // window leaves the attempt for a later call.
        controllersTried_ = true;
        if (!sdl_->openControllers()) {
            engine_.log().warning(std::string("input: no game controllers: ") + SDL_GetError());
        }
    }
    sdl_->applyCursorState(engine_.input(), window);
    if (window) touch_->setDensity(displayDensity(window));
}

void InputDevices::beginGui() {
    drawn_ = touch_->draw();
}

void InputDevices::endGui() {
    // Runs only if the draw in beginGui returned false.
    if (!drawn_) drawn_ = touch_->draw();
}

void InputDevices::sceneUnloading() {
    engine_.input().setClicksLockCursor(false);
    engine_.input().setHudBoxes({});
}

}  // namespace ragbox

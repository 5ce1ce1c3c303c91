#pragma once
// The real input devices behind the facade: loads the bindings, feeds SDL's events (from the
// window loop) and the on-screen touch controls into the engine's Input, and draws the
// controls in the GUI pass.
#include <SDL_events.h>
#include <SDL_video.h>

#include "platform/core/EngineModule.h"
#include "platform/input/Bindings.h"

namespace ragbox {

class Engine;
class SdlInputSource;
class TouchControls;

class InputDevices : public EngineModule {
public:
    /// Applies `bindings` to the engine's Input and adds the SDL source and, as the last
    /// source, the touch controls.
    InputDevices(Engine& engine, const Bindings& bindings);

    /// Loads the shipped bindings and, with `playerCopy`, the player's copy over them
    /// (BindingsFile::load), and adds the module to `engine`. Headless runs leave the
    /// player's copy out so that a script plays the same everywhere. Call it after any
    /// scripted source was added, so that scripted touches work the on-screen controls too.
    static InputDevices& install(Engine& engine, bool playerCopy);

    const Bindings& bindings() const { return bindings_; }
    SdlInputSource& sdl() { return *sdl_; }
    TouchControls& touchControls() { return *touch_; }

    /// Every SDL event of the window's event pump.
    void handleEvent(const SDL_Event& event);
    /// Once per frame: makes the real cursor follow the wanted lock and visibility, and gives
    /// the touch controls the window's pixel density. The first call with a window also opens
    /// the game controllers.
    void applyCursorState(SDL_Window* window);

    // The controls are drawn in whichever GUI hook runs inside the ImGui frame, so the
    // order in which this and the window's module were added does not matter.
    void beginGui() override;
    void endGui() override;
    void endFrame() override { drawn_ = false; }
    /// Pixels per dp of the display that shows `window` (1 when it does not say).
    static float displayDensity(SDL_Window* window);
    static constexpr float kDotsPerInchAtOneDp = 160;

    /// The next scene decides afresh whether clicks lock the cursor and where its HUD lies.
    void sceneUnloading() override;

private:
    Engine& engine_;
    Bindings bindings_;
    SdlInputSource* sdl_;
    TouchControls* touch_;
    bool drawn_ = false;
    bool controllersTried_ = false;
};

}  // namespace ragbox

#pragma once
// The keyboard, mouse, game controllers and touch screen, as SDL reports them. The window
// loop hands every SDL event to handleEvent() and calls applyCursorState() once per frame;
// Input collects what happened at the start of the next frame.
#include <SDL_events.h>
#include <SDL_video.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/input/Bindings.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace ragbox {

class Input;
class Screen;

/// Pointer and finger positions are pixels with the origin at the bottom left (SDL's y is
/// flipped with the screen height). While the cursor is locked the mouse reports motion only.
/// Events SDL makes up for one kind of device from another (mouse events from touches) are
/// ignored, so a finger is never also a mouse button.
class SdlInputSource : public InputSource {
public:
    /// A source with the default controller bindings, measuring on `screen` (which must
    /// outlive it).
    explicit SdlInputSource(const Screen& screen);
    /// Uses the controller part of `bindings` (sticks, buttons, dead zone, trigger threshold).
    void setBindings(const Bindings& bindings);
    void bindingsChanged(const Bindings& bindings) override { setBindings(bindings); }
    /// Starts SDL's game controller subsystem and opens the controllers already plugged
    /// in; controllers plugged in later open on their own. Call it once SDL is initialised
    /// (the window is open); false when the subsystem cannot start.
    bool openControllers();

    /// Takes one event of the window's event pump.
    void handleEvent(const SDL_Event& event);
    /// Hands over everything since the previous frame.
    void poll(InputFrame& frame) override { frame.append(pending_); }

    /// Makes the real cursor follow the wanted state of `input`: relative mouse mode while
    /// locked, grabbed while confined, shown or hidden. `window` may be null (no window yet).
    void applyCursorState(const Input& input, SDL_Window* window);
    /// Whether mouse motion is read as relative motion (the cursor is locked).
    bool cursorLocked() const { return locked_; }

    ~SdlInputSource() override;

private:
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleMouseMotion(const SDL_MouseMotionEvent& motion);
    void reportPointerAt(Vector2 position);
    void handleMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleWindow(const SDL_WindowEvent& window);
    void handleControllerAxis(const SDL_ControllerAxisEvent& axis);
    void handleControllerButton(const SDL_ControllerButtonEvent& button, bool down);
    void handleControllerDevice(const SDL_ControllerDeviceEvent& device);
    void setControl(SDL_JoystickID controller, const std::string& name, bool pressed);
    void releaseController(SDL_JoystickID controller);
    int fingerSlot(SDL_FingerID finger, bool beginning);

    InputFrame pending_;
    const Screen& screen_;
    Bindings bindings_;
    bool locked_ = false;
    bool pointerPlaced_ = false;
    bool cursorApplied_ = false;
    bool visibleApplied_ = true;
    CursorLockMode modeApplied_ = CursorLockMode::None;
    std::map<SDL_FingerID, int> fingers_;
    /// The controls held and what each pressed (none when it was not bound).
    std::map<std::pair<SDL_JoystickID, std::string>, std::optional<InputTarget>> heldControls_;
    std::map<std::pair<SDL_JoystickID, std::string>, float> stickValues_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool controllerSubsystem_ = false;
};

}  // namespace ragbox

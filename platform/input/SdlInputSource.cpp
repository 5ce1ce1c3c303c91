/*
 * Turns SDL events into the game's own input events, gathered in pending_ until poll() hands them
 * over. handleEvent() passes each event to the handler for its device, which first converts
 * coordinates, finger ids or control names. Controller buttons and triggers meet in setControl(),
 * which remembers what a press went to so that the release matches it. The maps of held controls,
 * stick values and fingers filter out repeats and strays, and are cleared when the window loses
 * focus. applyCursorState() runs the other way, from Input to SDL, and sets locked_, which decides
 * how later mouse events are read.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>
#include <SDL_gamecontroller.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeyMap.h"

namespace ragbox {
namespace {

// SDL axes run from -32768 to 32767, so the lowest value divides to just below -1 and has to be
// clamped.
constexpr float kAxisRange = 32767.0f;
// A trigger let go to this share below its threshold counts as released, so a trigger held
// right at the threshold does not chatter.
constexpr float kTriggerHysteresis = 0.1f;

bool isTrigger(Uint8 axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// Rescales the range beyond the dead zone to start at 0, so the output does not jump at its edge:
// with a dead zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5 and -0.6 gives -0.5. With a dead zone of 1,
// values within -1 to 1 return 0 before the division by zero.
float withDeadZone(float value, float deadZone) {
    float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0;
    return std::copysign(std::min((magnitude - deadZone) / (1 - deadZone), 1.0f), value);
}

// Flips a pixel row: on a screen 720 high, row 0 becomes 719 and row 719 becomes 0.
Vector2 screenPixel(const Screen& screen, float x, float y) {
    return {x, float(screen.height() - 1) - y};
}

}  // namespace

SdlInputSource::SdlInputSource(const Screen& screen)
    : screen_(screen), bindings_(Bindings::defaults()) {}

SdlInputSource::~SdlInputSource() {
    // Controllers are closed while their subsystem still runs.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Held controls keep a copy of the target they pressed, so new bindings do not change where their
// release goes.
void SdlInputSource::setBindings(const Bindings& bindings) {
    bindings_ = bindings;
}

bool SdlInputSource::openControllers() {
    if (!controllerSubsystem_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    controllerSubsystem_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            // Keyed by instance id, which later events carry; i is only a position in the current
            // device list.
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        }
    }
    return true;
}

void SdlInputSource::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return handleKey(event.key, true);
        case SDL_KEYUP:
            return handleKey(event.key, false);
        case SDL_TEXTINPUT:
            return pending_.typed(event.text.text);
        case SDL_MOUSEMOTION:
            return handleMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
            return handleMouseButton(event.button, true);
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(event.button, false);
        case SDL_MOUSEWHEEL:
            return handleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event.tfinger);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_CONTROLLERAXISMOTION:
            return handleControllerAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
            return handleControllerButton(event.cbutton, true);
        case SDL_CONTROLLERBUTTONUP:
            return handleControllerButton(event.cbutton, false);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return handleControllerDevice(event.cdevice);
        default:
            return;
    }
}

// Return and Backspace type too (with key repeat), as input fields expect "\n" and "\b".
void SdlInputSource::handleKey(const SDL_KeyboardEvent& key, bool down) {
    auto code = keyFromScancode(key.keysym.scancode);
    if (down && code == KeyCode::Return) pending_.typed("\n");
    if (down && code == KeyCode::Backspace) pending_.typed("\b");
    // A repeat may have typed its character above, but it is no new press.
    if (!code || key.repeat) return;
    if (down)
        pending_.keyDown(*code);
    else
        pending_.keyUp(*code);
}

void SdlInputSource::handleMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    if (locked_)
        pending_.pointerMovedBy({float(motion.xrel), float(-motion.yrel)});
    else
        reportPointerAt(screenPixel(screen_, float(motion.x), float(motion.y)));
}

// The first position the window reports (at start, and when a locked cursor is freed and
// shows again somewhere) places the pointer; only later reports are motion.
void SdlInputSource::reportPointerAt(Vector2 position) {
    if (pointerPlaced_)
        pending_.pointerMovedTo(position);
    else
        pending_.pointerPlacedAt(position);
    pointerPlaced_ = true;
}

void SdlInputSource::handleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    int index = button.button == SDL_BUTTON_LEFT     ? 0
                : button.button == SDL_BUTTON_RIGHT  ? 1
                : button.button == SDL_BUTTON_MIDDLE ? 2
                                                     : -1;
    if (index < 0) return;
    // The pointer moves before the button changes, so the click lands where SDL saw it even if no
    // motion event came first.
    if (!locked_) reportPointerAt(screenPixel(screen_, float(button.x), float(button.y)));
    if (down)
        pending_.mouseButtonDown(index);
    else
        pending_.mouseButtonUp(index);
}

void SdlInputSource::handleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // SDL reports both values negated when the direction is flipped; the sign undoes that.
    float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    pending_.scrolled({flip * float(wheel.x), flip * float(wheel.y)});
}

void SdlInputSource::handleFinger(const SDL_TouchFingerEvent& finger) {
    // Finger coordinates are shares of the window from 0 to 1, not pixels: y 0.25 on a screen 800
    // high gives 0.75 * 800 = 600.
    Vector2 at(finger.x * float(screen_.width()), (1 - finger.y) * float(screen_.height()));
    int slot = fingerSlot(finger.fingerId, finger.type == SDL_FINGERDOWN);
    // The finger's start was not seen, or focus was lost while it was down.
    if (slot < 0) return;
    if (finger.type == SDL_FINGERDOWN) pending_.touchBegan(slot, at);
    if (finger.type == SDL_FINGERMOTION) pending_.touchMoved(slot, at);
    if (finger.type != SDL_FINGERUP) return;
    pending_.touchEnded(slot, at);
    fingers_.erase(finger.fingerId);
}

// SDL's finger ids are large and arbitrary; the game's are small and reused, lowest first.
int SdlInputSource::fingerSlot(SDL_FingerID finger, bool beginning) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) return found->second;
    if (!beginning) return -1;
    int slot = 0;
    // Tries numbers upwards until one is free: with slots 0 and 2 taken, the next finger gets 1.
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [slot](auto& f) { return f.second == slot; }))
        ++slot;
    fingers_[finger] = slot;
    return slot;
}

void SdlInputSource::handleWindow(const SDL_WindowEvent& window) {
    if (window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    pending_.focusLost();
    // Once this is empty, setControl() ignores a late release, and the next press counts as new.
    heldControls_.clear();
    // A stick still held at its old value is then reported again by its next axis event instead of
    // being dropped as unchanged.
    stickValues_.clear();
    fingers_.clear();  // Input lifts every finger on focus loss
}

void SdlInputSource::handleControllerAxis(const SDL_ControllerAxisEvent& axis) {
    const char* sdlName = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(axis.axis));
    if (!sdlName) return;
    std::string name = sdlName;
    float value = std::clamp(float(axis.value) / kAxisRange, -1.0f, 1.0f);
    if (isTrigger(axis.axis)) {
        bool held = heldControls_.contains({axis.which, name});
        // With a threshold of 0.5, a trigger is pressed above 0.5 and, once held, released at 0.4
        // or less.
        float threshold = bindings_.triggerThreshold - (held ? kTriggerHysteresis : 0.0f);
        return setControl(axis.which, name, value > threshold);
    }
    auto stick = bindings_.controllerAxes.find(name);
    if (stick == bindings_.controllerAxes.end()) return;
    float shaped = withDeadZone(value, bindings_.deadZone) * stick->second.scale;
    // A new entry starts at 0, so a first report inside the dead zone sends nothing.
    float& last = stickValues_[{axis.which, name}];
    if (shaped == last) return;
    last = shaped;
    pending_.setAxis(stick->second.axis, shaped);
}

void SdlInputSource::handleControllerButton(const SDL_ControllerButtonEvent& button, bool down) {
    const char* name =
        SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button.button));
    if (name) setControl(button.which, name, down);
}

// Presses or releases what the control is bound to, once per change of the control. The
// release goes to what the press went to: the bindings may change while the control is held
// (a rebinding panel takes the very press that rebinds it).
void SdlInputSource::setControl(SDL_JoystickID controller, const std::string& name, bool pressed) {
    auto key = std::make_pair(controller, name);
    auto held = heldControls_.find(key);
    // A trigger that moves without crossing its threshold ends here, as does a release whose press
    // was forgotten on focus loss.
    if (pressed == (held != heldControls_.end())) return;
    if (!pressed) {
        // Empty when the control was unbound at its press; a binding added since must not receive
        // a release without a press.
        if (held->second) held->second->release(pending_);
        heldControls_.erase(held);
        return;
    }
    pending_.padButtonDown(name);
    auto target = bindings_.controllerButtons.find(name);
    std::optional<InputTarget> pressedTarget;
    if (target != bindings_.controllerButtons.end()) {
        pressedTarget = target->second;
        target->second.press(pending_);
    }
    // Unbound controls are stored too, or each further report of a held trigger would count as a
    // new press.
    heldControls_.emplace(key, std::move(pressedTarget));
}

void SdlInputSource::handleControllerDevice(const SDL_ControllerDeviceEvent& device) {
    // For an added device, which is a position in the device list; for a removed one it is the
    // instance id that controllers_ is keyed by.
    if (device.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* c = SDL_GameControllerOpen(device.which)) {
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        }
        return;
    }
    // Comes before the lookup, so controls are let go even if the controller is not in the map.
    releaseController(device.which);
    auto open = controllers_.find(device.which);
    if (open == controllers_.end()) return;
    SDL_GameControllerClose(open->second);
    controllers_.erase(open);
}

// A controller pulled out lets go of everything it held and centres its sticks.
void SdlInputSource::releaseController(SDL_JoystickID controller) {
    // A copy, because setControl() erases from heldControls_ and would invalidate this loop's
    // iterator.
    auto held = heldControls_;
    for (const auto& [control, target] : held) {
        if (control.first == controller) setControl(control.first, control.second, false);
    }
    for (auto it = stickValues_.begin(); it != stickValues_.end();) {
        bool mine = it->first.first == controller;
        // No further event will centre this stick, so a value other than 0 would stay on its axis.
        if (mine && it->second != 0)
            pending_.setAxis(bindings_.controllerAxes[it->first.second].axis, 0);
        it = mine ? stickValues_.erase(it) : std::next(it);
    }
}

void SdlInputSource::applyCursorState(const Input& input, SDL_Window* window) {
    CursorLockMode mode = input.cursorLockState();
    bool visible = input.cursorVisible();
    // cursorApplied_ lets the first call through even when the wanted state equals the fields'
    // initial values.
    if (cursorApplied_ && mode == modeApplied_ && visible == visibleApplied_) return;
    cursorApplied_ = true;
    modeApplied_ = mode;
    visibleApplied_ = visible;
    bool wasLocked = locked_;
    locked_ = mode == CursorLockMode::Locked;
    // Makes the next position a placement, so the gap from where the pointer was before the lock
    // is not counted as motion.
    if (wasLocked && !locked_) pointerPlaced_ = false;
    if (!window) return;
    SDL_SetRelativeMouseMode(locked_ ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, mode != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
    // A locked cursor stays hidden even when the input asks for a visible one.
    SDL_ShowCursor(visible && !locked_ ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace ragbox

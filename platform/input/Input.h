#pragma once
// The one input facade behaviours call: keys, virtual buttons and axes, pointer, touches,
// cursor and typed text, fed by any number of sources.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyStates.h"
#include "platform/input/PointerClaim.h"
#include "platform/input/ScreenBox.h"
#include "platform/input/SwitchState.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchSet.h"
#include "platform/input/VirtualAxis.h"
#include "platform/input/VirtualButton.h"
#include "platform/math/Types.h"

namespace ragbox {

/// The state of one frame is fixed by beginFrame and reads the same from every tick of that
/// frame (frame, late and physics ticks alike). A key, button or finger changes at most once
/// per frame: a release that arrives in the frame of its press is shown in the next frame,
/// so a tap reads down (and held) in one frame and up in the next and is never lost.
///
/// A pointer press that lands on an interactive UI control belongs to the UI, and one that
/// lands on the world while the cursor is free (where the game locks the cursor on a click)
/// only locks the cursor: the world's queries (keys, pointer buttons, the virtual buttons
/// bound to them) do not see such a press at all, from its down edge to its up edge. The
/// UI reads every press through the `ui...` queries.
struct Bindings;

class Input : public EngineService {
public:
    /// Input with the default buttons and axes; faults go to `log`; the locked cursor sits at
    /// the middle of `screen`, which must outlive the input.
    Input(Log& log, const Screen& screen);
    /// As above, on a default-size screen of its own (an input made outside an engine).
    explicit Input(Log& log);
    /// An engine's input, made when it is first asked for, on the engine's screen.
    static std::unique_ptr<Input> createDefault(EngineServices& services);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Adds a source (not null) and returns it; sources are polled in the order they were
    /// added.
    template <class Source>
    Source& addSource(std::unique_ptr<Source> source) {
        static_assert(std::is_base_of_v<InputSource, Source>, "sources derive from InputSource");
        Source& added = *requireSource(source.get());
        sources_.push_back(std::move(source));
        return added;
    }
    /// Polls the sources and fixes this frame's state; called first thing in every frame.
    void beginFrame(int frameIndex, double unscaledTime, float unscaledDeltaTime);
    /// beginFrame with the engine's clock.
    void frameStarted(const Time& time) override;
    /// Releases everything without up edges and drops deferred events (focus lost).
    void clear();
    /// Adds a virtual button, or rebinds an existing one, to `keys`.
    void defineButton(const std::string& name, std::vector<KeyCode> keys);
    /// Adds a virtual axis, or replaces an existing one.
    void defineAxis(const std::string& name, VirtualAxis axis);

    /// Whether `key` is held.
    bool getKey(KeyCode key) const { return worldKeys_.held(key); }
    /// Whether `key` went down this frame.
    bool getKeyDown(KeyCode key) const { return worldKeys_.wentDown(key); }
    /// Whether `key` was released this frame.
    bool getKeyUp(KeyCode key) const { return worldKeys_.wentUp(key); }
    /// Whether the key named `name` ("space", "left shift") is held; unknown names read false.
    bool getKey(std::string_view name) const;
    /// Whether the named key went down this frame.
    bool getKeyDown(std::string_view name) const;
    /// Whether the named key was released this frame.
    bool getKeyUp(std::string_view name) const;

    /// Whether the virtual button is held; unknown names read false.
    bool getButton(std::string_view name) const;
    /// Whether the virtual button went down this frame.
    bool getButtonDown(std::string_view name) const;
    /// Whether the virtual button was released this frame.
    bool getButtonUp(std::string_view name) const;
    /// The smoothed value of a virtual axis; unknown names read 0.
    float getAxis(std::string_view name) const;
    /// The unsmoothed value of a virtual axis; unknown names read 0.
    float getAxisRaw(std::string_view name) const;
    /// Only the part of a virtual axis that a source set directly (a stick, the on-screen
    /// look area), without its keys or pointer motion; unknown names read 0.
    float getAxisDirect(std::string_view name) const;

    /// Whether pointer button 0 (left), 1 (right) or 2 (middle) is held.
    bool getMouseButton(int button) const;
    /// Whether the pointer button went down this frame.
    bool getMouseButtonDown(int button) const;
    /// Whether the pointer button was released this frame.
    bool getMouseButtonUp(int button) const;
    /// Pointer button 0 to 2 as the UI sees it: every press, those kept from the world too.
    bool uiMouseButton(int button) const;
    /// Whether the pointer button went down this frame, as the UI sees it.
    bool uiMouseButtonDown(int button) const;
    /// Whether the pointer button was released this frame, as the UI sees it.
    bool uiMouseButtonUp(int button) const;
    /// Who the current (or just released) press of pointer button 0 to 2 belongs to.
    PointerClaim pointerClaim(int button) const;
    /// Whether a press that only locks the cursor (PointerClaim::CursorLock) of button 0 was
    /// released this frame.
    bool cursorLockClickReleased() const;
    /// The pointer in pixels, origin at the bottom left, z always 0. A locked cursor sits at
    /// the centre of the screen, under the crosshair; a finger is always where it touches.
    Vector3 mousePosition() const;
    /// Whether a finger works pointer button 0 this frame (held, or lifted this frame).
    bool pointerByFinger() const { return fingerPointer_.held() || fingerPointer_.wentUp(); }
    /// The pointer's motion this frame in pixels.
    Vector2 mouseDelta() const { return pointerDelta_; }
    /// The scroll wheel's motion this frame.
    Vector2 mouseScrollDelta() const { return scroll_; }

    /// The number of fingers this frame, those that ended this frame included.
    int touchCount() const { return touches_.count(); }
    /// The touch at `index` in [0, touchCount()); a default Touch (fingerId -1) otherwise.
    Touch getTouch(int index) const;

    /// The wanted cursor lock mode.
    CursorLockMode cursorLockState() const { return cursor_.lockState(); }
    /// Sets the wanted cursor lock mode.
    void setCursorLockState(CursorLockMode mode) { cursor_.setLockState(mode); }
    /// Whether the cursor should be shown.
    bool cursorVisible() const { return cursor_.visible(); }
    /// Shows or hides the cursor.
    void setCursorVisible(bool visible) { cursor_.setVisible(visible); }
    /// The cursor state, for the window layer to observe.
    Cursor& cursor() { return cursor_; }
    /// The screen the pointer and fingers are measured on.
    const Screen& screen() const { return screen_; }
    /// Set by whoever locks the cursor on a click into the world (the first-person look):
    /// from the next press on, a press on the world while the cursor is free only locks it.
    /// Reset when the input is cleared or a scene unloads.
    void setClicksLockCursor(bool lock) { clicksLockCursor_ = lock; }
    /// Whether presses on the world with a free cursor only lock it.
    bool clicksLockCursor() const { return clicksLockCursor_; }
    /// Asks whoever manages the cursor to lock it again (a menu handing the mouse back to
    /// the game); the request stands until taken.
    void requestCursorLock() { cursorLockRequested_ = true; }
    /// Takes a standing request of requestCursorLock: true once per request.
    bool takeCursorLockRequest() { return std::exchange(cursorLockRequested_, false); }

    /// Installed by the UI: whether an interactive control lies at a pixel, so that the
    /// on-screen look area leaves fingers on buttons to the UI. Empty to remove.
    void setUiHitTest(std::function<bool(Vector2)> test) { uiHitTest_ = std::move(test); }
    /// Whether an interactive control of the UI lies at `pixel` (false without a UI).
    bool uiControlAt(Vector2 pixel) const { return uiHitTest_ && uiHitTest_(pixel); }
    /// Set by the scene: the boxes of its HUD on the current screen, which the on-screen
    /// controls keep clear of. Cleared when a scene unloads.
    void setHudBoxes(std::vector<ScreenBox> boxes) { hudBoxes_ = std::move(boxes); }
    /// The HUD's boxes the scene last set.
    const std::vector<ScreenBox>& hudBoxes() const { return hudBoxes_; }
    /// Set by the UI: whether a menu, form or panel has the screen (the game is not being
    /// played), so that the on-screen play controls stand aside.
    void setUiHasScreen(bool taken) { uiHasScreen_ = taken; }
    bool uiHasScreen() const { return uiHasScreen_; }

    /// Whether any key, pointer button or directly pressed virtual button is held.
    bool anyKey() const;
    /// Whether any of them went down this frame.
    bool anyKeyDown() const;
    /// The text typed this frame (UTF-8; "\n" for Return, "\b" for Backspace).
    const std::string& inputString() const { return text_; }
    /// Tells every source the bindings changed (the controller's part is the sources' own).
    void bindingsChanged(const Bindings& bindings);
    /// The controller buttons that went down this frame, by SDL's names, bound or not (what
    /// a rebinding panel waits for).
    const std::vector<std::string>& padButtonsDown() const { return padButtonsDown_; }
    /// The frame index given to the last beginFrame.
    int frameIndex() const { return frameIndex_; }

private:
    template <class Source>
    static Source* requireSource(Source* source) {
        if (source == nullptr) throw std::invalid_argument("Input::addSource: the source is null");
        return source;
    }
    void defineDefaults();
    void startFrame();
    void applyEvents(std::vector<InputEvent> fresh);
    bool apply(const InputEvent& event);
    void applyInstant(const InputEvent& event);
    bool applyKey(const InputEvent& event);
    bool applyButton(const InputEvent& event);
    void applyAxis(const InputEvent& event);
    bool applyTouch(const InputEvent& event);
    TouchSet::Outcome reportTouch(const InputEvent& event);
    void pointWithFinger(const InputEvent& event);
    void updateVirtualInputs(float unscaledDeltaTime);
    void claimPointerPresses();
    PointerClaim claimForMousePress() const;
    bool fingerSeenByWorld() const { return fingerClaim_ == PointerClaim::World; }
    std::optional<KeyCode> namedKey(std::string_view name) const;
    const VirtualButton* button(std::string_view name) const;
    const VirtualAxis* axis(std::string_view name) const;
    std::optional<KeyCode> mouseKey(int button) const;
    void reportOnce(std::string_view where, const std::string& what) const;

    Log& log_;
    Screen ownScreen_;
    const Screen& screen_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> carried_;  // deferred to the next frame, in arrival order
    KeyStates keys_;                   // every key and button as the devices report them
    KeyStates worldKeys_;  // the same without pointer presses claimed by the UI or the cursor
    std::array<PointerClaim, 3> mouseClaims_{};
    PointerClaim fingerClaim_ = PointerClaim::World;
    bool clicksLockCursor_ = false;
    bool cursorLockRequested_ = false;
    std::map<std::string, VirtualButton, std::less<>> buttons_;
    std::map<std::string, VirtualAxis, std::less<>> axes_;
    TouchSet touches_;
    Cursor cursor_;
    Vector2 pointerPosition_{0, 0};
    // Pointer button 0 as a finger works it: kept apart from the mouse key so that a tap
    // clicks the UI, picks and drags without also pressing the buttons bound to the mouse.
    SwitchState fingerPointer_;
    std::optional<int> pointerFinger_;  // the finger working pointer button 0, if any
    std::function<bool(Vector2)> uiHitTest_;
    std::vector<ScreenBox> hudBoxes_;
    bool uiHasScreen_ = false;
    Vector2 pointerDelta_{0, 0};
    Vector2 scroll_{0, 0};
    std::string text_;
    std::vector<std::string> padButtonsDown_;
    int frameIndex_ = -1;
    mutable std::set<std::string, std::less<>> reported_;  // faults already logged once
};

}  // namespace ragbox

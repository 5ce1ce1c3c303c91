#pragma once
// The on-screen controls: a floating movement stick on the left half (pushed past its rim it
// locks running), look by dragging anywhere else, taps that click what they land on, and
// buttons, worked with fingers or with the mouse, drawn over the game with Dear ImGui.
#include <map>
#include <vector>

#include "platform/input/Bindings.h"
#include "platform/input/InputSource.h"
#include "platform/input/TouchLayout.h"

namespace ragbox {

class Input;

/// Added as the last source, it reads the fingers and mouse clicks the earlier sources
/// reported this frame (SDL, a script) and turns them into the controls' axes, keys and
/// buttons in the same frame. A finger that lands on a button belongs to it; one that lands
/// in the left half takes the stick there; any other is held back until it shows what it is:
/// moved past the tap slop it turns the view, lifted before that it is a tap, handed on as a
/// press and release where it landed (the same pick a mouse click makes), and rested for the
/// hold time it is handed on as a press that then follows the finger (dragging a body). The
/// game never sees a finger or click that a control keeps. Fingers and clicks on the game's
/// own UI controls are left to them.
class TouchControls : public InputSource {
public:
    /// `input` is read for the cursor lock: a locked mouse does not work the controls.
    explicit TouchControls(const Input& input, TouchLayout layout = TouchLayout::defaults());

    void setMode(TouchControlsMode mode) { mode_ = mode; }
    TouchControlsMode mode() const { return mode_; }
    /// Whether the controls show and respond: always, never, or once a finger touched; never
    /// while a menu, form or panel has the screen (Input::uiHasScreen).
    bool visible() const;
    const TouchLayout& layout() const { return layout_; }
    /// Pixels per dp of the screen (from its dots per inch); values under 1 count as 1.
    void setDensity(float pixelsPerDp);
    float density() const { return density_; }
    /// Edges of the screen kept free of controls (a notch, rounded corners), in pixels.
    void setSafeInsets(ScreenInsets insets) { insets_ = insets; }
    /// The screen the controls are laid out for now: its size, the density, the safe area
    /// and the HUD's boxes (Input::hudBoxes).
    TouchScreen screen() const;
    /// Where the controls lie on the current screen.
    const TouchPlacement& placement() const;
    /// Where the stick's ring is now: where a thumb holds it, else where it rests.
    PlacedCircle stick() const;
    /// Whether a thumb pushed the stick past its rim and running is locked.
    bool runLocked() const { return running_; }

    void poll(InputFrame& frame) override;
    /// Draws the controls into the current Dear ImGui frame; does nothing without one (or
    /// while hidden). Returns whether it drew.
    bool draw() const;

private:
    enum class Control { Stick, Pending, Look, Hold, Button };
    struct Contact {
        Control control = Control::Pending;
        int button = -1;
        Vector2 start{0, 0};
        Vector2 last{0, 0};
        double startTime = 0;
        bool strayed = false;  // it has left the tap slop at least once
    };
    static constexpr int kMouseContact = -1;

    bool take(const InputEvent& event, InputFrame& frame);
    bool takeTouch(const InputEvent& event, InputFrame& frame);
    bool takeMouse(const InputEvent& event, InputFrame& frame);
    bool begin(int contactId, Vector2 at, InputFrame& frame);
    void move(Contact& contact, Vector2 at, InputFrame& frame);
    void end(int contactId, Vector2 at, InputFrame& frame);
    bool hit(Vector2 at, Contact& out) const;
    void grabStick(Vector2 at, InputFrame& frame);
    void setStick(Vector2 at, InputFrame& frame);
    void releaseStick(InputFrame& frame);
    void setRunning(bool running, InputFrame& frame);
    bool withinSlop(const Contact& contact, Vector2 at) const;
    void pressThrough(int contactId, Vector2 at, InputFrame& frame) const;
    void releaseThrough(int contactId, Vector2 at, InputFrame& frame) const;
    void promoteHolds(InputFrame& frame);
    void finishLook(InputFrame& frame);
    void forget();
    bool mouseWorks() const;

    const Input& input_;
    TouchLayout layout_;
    TouchControlsMode mode_ = TouchControlsMode::Auto;
    float density_ = 1;
    ScreenInsets insets_;
    mutable TouchScreen placedFor_;
    mutable TouchPlacement placement_;
    mutable bool placed_ = false;
    bool touched_ = false;
    std::map<int, Contact> contacts_;
    std::vector<int> presses_;  // fingers holding each button
    Vector2 mouse_{0, 0};
    Vector2 stickCentre_{0, 0};
    Vector2 stick_{0, 0};
    bool running_ = false;
    double now_ = 0;  // unscaled seconds at the start of the frame being polled
    Vector2 lookDelta_{0, 0};
    Vector2 lookSent_{0, 0};
};

}  // namespace ragbox

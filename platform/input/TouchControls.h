#pragma once
// The on-screen controls: a movement stick, a look area and buttons, worked with fingers or
// with the mouse, drawn over the game with Dear ImGui.
#include <map>
#include <vector>

#include "platform/input/Bindings.h"
#include "platform/input/InputSource.h"
#include "platform/input/TouchLayout.h"

namespace ragbox {

class Input;

/// Added as the last source, it reads the fingers and mouse clicks the earlier sources
/// reported this frame (SDL, a script) and turns those that land on a control into the
/// control's axes, keys and buttons in the same frame. A finger or click that lands on a
/// control belongs to it: it is taken out of the frame, so the game never also sees it as a
/// touch or a mouse button. Everything else passes through untouched; the look area also
/// leaves fingers and clicks on the game's own UI buttons to them.
class TouchControls : public InputSource {
public:
    /// `input` is read for the cursor lock: a locked mouse does not work the controls.
    explicit TouchControls(const Input& input, TouchLayout layout = TouchLayout::defaults());

    void setMode(TouchControlsMode mode) { mode_ = mode; }
    TouchControlsMode mode() const { return mode_; }
    /// Whether the controls show and respond: always, never, or once a finger touched.
    bool visible() const;
    TouchLayout& layout() { return layout_; }
    /// Where a layout position lies on the current screen, in pixels from the bottom left.
    Vector2 pixels(Vector2 share) const;
    /// Pixels per unit of the layout's sizes (the screen's shorter side).
    float unit() const;

    void poll(InputFrame& frame) override;
    /// Draws the controls into the current Dear ImGui frame; does nothing without one (or
    /// while hidden). Returns whether it drew.
    bool draw() const;

private:
    enum class Control { Stick, Look, Button };
    struct Contact {
        Control control;
        int button = -1;
        Vector2 last{0, 0};
    };
    static constexpr int kMouseContact = -1;

    bool take(const InputEvent& event, InputFrame& frame);
    bool takeTouch(const InputEvent& event, InputFrame& frame);
    bool takeMouse(const InputEvent& event, InputFrame& frame);
    bool begin(int contactId, Vector2 at, InputFrame& frame);
    void move(Contact& contact, Vector2 at, InputFrame& frame);
    void end(int contactId, InputFrame& frame);
    bool hit(Vector2 at, Contact& out) const;
    void setStick(Vector2 at, InputFrame& frame);
    void finishLook(InputFrame& frame);
    bool mouseWorks() const;

    const Input& input_;
    TouchLayout layout_;
    TouchControlsMode mode_ = TouchControlsMode::Auto;
    bool touched_ = false;
    std::map<int, Contact> contacts_;
    std::vector<int> presses_;  // fingers holding each button
    Vector2 mouse_{0, 0};
    Vector2 stick_{0, 0};
    Vector2 lookDelta_{0, 0};
    Vector2 lookSent_{0, 0};
};

}  // namespace ragbox

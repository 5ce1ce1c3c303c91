#include "platform/input/TouchControls.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/core/Screen.h"

namespace ragbox {

using Type = InputEvent::Type;

TouchControls::TouchControls(const Input& input, TouchLayout layout)
    : input_(input), layout_(std::move(layout)), presses_(layout_.buttons.size(), 0) {}

bool TouchControls::visible() const {
    return mode_ == TouchControlsMode::Always || (mode_ == TouchControlsMode::Auto && touched_);
}

void TouchControls::poll(InputFrame& frame) {
    presses_.resize(layout_.buttons.size(), 0);
    lookDelta_ = {0, 0};
    for (InputEvent& event : frame.takeEvents()) {
        if (!take(event, frame)) frame.add(std::move(event));
    }
    finishLook(frame);
}

// True when the event belongs to a control (it is then not passed on).
bool TouchControls::take(const InputEvent& event, InputFrame& frame) {
    switch (event.type) {
        case Type::TouchBegin:
        case Type::TouchMove:
        case Type::TouchEnd:
        case Type::TouchCancel:
            return takeTouch(event, frame);
        case Type::FocusLost:
            // Input releases everything itself; the controls only forget their contacts.
            contacts_.clear();
            std::fill(presses_.begin(), presses_.end(), 0);
            stick_ = lookSent_ = {0, 0};
            return false;
        default:
            return takeMouse(event, frame);
    }
}

bool TouchControls::takeTouch(const InputEvent& event, InputFrame& frame) {
    if (event.type == Type::TouchBegin) {
        touched_ = true;
        return visible() && begin(event.fingerId, event.vector, frame);
    }
    auto contact = contacts_.find(event.fingerId);
    if (contact == contacts_.end()) return false;
    move(contact->second, event.vector, frame);
    if (event.type != Type::TouchMove) end(event.fingerId, frame);
    return true;
}

// The left mouse button works the controls like a finger while the cursor is free; the
// pointer's motion always passes on so that the pointer position stays true.
bool TouchControls::takeMouse(const InputEvent& event, InputFrame& frame) {
    if (event.type == Type::PointerTo || event.type == Type::PointerPlaced) {
        mouse_ = event.vector;
        auto contact = contacts_.find(kMouseContact);
        if (contact != contacts_.end()) move(contact->second, mouse_, frame);
        return false;
    }
    if (event.key != KeyCode::Mouse0) return false;
    if (event.type == Type::KeyDown) return mouseWorks() && begin(kMouseContact, mouse_, frame);
    if (event.type != Type::KeyUp || !contacts_.contains(kMouseContact)) return false;
    end(kMouseContact, frame);
    return true;
}

bool TouchControls::begin(int contactId, Vector2 at, InputFrame& frame) {
    Contact contact;
    if (contacts_.contains(contactId) || !hit(at, contact)) return false;
    contact.last = at;
    contacts_[contactId] = contact;
    if (contact.control == Control::Stick) setStick(at, frame);
    if (contact.control == Control::Button && presses_[size_t(contact.button)]++ == 0) {
        layout_.buttons[size_t(contact.button)].target.press(frame);
    }
    return true;
}

void TouchControls::move(Contact& contact, Vector2 at, InputFrame& frame) {
    if (contact.control == Control::Stick) setStick(at, frame);
    if (contact.control == Control::Look) lookDelta_ += at - contact.last;
    contact.last = at;
}

void TouchControls::end(int contactId, InputFrame& frame) {
    Contact contact = contacts_[contactId];
    contacts_.erase(contactId);
    if (contact.control == Control::Stick) {
        stick_ = {0, 0};
        frame.setAxis(layout_.horizontalAxis, 0);
        frame.setAxis(layout_.verticalAxis, 0);
    }
    if (contact.control == Control::Button && --presses_[size_t(contact.button)] == 0) {
        layout_.buttons[size_t(contact.button)].target.release(frame);
    }
}

// Buttons lie over the look area, so they are tried first.
bool TouchControls::hit(Vector2 at, Contact& out) const {
    for (size_t i = 0; i < layout_.buttons.size(); ++i) {
        const TouchButton& b = layout_.buttons[i];
        if (glm::distance(at, pixels(b.center)) > b.radius * unit()) continue;
        out = {Control::Button, int(i)};
        return true;
    }
    float stickDistance = glm::distance(at, pixels(layout_.stickCenter));
    if (stickDistance <= layout_.stickRadius * layout_.stickReach * unit()) {
        out = {Control::Stick};
        return true;
    }
    Vector2 low = pixels(layout_.lookMin), high = pixels(layout_.lookMax);
    bool inLook = at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
    // The look area lies under the game's own UI, whose buttons keep their fingers.
    inLook = inLook && !input_.uiControlAt(at);
    if (inLook) out = {Control::Look};
    return inLook;
}

void TouchControls::setStick(Vector2 at, InputFrame& frame) {
    Vector2 offset = (at - pixels(layout_.stickCenter)) / (layout_.stickRadius * unit());
    float length = glm::length(offset);
    stick_ = length > 1 ? offset / length : offset;
    frame.setAxis(layout_.horizontalAxis, stick_.x);
    frame.setAxis(layout_.verticalAxis, stick_.y);
}

// A look drag sets the look axes every frame it lasts (0 while the finger rests) and once
// more after it ends, since a directly set axis holds its value until set again.
void TouchControls::finishLook(InputFrame& frame) {
    bool looking = false;
    for (const auto& [id, contact] : contacts_)
        looking = looking || contact.control == Control::Look;
    Vector2 value = lookDelta_ * layout_.lookSensitivity;
    if (!looking && value == Vector2(0, 0) && lookSent_ == Vector2(0, 0)) return;
    frame.setAxis(layout_.lookXAxis, value.x);
    frame.setAxis(layout_.lookYAxis, value.y);
    lookSent_ = value;
}

bool TouchControls::mouseWorks() const {
    return visible() && input_.cursorLockState() != CursorLockMode::Locked;
}

// Sizes are shares of the screen's shorter side.
float TouchControls::unit() const {
    return float(std::min(input_.screen().width(), input_.screen().height()));
}

// Across, a share is of a 16:9 screen as tall as this one, measured from the nearer side edge:
// the controls keep their places under the thumbs, and clear of the HUD's corners, on 4:3 and
// 21:9 screens alike (no narrower than 4:3 of the width, for screens held upright).
Vector2 TouchControls::pixels(Vector2 share) const {
    const float width = float(input_.screen().width()), height = float(input_.screen().height());
    const float across = std::min(height * 16 / 9, width * 4 / 3);
    const float x = share.x <= 0.5f ? share.x * across : width - (1 - share.x) * across;
    return {x, share.y * height};
}

}  // namespace ragbox

#include "platform/input/TouchControls.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace ragbox {

using Type = InputEvent::Type;

namespace {

bool sameScreen(const TouchScreen& a, const TouchScreen& b) {
    return a.size == b.size && a.density == b.density && a.safe == b.safe && a.hud == b.hud;
}

}  // namespace

// presses_ is sized from layout_, not from the moved-from parameter; this relies on layout_ being
// declared before presses_.
TouchControls::TouchControls(const Input& input, TouchLayout layout)
    : input_(input), layout_(std::move(layout)), presses_(layout_.buttons.size(), 0) {}

// Only in play: on a menu or a panel the fingers belong to its buttons.
bool TouchControls::visible() const {
    if (input_.uiHasScreen()) return false;
    return mode_ == TouchControlsMode::Always || (mode_ == TouchControlsMode::Auto && touched_);
}

// Desktops report about 96 dots per inch at their everyday scale, where a pixel already is
// the smallest size people use; a control shrunk below one pixel per dp would shrink under the
// finger too.
void TouchControls::setDensity(float pixelsPerDp) {
    density_ = pixelsPerDp >= 1 ? pixelsPerDp : 1;
}

TouchScreen TouchControls::screen() const {
    return {Vector2(float(input_.screen().width()), float(input_.screen().height())), density_,
            insets_, input_.hudBoxes()};
}

const TouchPlacement& TouchControls::placement() const {
    TouchScreen now = screen();
    if (!placed_ || !sameScreen(now, placedFor_)) {
        placement_ = layout_.place(now);
        placedFor_ = std::move(now);
        placed_ = true;
    }
    return placement_;
}

PlacedCircle TouchControls::stick() const {
    const PlacedCircle rest = placement().stickRest;
    for (const auto& [id, contact] : contacts_) {
        if (contact.control == Control::Stick) return {stickCentre_, rest.radius};
    }
    return rest;
}

void TouchControls::poll(InputFrame& frame) {
    presses_.resize(layout_.buttons.size(), 0);
    now_ = frame.unscaledTime();
    lookDelta_ = {0, 0};
    for (InputEvent& event : frame.takeEvents()) {
        if (!take(event, frame)) frame.add(std::move(event));
    }
    promoteHolds(frame);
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
            forget();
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
    auto found = contacts_.find(event.fingerId);
    if (found == contacts_.end()) return false;
    Contact& contact = found->second;
    if (contact.control == Control::Hold) {
        // The game has had this finger since its hold began.
        if (event.type != Type::TouchMove) contacts_.erase(found);
        return false;
    }
    move(contact, event.vector, frame);
    // The system took the finger: a tap that never finished clicks nothing.
    if (event.type == Type::TouchCancel) contact.strayed = true;
    if (contact.strayed && contact.control == Control::Pending) contact.control = Control::Look;
    if (event.type != Type::TouchMove) end(event.fingerId, event.vector, frame);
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
    auto contact = contacts_.find(kMouseContact);
    if (event.type != Type::KeyUp || contact == contacts_.end()) return false;
    if (contact->second.control == Control::Hold) {
        contacts_.erase(contact);
        return false;
    }
    end(kMouseContact, mouse_, frame);
    return true;
}

bool TouchControls::begin(int contactId, Vector2 at, InputFrame& frame) {
    Contact contact;
    if (contacts_.contains(contactId) || !hit(at, contact)) return false;
    contact.start = contact.last = at;
    contact.startTime = now_;
    contacts_[contactId] = contact;
    if (contact.control == Control::Stick) grabStick(at, frame);
    if (contact.control == Control::Button && presses_[size_t(contact.button)]++ == 0) {
        layout_.buttons[size_t(contact.button)].target.press(frame);
    }
    return true;
}

void TouchControls::move(Contact& contact, Vector2 at, InputFrame& frame) {
    contact.strayed = contact.strayed || !withinSlop(contact, at);
    if (contact.control == Control::Stick) setStick(at, frame);
    if (contact.control == Control::Pending && contact.strayed) contact.control = Control::Look;
    // The look counts from where the finger landed, so the slop costs no turn.
    if (contact.control == Control::Look) lookDelta_ += at - contact.last;
    if (contact.control != Control::Pending) contact.last = at;
}

void TouchControls::end(int contactId, Vector2 at, InputFrame& frame) {
    const Contact contact = contacts_[contactId];
    contacts_.erase(contactId);
    const bool quick = now_ - contact.startTime < layout_.holdSeconds;
    const bool tap = contact.control == Control::Pending ||
                     (contact.control == Control::Stick && quick && !contact.strayed);
    if (contact.control == Control::Stick) releaseStick(frame);
    if (tap) {
        pressThrough(contactId, contact.start, frame);
        releaseThrough(contactId, at, frame);
    }
    if (contact.control == Control::Button && --presses_[size_t(contact.button)] == 0) {
        layout_.buttons[size_t(contact.button)].target.release(frame);
    }
}

// Buttons first; then the game's own UI controls keep their fingers; then the left half is the
// stick's (for one thumb at a time) and everywhere else waits to become a look or a tap.
bool TouchControls::hit(Vector2 at, Contact& out) const {
    const TouchPlacement& placed = placement();
    for (size_t i = 0; i < placed.buttons.size(); ++i) {
        if (glm::distance(at, placed.buttons[i].centre) > placed.buttons[i].radius) continue;
        out.control = Control::Button;
        out.button = int(i);
        return true;
    }
    if (input_.uiControlAt(at)) return false;
    const bool stickFree = std::none_of(contacts_.begin(), contacts_.end(), [](const auto& c) {
        return c.second.control == Control::Stick;
    });
    out.control = stickFree && placed.stickZone.contains(at) ? Control::Stick : Control::Pending;
    return true;
}

void TouchControls::grabStick(Vector2 at, InputFrame& frame) {
    stickCentre_ = at;
    setStick(at, frame);
}

void TouchControls::setStick(Vector2 at, InputFrame& frame) {
    const Vector2 offset = (at - stickCentre_) / placement().stickRest.radius;
    const float length = glm::length(offset);
    stick_ = length > 1 ? offset / length : offset;
    frame.setAxis(layout_.horizontalAxis, stick_.x);
    frame.setAxis(layout_.verticalAxis, stick_.y);
    if (length > layout_.runReach) setRunning(true, frame);
    if (length < layout_.runRelease) setRunning(false, frame);
}

void TouchControls::releaseStick(InputFrame& frame) {
    stick_ = {0, 0};
    frame.setAxis(layout_.horizontalAxis, 0);
    frame.setAxis(layout_.verticalAxis, 0);
    setRunning(false, frame);
}

void TouchControls::setRunning(bool running, InputFrame& frame) {
    if (running == running_) return;
    running_ = running;
    if (running)
        layout_.runTarget.press(frame);
    else
        layout_.runTarget.release(frame);
}

bool TouchControls::withinSlop(const Contact& contact, Vector2 at) const {
    return glm::distance(at, contact.start) <= layout_.tapSlop * density_;
}

// A finger the controls held back reaches the game as a finger of its own, which works pointer
// button 0 where it is; the mouse as its left button, at the pointer.
void TouchControls::pressThrough(int contactId, Vector2 at, InputFrame& frame) const {
    if (contactId == kMouseContact)
        frame.mouseButtonDown(0);
    else
        frame.touchBegan(contactId, at);
}

void TouchControls::releaseThrough(int contactId, Vector2 at, InputFrame& frame) const {
    if (contactId == kMouseContact)
        frame.mouseButtonUp(0);
    else
        frame.touchEnded(contactId, at);
}

void TouchControls::promoteHolds(InputFrame& frame) {
    for (auto& [id, contact] : contacts_) {
        if (contact.control != Control::Pending) continue;
        if (now_ - contact.startTime < layout_.holdSeconds) continue;
        contact.control = Control::Hold;
        pressThrough(id, contact.start, frame);
    }
}

// A look drag sets the look axes every frame it lasts (0 while the finger rests) and once
// more after it ends, since a directly set axis holds its value until set again.
void TouchControls::finishLook(InputFrame& frame) {
    bool looking = false;
    for (const auto& [id, contact] : contacts_)
        looking = looking || contact.control == Control::Look;
    const Vector2 value = lookDelta_ / density_ * layout_.lookSensitivity;
    if (!looking && value == Vector2(0, 0) && lookSent_ == Vector2(0, 0)) return;
    frame.setAxis(layout_.lookXAxis, value.x);
    frame.setAxis(layout_.lookYAxis, value.y);
    lookSent_ = value;
}

void TouchControls::forget() {
    contacts_.clear();
    std::fill(presses_.begin(), presses_.end(), 0);
    stick_ = lookSent_ = {0, 0};
    running_ = false;
}

bool TouchControls::mouseWorks() const {
    return visible() && input_.cursorLockState() != CursorLockMode::Locked;
}

}  // namespace ragbox

/*
 * Turns each reporting call into an InputEvent that fills only the fields its kind uses and leaves
 * the rest at their defaults. Events go to the end of one list, so the order of the calls is the
 * order in which they are read back.
 */
#include "platform/input/InputFrame.h"

#include <iterator>
#include <string>

namespace ragbox {

void InputFrame::mouseButtonDown(int button) {
    // Button 2 becomes a KeyDown of Mouse2; button 3 has no key, so no event is added.
    if (const auto key = mouseButtonKey(button)) keyDown(*key);
}

void InputFrame::mouseButtonUp(int button) {
    if (const auto key = mouseButtonKey(button)) keyUp(*key);
}

void InputFrame::buttonDown(std::string_view name) {
    // The event holds its own copy of the name, so the caller's view need only last for this call.
    add({.type = InputEvent::Type::ButtonDown, .name = std::string(name)});
}

void InputFrame::buttonUp(std::string_view name) {
    add({.type = InputEvent::Type::ButtonUp, .name = std::string(name)});
}

void InputFrame::pointerMovedTo(Vector2 position) {
    add({.type = InputEvent::Type::PointerTo, .vector = position});
}

void InputFrame::pointerPlacedAt(Vector2 position) {
    add({.type = InputEvent::Type::PointerPlaced, .vector = position});
}

void InputFrame::pointerMovedBy(Vector2 delta) {
    add({.type = InputEvent::Type::PointerBy, .vector = delta});
}

void InputFrame::scrolled(Vector2 delta) {
    add({.type = InputEvent::Type::Scroll, .vector = delta});
}

void InputFrame::setAxis(std::string_view name, float value) {
    // The value is stored as given, without clamping.
    add({.type = InputEvent::Type::Axis, .name = std::string(name), .value = value});
}

void InputFrame::touchBegan(int fingerId, Vector2 position) {
    touch(InputEvent::Type::TouchBegin, fingerId, position);
}

void InputFrame::touchMoved(int fingerId, Vector2 position) {
    touch(InputEvent::Type::TouchMove, fingerId, position);
}

void InputFrame::touchEnded(int fingerId, Vector2 position) {
    touch(InputEvent::Type::TouchEnd, fingerId, position);
}

void InputFrame::touchCanceled(int fingerId, Vector2 position) {
    touch(InputEvent::Type::TouchCancel, fingerId, position);
}

void InputFrame::padButtonDown(std::string_view name) {
    add({.type = InputEvent::Type::PadButtonDown, .name = std::string(name)});
}

void InputFrame::typed(std::string_view text) {
    add({.type = InputEvent::Type::Text, .name = std::string(text)});
}

void InputFrame::append(InputFrame& other) {
    // Moving spares copying the strings; the clear then removes the moved-from events, which would
    // otherwise be appended again next time. `other` must not be this frame, since a vector cannot
    // insert its own range.
    events_.insert(events_.end(), std::make_move_iterator(other.events_.begin()),
                   std::make_move_iterator(other.events_.end()));
    other.events_.clear();
}

void InputFrame::touch(InputEvent::Type type, int fingerId, Vector2 position) {
    // Designated initializers must follow the order of InputEvent's fields: vector before
    // fingerId.
    add({.type = type, .vector = position, .fingerId = fingerId});
}

}  // namespace ragbox

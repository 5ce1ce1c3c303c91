/*
 * Turns the events of the input sources into one consistent state per frame for keys, named
 * buttons, axes, touches and the pointer. beginFrame() drives it, and the queries then read what
 * it left until the next frame. Keys exist in two views: keys_ holds everything and answers the UI
 * queries, while worldKeys_ is a copy without the pointer presses claimed by the UI or the cursor
 * lock, and answers the rest. Events that cannot take effect yet are carried into the next frame.
 * A query for an unknown name or pointer button logs the fault once and reads as not pressed or 0.
 */
#include "platform/input/Input.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace ragbox {
namespace {

using Type = InputEvent::Type;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Faults of a source name where the event came from (a script line) when it is known.
std::string sourcePlace(const InputEvent& event) {
    return event.origin.empty() ? "input source" : event.origin;
}

}  // namespace

// Keeps a reference to `screen`, so the screen must outlive this object, and mousePosition()
// follows its current size.
Input::Input(Log& log, const Screen& screen) : log_(log), screen_(screen) {
    defineDefaults();
}

// Not delegating: a delegated-to constructor would bind the reference before this object is
// one, which clang's sanitizer reports as a member access through an object not yet built.
Input::Input(Log& log) : log_(log), screen_(ownScreen_) {
    defineDefaults();
}

// Repeats the names and keys of defaultKeyboard() in Bindings.cpp, so input works before any
// bindings are applied. A change to one needs the same change in the other to keep them in step.
void Input::defineDefaults() {
    using K = KeyCode;
    defineButton("Fire1", {K::Mouse0, K::LeftControl});
    defineButton("Fire2", {K::Mouse1, K::LeftAlt});
    defineButton("Jump", {K::Space});
    defineButton("Submit", {K::Return});
    defineButton("Cancel", {K::Escape});
    defineAxis("Horizontal", VirtualAxis::fromKeys({K::A, K::LeftArrow}, {K::D, K::RightArrow}));
    defineAxis("Vertical", VirtualAxis::fromKeys({K::S}, {K::W}));
    defineAxis("Mouse X", VirtualAxis::fromPointer(0));
    defineAxis("Mouse Y", VirtualAxis::fromPointer(1));
}

std::unique_ptr<Input> Input::createDefault(EngineServices& services) {
    return std::make_unique<Input>(services.log(), services.get<Screen>());
}

// Passes unscaled times, so a slowed or paused game clock does not slow the input axes.
void Input::frameStarted(const Time& time) {
    beginFrame(time.frameCount(), time.unscaledTimeAsDouble(), time.unscaledDeltaTime());
}

// The order matters. startFrame() would wipe fresh edges and motion if it ran after the events;
// claims need the final key states and pointer position; and the virtual inputs read worldKeys_,
// which claimPointerPresses() rebuilds.
void Input::beginFrame(int frameIndex, double unscaledTime, float unscaledDeltaTime) {
    frameIndex_ = frameIndex;
    startFrame();
    InputFrame frame(frameIndex, unscaledTime, unscaledDeltaTime);
    for (const auto& source : sources_) source->poll(frame);
    applyEvents(frame.takeEvents());
    claimPointerPresses();
    updateVirtualInputs(unscaledDeltaTime);
}

// Forgets all presses, claims, touches and waiting events, but keeps the button and axis
// definitions, the sources, the cursor state and pointerPosition_. It also withdraws
// clicksLockCursor_ and any cursor lock request, so these have to be set again afterwards.
void Input::clear() {
    carried_.clear();
    keys_.reset();
    worldKeys_.reset();
    mouseClaims_.fill(PointerClaim::World);
    fingerClaim_ = PointerClaim::World;
    clicksLockCursor_ = false;
    cursorLockRequested_ = false;
    for (auto& [name, b] : buttons_) b.reset();
    for (auto& [name, a] : axes_) a.reset();
    touches_.reset();
    fingerPointer_.reset();
    pointerFinger_.reset();
    pointerDelta_ = {0, 0};
    scroll_ = {0, 0};
    text_.clear();
    padButtonsDown_.clear();
}

// Only tells the sources. The named buttons and axes change through Bindings::applyTo().
void Input::bindingsChanged(const Bindings& bindings) {
    for (const auto& source : sources_) source->bindingsChanged(bindings);
}

void Input::defineButton(const std::string& name, std::vector<KeyCode> keys) {
    // Redefining a name puts a new VirtualButton in its place, so a press the old one held is
    // lost.
    buttons_.insert_or_assign(name, VirtualButton(std::move(keys)));
}

void Input::defineAxis(const std::string& name, VirtualAxis axis) {
    axes_.insert_or_assign(name, std::move(axis));
}

// Resets what lasts a single frame: edges, motion, scroll, text and pad presses. Held keys and
// pointer claims stay, because they span frames.
void Input::startFrame() {
    keys_.beginFrame();
    for (auto& [name, b] : buttons_) b.beginFrame();
    touches_.beginFrame();
    fingerPointer_.beginFrame();
    pointerDelta_ = {0, 0};
    scroll_ = {0, 0};
    text_.clear();
    padButtonsDown_.clear();
}

// Deferred events go first, so every key and finger keeps the order its events arrived in.
void Input::applyEvents(std::vector<InputEvent> fresh) {
    // Emptying carried_ before the loop lets the loop fill it again with events that still have to
    // wait, without walking a list it is changing.
    std::vector<InputEvent> pending = std::exchange(carried_, {});
    pending.insert(pending.end(), std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
    for (InputEvent& event : pending) {
        if (!apply(event)) carried_.push_back(std::move(event));
    }
}

// Returns false when the event has to wait for the next frame.
bool Input::apply(const InputEvent& event) {
    switch (event.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            return applyKey(event);
        case Type::ButtonDown:
        case Type::ButtonUp:
            return applyButton(event);
        case Type::TouchBegin:
        case Type::TouchMove:
        case Type::TouchEnd:
        case Type::TouchCancel:
            return applyTouch(event);
        default:
            applyInstant(event);
            return true;
    }
}

// Events that never wait: motion and text add up over the frame, axes take the last value.
void Input::applyInstant(const InputEvent& event) {
    if (event.type == Type::PointerTo) {
        // Motion is the difference between positions, so it must be taken before the position is
        // overwritten. A move from (100, 50) to (110, 45) adds (10, -5), and several moves in a
        // frame add up to the whole path.
        pointerDelta_ += event.vector - pointerPosition_;
        pointerPosition_ = event.vector;
    }
    // Sets the position without any motion; the next PointerTo measures from here.
    if (event.type == Type::PointerPlaced) pointerPosition_ = event.vector;
    // Adds motion without moving pointerPosition_.
    if (event.type == Type::PointerBy) pointerDelta_ += event.vector;
    if (event.type == Type::Scroll) scroll_ += event.vector;
    if (event.type == Type::Axis) applyAxis(event);
    if (event.type == Type::Text) text_ += event.name;
    if (event.type == Type::PadButtonDown) padButtonsDown_.push_back(event.name);
    // Also wipes what earlier events of this frame added and those already put back in carried_.
    // Later events of the same batch still apply, since applyEvents() walks its own list.
    if (event.type == Type::FocusLost) clear();
}

bool Input::applyKey(const InputEvent& event) {
    if (keyIndex(event.key) >= kKeyCodeCount) {
        reportOnce(sourcePlace(event), "key event without a valid key code");
        // True means finished with, not accepted. Returning false would carry the bad event into
        // every following frame.
        return true;
    }
    const bool pressed = event.type == Type::KeyDown;
    return keys_.report(event.key, pressed) != SwitchState::Outcome::Deferred;
}

// A locked cursor reads as the middle of the screen, (640, 360) at 1280 × 720. A pointing finger
// overrides that, because it touches a real place even while the cursor is locked.
Vector3 Input::mousePosition() const {
    if (cursor_.lockState() == CursorLockMode::Locked && !pointerByFinger()) {
        return {float(screen_.width()) / 2, float(screen_.height()) / 2, 0};
    }
    return {pointerPosition_, 0};
}

bool Input::applyButton(const InputEvent& event) {
    const auto it = buttons_.find(event.name);
    if (it == buttons_.end()) {
        reportOnce(sourcePlace(event), "unknown button " + inQuotes(event.name) + " pressed");
        return true;
    }
    const bool pressed = event.type == Type::ButtonDown;
    // A press reported by name goes to the button's direct switch and touches no key, which is why
    // anyKey() has to look at the buttons too.
    return it->second.direct().report(pressed) != SwitchState::Outcome::Deferred;
}

void Input::applyAxis(const InputEvent& event) {
    // Either fault leaves the axis values as they were, so a NaN or infinity does not reach code
    // that calculates with them.
    const auto it = axes_.find(event.name);
    if (it == axes_.end()) {
        reportOnce(sourcePlace(event), "unknown axis " + inQuotes(event.name) + " set");
    } else if (!std::isfinite(event.value)) {
        reportOnce(sourcePlace(event),
                   "axis " + inQuotes(event.name) + " set to a non-finite value");
    } else {
        it->second.setDirect(event.value);
    }
}

bool Input::applyTouch(const InputEvent& event) {
    const TouchSet::Outcome outcome = reportTouch(event);
    const std::string finger = "finger " + std::to_string(event.fingerId);
    if (outcome == TouchSet::Outcome::Unknown)
        reportOnce(sourcePlace(event), finger + " is not down");
    if (outcome == TouchSet::Outcome::Duplicate) {
        reportOnce(sourcePlace(event), finger + " is already down");
    }
    // A deferred touch is applied again next frame, so it must not point yet, and a faulty one
    // must not point at all.
    if (outcome == TouchSet::Outcome::Applied) pointWithFinger(event);
    return outcome != TouchSet::Outcome::Deferred;
}

// The first finger down works pointer button 0 where it touches, as touch screens do, so that
// taps click the UI, pick and drag. Its position is placed, not moved: a tap must not turn a
// view that follows the pointer's motion. A cancelled touch lets go off the screen, so the
// system taking the finger clicks nothing.
void Input::pointWithFinger(const InputEvent& event) {
    if (event.type == Type::TouchBegin) {
        // A finger landing in the frame the pointing one lifted cannot press again: it does not
        // point.
        if (pointerFinger_ || fingerPointer_.report(true) != SwitchState::Outcome::Applied) return;
        // Moves and lifts are matched against this id, so other fingers neither drag nor release
        // the pointer. If finger 1 points and finger 2 lands, lifting 1 does not hand over to 2; a
        // finger has to land anew.
        pointerFinger_ = event.fingerId;
    } else if (pointerFinger_ != event.fingerId) {
        return;
    }
    pointerPosition_ = event.type == Type::TouchCancel ? Vector2(-1, -1) : event.vector;
    if (event.type == Type::TouchMove || event.type == Type::TouchBegin) return;
    fingerPointer_.report(false);
    pointerFinger_.reset();
}

TouchSet::Outcome Input::reportTouch(const InputEvent& event) {
    switch (event.type) {
        case Type::TouchBegin:
            return touches_.began(event.fingerId, event.vector);
        case Type::TouchMove:
            return touches_.moved(event.fingerId, event.vector);
        case Type::TouchEnd:
            return touches_.ended(event.fingerId, event.vector, TouchPhase::Ended);
        // Only TouchCancel ends up here, as apply() sends no other types than the four touch
        // events.
        default:
            return touches_.ended(event.fingerId, event.vector, TouchPhase::Canceled);
    }
}

// Reads worldKeys_, not keys_: with "Fire1" on Mouse0, a click that the UI claimed does not fire
// as well.
void Input::updateVirtualInputs(float unscaledDeltaTime) {
    for (auto& [name, b] : buttons_) b.update(worldKeys_);
    for (auto& [name, a] : axes_) a.update(worldKeys_, pointerDelta_, unscaledDeltaTime);
}

// A claim is made when the press goes down and lasts through the frame of its release, so
// the world never sees half a press (an up edge without its down, a drag without its start).
void Input::claimPointerPresses() {
    // Starts from a full copy each frame, so a key withheld earlier returns as soon as its claim
    // is over.
    worldKeys_ = keys_;
    for (int button = 0; button < int(mouseClaims_.size()); ++button) {
        // Dereferenced unchecked: mouseClaims_ must not have more entries than mouseButtonKey()
        // has buttons.
        const KeyCode key = *mouseButtonKey(button);
        PointerClaim& claim = mouseClaims_[size_t(button)];
        // Only a new press decides the claim; the pointer may then move anywhere. Pressed over a
        // control in frame 1, held in 2 and released in 3, the button stays Ui through 3 and
        // returns to World in 4.
        if (keys_.wentDown(key))
            claim = claimForMousePress();
        else if (!keys_.held(key) && !keys_.wentUp(key))
            claim = PointerClaim::World;
        if (claim != PointerClaim::World) worldKeys_.withhold(key);
    }
    if (fingerPointer_.wentDown()) {
        // A finger's press belongs to the UI or the world. Unlike a mouse press it ignores the
        // cursor's lock state and never claims CursorLock.
        fingerClaim_ = uiControlAt(pointerPosition_) ? PointerClaim::Ui : PointerClaim::World;
    } else if (!fingerPointer_.held() && !fingerPointer_.wentUp()) {
        fingerClaim_ = PointerClaim::World;
    }
}

// A locked cursor aims the view, so its presses are the world's; a free one clicks what it
// points at.
PointerClaim Input::claimForMousePress() const {
    // Must come before the UI test: PointerBy motion leaves pointerPosition_ alone, so under a
    // locked cursor it may still lie over a control the player is not pointing at.
    if (cursor_.lockState() == CursorLockMode::Locked) return PointerClaim::World;
    if (uiControlAt(pointerPosition_)) return PointerClaim::Ui;
    return clicksLockCursor_ ? PointerClaim::CursorLock : PointerClaim::World;
}

// Answers from worldKeys_, so a mouse button whose press was claimed reads as up here too.
bool Input::getKey(std::string_view name) const {
    const auto key = namedKey(name);
    return key && worldKeys_.held(*key);
}

bool Input::getKeyDown(std::string_view name) const {
    const auto key = namedKey(name);
    return key && worldKeys_.wentDown(*key);
}

bool Input::getKeyUp(std::string_view name) const {
    const auto key = namedKey(name);
    return key && worldKeys_.wentUp(*key);
}

bool Input::getButton(std::string_view name) const {
    const VirtualButton* b = button(name);
    return b != nullptr && b->held();
}

bool Input::getButtonDown(std::string_view name) const {
    const VirtualButton* b = button(name);
    return b != nullptr && b->wentDown();
}

bool Input::getButtonUp(std::string_view name) const {
    const VirtualButton* b = button(name);
    return b != nullptr && b->wentUp();
}

float Input::getAxis(std::string_view name) const {
    const VirtualAxis* a = axis(name);
    return a != nullptr ? a->value() : 0.0f;
}

float Input::getAxisRaw(std::string_view name) const {
    const VirtualAxis* a = axis(name);
    return a != nullptr ? a->raw() : 0.0f;
}

float Input::getAxisDirect(std::string_view name) const {
    const VirtualAxis* a = axis(name);
    return a != nullptr ? a->direct() : 0.0f;
}

bool Input::getMouseButton(int button) const {
    const auto key = mouseKey(button);
    // The finger is kept apart from the key sets, so it has to be added here for button 0.
    // getKey() and buttons bound to Mouse0 do not see it.
    const bool finger = button == 0 && fingerSeenByWorld() && fingerPointer_.held();
    return key && (worldKeys_.held(*key) || finger);
}

bool Input::getMouseButtonDown(int button) const {
    const auto key = mouseKey(button);
    const bool finger = button == 0 && fingerSeenByWorld() && fingerPointer_.wentDown();
    return key && (worldKeys_.wentDown(*key) || finger);
}

bool Input::getMouseButtonUp(int button) const {
    const auto key = mouseKey(button);
    const bool finger = button == 0 && fingerSeenByWorld() && fingerPointer_.wentUp();
    return key && (worldKeys_.wentUp(*key) || finger);
}

// Ignores claims, so the UI also sees presses that belong to the world; pointerClaim() tells them
// apart for the mouse.
bool Input::uiMouseButton(int button) const {
    const auto key = mouseKey(button);
    return key && (keys_.held(*key) || (button == 0 && fingerPointer_.held()));
}

bool Input::uiMouseButtonDown(int button) const {
    const auto key = mouseKey(button);
    return key && (keys_.wentDown(*key) || (button == 0 && fingerPointer_.wentDown()));
}

bool Input::uiMouseButtonUp(int button) const {
    const auto key = mouseKey(button);
    return key && (keys_.wentUp(*key) || (button == 0 && fingerPointer_.wentUp()));
}

PointerClaim Input::pointerClaim(int button) const {
    // Keeps a bad number from indexing the array. The answer covers the mouse only; a finger's
    // claim is held in fingerClaim_.
    if (!mouseKey(button)) return PointerClaim::World;
    return mouseClaims_[size_t(button)];
}

bool Input::cursorLockClickReleased() const {
    // Works because the claim outlasts the press through its release frame. The edge comes from
    // keys_, since worldKeys_ withholds a claimed button.
    return mouseClaims_[0] == PointerClaim::CursorLock && keys_.wentUp(KeyCode::Mouse0);
}

// Valid indices run from 0 to the touch count minus 1. Any other yields a default Touch and logs
// on every call, not once as the name lookups do.
Touch Input::getTouch(int index) const {
    if (index >= 0 && index < touches_.count()) return touches_.at(index);
    log_.error("input: touch index " + std::to_string(index) + " out of range; " +
               std::to_string(touches_.count()) + " touches this frame");
    return Touch{};
}

// Counts keys the world may see and buttons pressed by name. A claimed mouse press does not count,
// nor does a finger on the screen.
bool Input::anyKey() const {
    if (worldKeys_.anyHeld()) return true;
    for (const auto& [name, b] : buttons_) {
        if (b.directHeld()) return true;
    }
    return false;
}

bool Input::anyKeyDown() const {
    if (worldKeys_.anyWentDown()) return true;
    for (const auto& [name, b] : buttons_) {
        if (b.directWentDown()) return true;
    }
    return false;
}

std::optional<KeyCode> Input::namedKey(std::string_view name) const {
    const auto key = keyFromName(name);
    if (!key) reportOnce("input", "unknown key name " + inQuotes(name));
    return key;
}

const VirtualButton* Input::button(std::string_view name) const {
    const auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    reportOnce("input", "unknown button " + inQuotes(name));
    return nullptr;
}

const VirtualAxis* Input::axis(std::string_view name) const {
    const auto it = axes_.find(name);
    if (it != axes_.end()) return &it->second;
    reportOnce("input", "unknown axis " + inQuotes(name));
    return nullptr;
}

std::optional<KeyCode> Input::mouseKey(int button) const {
    const auto key = mouseButtonKey(button);
    if (!key)
        reportOnce("input",
                   "pointer button " + std::to_string(button) + " does not exist; use 0, 1 or 2");
    return key;
}

// A name that is wrong is wrong every frame: one line per distinct fault keeps the log useful.
void Input::reportOnce(std::string_view where, const std::string& what) const {
    // The place is part of the text, so the same fault from two script lines is logged twice, once
    // for each. clear() does not empty reported_, so losing focus does not repeat old faults.
    std::string line = std::string(where) + ": " + what;
    if (reported_.insert(line).second) log_.error(line);
}

}  // namespace ragbox

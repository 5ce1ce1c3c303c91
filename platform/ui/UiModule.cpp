/*
 * Routes input to the UI controls and produces what the UI draws. beginFrame() lays out the
 * canvases, finds what lies under the mouse or a finger, and passes presses, drags, releases and
 * typing to controls. The drawing pass is separate: beginGui() builds the list, addGuiLabel()
 * appends to it and endGui() paints it, in that order. Both passes share the screen size and the
 * hovered, pressed and focused controls, which are kept as Ref handles and tested for null before
 * use.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiLayout.h"
#include "platform/ui/ImGuiUiPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiRect.h"

namespace ragbox {
namespace {

// Objects that catch the pointer: whatever draws, or takes presses. A press on a button's
// label reaches the button because the control is looked up from the hit object upwards.
bool catchesPointer(const GameObject& object) {
    return object.getComponent<Image>() || object.getComponent<Text>() ||
           object.getComponent<Selectable>();
}

/// The topmost object at `point` that catches the pointer, or null.
const UiNode* topmostAt(const std::vector<UiNode>& nodes, Vector2 point) {
    // Walks backwards because later nodes are drawn later, and so lie on top.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->rect.contains(point) && catchesPointer(*node->object)) return &*node;
    }
    return nullptr;
}

Selectable* interactableOf(const UiNode* node) {
    if (!node) return nullptr;
    // Only the control this lookup finds is considered: if it is not interactable the result is
    // null, and no control further up is tried.
    Selectable* control = node->object->getComponentInParent<Selectable>();
    return control && control->isInteractable() ? control : nullptr;
}

}  // namespace

UiModule::UiModule(Engine& engine) : engine_(engine) {}

Vector2 UiModule::screenSizeOf(const Engine& engine) {
    const UiModule* ui = engine.module<UiModule>();
    return ui ? ui->screenSize() : kDefaultScreenSize;
}

void UiModule::addCanvas(Canvas& canvas) {
    // Removing first keeps a canvas from being listed twice; adding it again moves it to the end.
    removeCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UiModule::removeCanvas(Canvas& canvas) {
    // Also drops handles whose canvas is gone, so the list does not collect dead entries.
    std::erase_if(canvases_,
                  [&](const Ref<Canvas>& c) { return c.isNull() || c.get() == &canvas; });
}

std::vector<Canvas*> UiModule::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : canvases_) {
        if (Canvas* canvas = c.get()) out.push_back(canvas);
    }
    // The stable sort keeps canvases of equal sortingOrder in the order they were added, so the
    // later one is on top.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiModule::takeFocus(InputField& field) {
    InputField* previous = focused_.get();
    // Stored before the previous field is unfocused: unfocus() raises onEndEdit, and if a listener
    // moves the focus again, nothing here overwrites its choice on return.
    focused_ = Ref<InputField>(field);
    if (previous && previous != &field) previous->unfocus();
}

InputField* UiModule::focusedField() const {
    InputField* field = focused_.get();
    // The handle may still name a field that has dropped its focus, so the field's own flag
    // decides.
    return field && field->isFocused() ? field : nullptr;
}

Selectable* UiModule::hoveredControl() const {
    return hovered_.get();
}

Selectable* UiModule::pressedControl() const {
    return pressed_.get();
}

Selectable* UiModule::controlUnder(Vector2 point) const {
    return interactableOf(topmostAt(UiTree::collect(canvases(), screenSize_), point));
}

void UiModule::beginFrame() {
    // Mouse and touches are tested against the same layout. Typing comes last, so a field focused
    // by a press receives this frame's text.
    const std::vector<UiNode> nodes = UiTree::collect(canvases(), screenSize_);
    routePointer(nodes);
    routeTouches(nodes);
    routeTyping();
}

void UiModule::routePointer(const std::vector<UiNode>& nodes) {
    const Input& input = engine_.input();
    const Vector2 point{input.mousePosition()};
    // A locked cursor aims the view; its position means nothing to the UI.
    const bool free = input.cursorLockState() != CursorLockMode::Locked;
    // Reset here because controlAt(), which sets it, is not called while the cursor is locked.
    pointerOverUi_ = false;
    hovered_ = free ? controlAt(nodes, point) : nullptr;
    if (pressingFinger_ >= 0) return;  // a finger holds the press until it lifts
    // Also called with a null target, so a click on empty space ends the edit in a focused field.
    if (free && input.getMouseButtonDown(0)) press(hovered_.get(), point);
    if (Selectable* held = pressed_.get(); held && input.getMouseButton(0)) {
        held->pointerDrag(point, rectOf(*held));
    }
    // Tested after the press, so a button that goes down and up within one frame still gives a
    // full click.
    if (input.getMouseButtonUp(0)) release(point);
}

void UiModule::routeTouches(const std::vector<UiNode>& nodes) {
    const Input& input = engine_.input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch touch = input.getTouch(i);
        // One press at a time: a new finger is ignored while the mouse or another finger holds a
        // control.
        if (touch.phase == TouchPhase::Began && !pressed_) {
            if (Selectable* target = interactableOf(topmostAt(nodes, touch.position))) {
                press(target, touch.position);
                pressingFinger_ = touch.fingerId;
            }
        } else if (touch.fingerId != pressingFinger_) {
            continue;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            pressingFinger_ = -1;
            // A cancelled touch (the system took the finger) never clicks.
            release(touch.phase == TouchPhase::Ended ? touch.position : Vector2(-1, -1));
        } else if (Selectable* held = pressed_.get()) {
            held->pointerDrag(touch.position, rectOf(*held));
        }
    }
}

Selectable* UiModule::controlAt(const std::vector<UiNode>& nodes, Vector2 point) {
    const UiNode* node = topmostAt(nodes, point);
    // True for plain images and texts as well, even when no interactable control is found.
    pointerOverUi_ = node != nullptr;
    return interactableOf(node);
}

void UiModule::press(Selectable* target, Vector2 point) {
    InputField* focused = focusedField();
    // The old field ends its edit before the new target sees the press. Pressing the focused field
    // itself does not end its edit.
    if (focused && focused != target) focused->unfocus();
    pressed_ = target;
    if (target) target->pointerDown(point, rectOf(*target));
}

void UiModule::release(Vector2 point) {
    Selectable* held = pressed_.get();
    // Cleared before pointerUp() runs, so listeners it triggers no longer find the control
    // pressed. The control is told of the release even when it falls outside, with inside false.
    pressed_ = nullptr;
    if (!held) return;
    const UiScreenRect rect = rectOf(*held);
    held->pointerUp(point, rect, held->isInteractable() && rect.contains(point));
}

void UiModule::routeTyping() {
    InputField* field = focusedField();
    if (!field) return;
    const Input& input = engine_.input();
    // A window may report Return and Backspace as text, as keys, or both: take each once.
    std::string typed = input.inputString();
    const bool returnTyped = typed.find_first_of("\n\r") != std::string::npos;
    // Each key is added only if the text lacks it: "ab" with the Return key down becomes "ab\n",
    // while "ab\n" is left alone. Backspace goes in before Return so that it still edits the text
    // being submitted.
    if (typed.find('\b') == std::string::npos && input.getKeyDown(KeyCode::Backspace))
        typed += '\b';
    if (!returnTyped && input.getKeyDown(KeyCode::Return)) typed += '\n';
    if (!typed.empty()) field->receive(typed);
}

UiScreenRect UiModule::rectOf(const Selectable& control) const {
    return layoutRectOf(control.gameObject(), screenSize_);
}

void UiModule::beginGui() {
    if (ImGuiUiPainter::frameActive()) {
        const Vector2 display = ImGuiUiPainter::displaySize();
        // Keeps the last size when the display reports none. The size must be settled before the
        // layout below, and the next beginFrame() uses it for hit tests too.
        if (display.x > 0 && display.y > 0) screenSize_ = display;
    }
    const UiDrawListBuilder builder(*this);
    drawList_ = builder.build(UiTree::collect(canvases(), screenSize_));
    // Labels are gathered anew in each pass, stacked from the first position again.
    labels_.clear();
    labelCursor_ = GuiLayout::firstTop(screenSize_);
    inGuiPass_ = true;
}

void UiModule::addGuiLabel(std::string_view text) {
    if (!inGuiPass_) {
        // Logged once only; otherwise a call repeated every frame would flood the log.
        if (!reportedLabelOutsideGui_) {
            engine_.log().error(
                "Gui::label was called outside the GUI pass and is ignored; "
                "draw labels from onGui");
        }
        reportedLabelOutsideGui_ = true;
        return;
    }
    GuiLabel label{std::string(text), GuiLayout::place(text, labelCursor_)};
    // Each label's rectangle decides where the next one starts. Its command joins the end of the
    // list, after the scene's own.
    labelCursor_ = GuiLayout::nextTop(label.rect);
    drawList_.push_back(GuiLayout::drawCommand(label));
    labels_.push_back(std::move(label));
}

void UiModule::endGui() {
    inGuiPass_ = false;
    // With no window frame open nothing is painted, but the finished list stays available.
    if (ImGuiUiPainter::frameActive()) {
        ImGuiUiPainter::paint(drawList_, screenSize_, spriteResolver_);
    }
}

void UiModule::sceneUnloading() {
    focused_ = nullptr;
    hovered_ = nullptr;
    pressed_ = nullptr;
    // Needed as well as clearing the handles: routePointer() skips mouse presses for as long as a
    // finger is recorded.
    pressingFinger_ = -1;
}

}  // namespace ragbox

/*
 * Links the UI to the engine's input, screen and clock, and lays the object tree out afresh
 * whenever it needs rectangles, so hit-tests, panel checks and drawing share one geometry. In
 * beginFrame the pointer goes before the typing, so a press that ends an edit takes effect before
 * that frame's text is delivered. The GUI pass then runs as beginGui, addGuiLabel calls and
 * endGui, all working on one draw list whose order is the painting order. Focus, hover and press
 * persist between frames as Refs, read back through get() and treated as possibly null.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiLayout.h"
#include "platform/ui/ImGuiUiPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenPanel.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiRect.h"

namespace ragbox {
namespace {

// Objects that catch the pointer: whatever draws (as the draw list builder decides: an enabled
// image, an enabled text with something to show), or takes presses. An empty label, such as a
// hint between hints, lets presses through to what lies under it. A press on a button's label
// reaches the button because the control is looked up from the hit object upwards.
bool catchesPointer(const GameObject& object) {
    const Image* image = object.getComponent<Image>();
    const Text* text = object.getComponent<Text>();
    return (image && image->enabled()) || (text && text->enabled() && !text->text.empty()) ||
           object.getComponent<Selectable>();
}

// The topmost node at `point` that catches the pointer, or null.
const UiNode* nodeAt(const std::vector<UiNode>& nodes, Vector2 point) {
    // Walks backwards because the list is in drawing order: of two overlapping images at positions
    // 3 and 7, the one at 7 is drawn later and takes the hit.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->rect.contains(point) && catchesPointer(*node->object)) return &*node;
    }
    return nullptr;
}

// A hit on a disabled control gives null and the search stops there, so the press does not fall
// through to a control underneath.
Selectable* interactiveControl(const UiNode* node) {
    Selectable* control = node ? node->object->getComponentInParent<Selectable>() : nullptr;
    return control && control->isInteractable() ? control : nullptr;
}

}  // namespace

UiModule::UiModule(Engine& engine) : engine_(engine) {
    // The test collects the tree at the moment it is asked instead of reusing the nodes of
    // beginFrame, so it answers for the canvases and layout as they are then.
    engine_.input().setUiHitTest([this](Vector2 pixel) {
        return interactiveControl(
                   nodeAt(UiTree::collect(canvases(), screenSize(), scale()), pixel)) != nullptr;
    });
}

UiModule::~UiModule() {
    // The callback captured `this`, so it has to be withdrawn before the module's members go.
    engine_.input().setUiHitTest(nullptr);
}

Vector2 UiModule::screenSize() const {
    const Screen& screen = engine_.screen();
    return Vector2(float(screen.width()), float(screen.height()));
}

float UiModule::scaleFor(Vector2 size) const {
    // With a reference height of 720, a screen 1080 pixels tall gives 1.5. A zero height on either
    // side gives 1, which also keeps callers that divide by the scale from dividing by zero.
    return referenceHeight_ > 0 && size.y > 0 ? size.y / referenceHeight_ : 1;
}

void UiModule::addCanvas(Canvas& canvas) {
    // Removing first keeps a canvas from being listed twice; one that is added again moves to the
    // end of the enabling order.
    removeCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UiModule::removeCanvas(Canvas& canvas) {
    // References whose canvas is gone are swept out on the same pass.
    std::erase_if(canvases_,
                  [&](const Ref<Canvas>& c) { return c.isNull() || c.get() == &canvas; });
}

std::vector<Canvas*> UiModule::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : canvases_) {
        if (Canvas* canvas = c.get()) out.push_back(canvas);
    }
    // The sort must be stable: canvases with equal sortingOrder keep the order they were enabled
    // in, so the later one is drawn on top.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiModule::takeFocus(InputField& field) {
    // The new field is recorded before the old one is told to unfocus, so focused_ already names
    // the new owner while the old edit ends. A field that takes the focus again is not unfocused.
    InputField* previous = focused_.get();
    focused_ = Ref<InputField>(field);
    if (previous && previous != &field) previous->unfocus();
}

// A field can end its edit without clearing focused_, so the reference alone is not proof of focus
// and the field itself is asked too.
InputField* UiModule::focusedField() const {
    InputField* field = focused_.get();
    return field && field->isFocused() ? field : nullptr;
}

bool UiModule::typing(const Engine& engine) {
    const UiModule* ui = engine.module<UiModule>();
    return ui && ui->focusedField();
}

Selectable* UiModule::hoveredControl() const {
    return hovered_.get();
}

Selectable* UiModule::pressedControl() const {
    return pressed_.get();
}

void UiModule::beginFrame() {
    const std::vector<UiNode> nodes = UiTree::collect(canvases(), screenSize(), scale());
    noteScreenPanels(nodes);
    routePointer(nodes);
    routeTyping();
}

// Again in the GUI pass, after the frame's behaviours opened or closed their panels, so that the
// controls neither draw over a panel that just opened nor take the next frame's first finger.
void UiModule::noteScreenPanels(const std::vector<UiNode>& nodes) {
    const bool taken = std::any_of(nodes.begin(), nodes.end(), [](const UiNode& node) {
        const ScreenPanel* panel = node.object->getComponent<ScreenPanel>();
        return panel && panel->enabled();
    });
    engine_.input().setUiHasScreen(taken);
}

void UiModule::routePointer(const std::vector<UiNode>& nodes) {
    const Input& input = engine_.input();
    const Vector2 point{input.mousePosition()};
    // A locked mouse aims the view; its position means nothing to the UI. A finger always
    // touches somewhere.
    const bool free = input.cursorLockState() != CursorLockMode::Locked || input.pointerByFinger();
    // Reset here because controlAt, which sets it, is skipped while the mouse is locked.
    pointerOverUi_ = false;
    hovered_ = free ? controlAt(nodes, point) : nullptr;
    // Press, drag and release are handled in this order so that a tap that starts and ends within
    // one frame still reaches its control as down and then up. Drag and release do not depend on
    // `free`: a control pressed earlier keeps getting them if the cursor is locked meanwhile.
    if (free && input.uiMouseButtonDown(0)) press(hovered_.get(), point);
    if (Selectable* held = pressed_.get(); held && input.uiMouseButton(0)) {
        held->pointerDrag(point, rectOf(*held));
    }
    if (input.uiMouseButtonUp(0)) release(point);
}

Selectable* UiModule::controlAt(const std::vector<UiNode>& nodes, Vector2 point) {
    const UiNode* node = nodeAt(nodes, point);
    pointerOverUi_ = node != nullptr;
    return interactiveControl(node);
}

void UiModule::press(Selectable* target, Vector2 point) {
    InputField* focused = focusedField();
    // A press on empty space arrives with a null target and therefore also ends the current edit.
    if (focused && focused != target) focused->unfocus();
    pressed_ = target;
    if (target) target->pointerDown(point, rectOf(*target));
}

void UiModule::release(Vector2 point) {
    Selectable* held = pressed_.get();
    // Cleared before pointerUp runs, so code called from there already sees no pressed control.
    pressed_ = nullptr;
    if (!held) return;
    const UiScreenRect rect = rectOf(*held);
    // The control is told of the release wherever it happens; the last argument says whether it
    // ended on the control while that was interactable. For a control from x = 100 with width 50,
    // a release at x = 150 counts as outside.
    held->pointerUp(point, rect, held->isInteractable() && rect.contains(point));
}

void UiModule::routeTyping() {
    InputField* field = focusedField();
    if (!field) return;
    const Input& input = engine_.input();
    // A window may report Return and Backspace as text, as keys, or both: take each once.
    std::string typed = input.inputString();
    const bool returnTyped = typed.find_first_of("\n\r") != std::string::npos;
    // For example, the text "ab" with the Backspace key down becomes "ab\b", while text that
    // already holds "\b" is left alone. Characters from keys go after the typed ones.
    if (typed.find('\b') == std::string::npos && input.getKeyDown(KeyCode::Backspace))
        typed += '\b';
    if (!returnTyped && input.getKeyDown(KeyCode::Return)) typed += '\n';
    if (!typed.empty()) field->receive(typed);
}

UiScreenRect UiModule::rectOf(const Selectable& control) const {
    return layoutRectOf(control.gameObject(), screenSize());
}

void UiModule::beginGui() {
    // The screen takes the window's size before anything is laid out, since the nodes, the notice
    // and the label cursor below all derive from it. An empty display leaves the last size in
    // place.
    if (ImGuiUiPainter::frameActive()) {
        const Vector2 display = ImGuiUiPainter::displaySize();
        if (display.x > 0 && display.y > 0)
            engine_.screen().setSize(int(display.x), int(display.y));
    }
    const UiDrawListBuilder builder(*this);
    const std::vector<UiNode> nodes = UiTree::collect(canvases(), screenSize(), scale());
    noteScreenPanels(nodes);
    drawList_ = builder.build(nodes);
    // Added after the canvases' commands and before the labels, so it covers the former and lies
    // under the latter.
    addNotice();
    labels_.clear();
    labelCursor_ = GuiLayout::firstTop(screenSize(), scale());
    inGuiPass_ = true;
}

void UiModule::addGuiLabel(std::string_view text) {
    if (!inGuiPass_) {
        // Logged once per module, since a misplaced call would probably repeat every frame.
        if (!reportedLabelOutsideGui_) {
            engine_.log().error(
                "Gui::label was called outside the GUI pass and is ignored; "
                "draw labels from onGui");
        }
        reportedLabelOutsideGui_ = true;
        return;
    }
    GuiLabel label{std::string(text), GuiLayout::place(text, labelCursor_, scale())};
    // Each label's rectangle decides where the next one starts. The label is moved into labels_
    // last, because the cursor and the draw command still read it.
    labelCursor_ = GuiLayout::nextTop(label.rect, scale());
    drawList_.push_back(GuiLayout::drawCommand(label, scale()));
    labels_.push_back(std::move(label));
}

void UiModule::showNotice(std::string text, float seconds) {
    notice_ = std::move(text);
    // Unscaled time keeps the notice running out while game time is slowed or stopped. An empty
    // text takes the current notice away.
    noticeUntil_ = engine_.time().unscaledTimeAsDouble() + seconds;
}

void UiModule::addNotice() {
    if (notice_.empty()) return;
    // Expiry is noticed here, so notice() still returns the old text until the next GUI pass.
    if (engine_.time().unscaledTimeAsDouble() >= noticeUntil_) {
        notice_.clear();
        return;
    }
    const float height = 56 * scale();
    const float fontSize = 24 * scale();
    // Within every aspect from 4:3 to 21:9: a band as wide as the text, a third from the top.
    const float width = std::min(screenSize().x - 40 * scale(),
                                 float(notice_.size()) * fontSize * 0.6f + 60 * scale());
    // y counts upwards and names the lower edge: on a 720 pixel screen the band spans about 475 to
    // 531.
    const UiScreenRect band{(screenSize().x - width) / 2, screenSize().y * 0.66f, width, height};
    UiDrawCommand back;
    back.rect = band;
    back.color = Color{0, 0, 0, 0.75f};
    drawList_.push_back(back);
    // The text reuses the band's rectangle and follows it in the list, so it is centred on the
    // band and painted over it.
    UiDrawCommand text = back;
    text.kind = UiDrawCommand::Kind::Text;
    text.color = Color{1, 0.9f, 0.5f, 1};
    text.text = notice_;
    text.fontSize = fontSize;
    text.alignment = TextAlignment::MiddleCenter;
    drawList_.push_back(text);
}

void UiModule::endGui() {
    // The pass closes even with no ImGui frame; the draw list then stays readable until the next
    // beginGui.
    inGuiPass_ = false;
    if (ImGuiUiPainter::frameActive()) {
        ImGuiUiPainter::paint(drawList_, screenSize(), spriteResolver_);
    }
}

void UiModule::sceneLoaded() {
    // Without this the input would keep the previous scene's answer until the next frame or GUI
    // pass.
    noteScreenPanels(UiTree::collect(canvases(), screenSize(), scale()));
}

// The references are simply dropped: neither unfocus nor pointerUp is called on the outgoing
// scene's controls.
void UiModule::sceneUnloading() {
    focused_ = nullptr;
    hovered_ = nullptr;
    pressed_ = nullptr;
}

}  // namespace ragbox

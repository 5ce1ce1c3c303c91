/*
 * Builds a flat list of rectangle, sprite and text commands from the UI nodes. build() walks the
 * nodes, addObject() picks an add method by each enabled component's type, and that method appends
 * its commands to one shared vector, so list order follows node order, then component order.
 * Nothing is kept between calls; the control state behind the tints and the text scale are read
 * from the UI module.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiModule.h"

namespace ragbox {
namespace {

constexpr Color kTrack{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kFill{0.55f, 0.75f, 1.0f, 1};
constexpr Color kHandle{1, 1, 1, 1};
constexpr Color kCheck{0.15f, 0.15f, 0.15f, 1};
constexpr Color kPlaceholder{0.5f, 0.5f, 0.5f, 1};
constexpr float kFieldPadding = 6;

// Multiplies channel by channel, alpha too, so a white tint of all ones changes nothing.
Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Leaves kind at its default, Rect; textCommand() and addImage() start from this and switch it.
UiDrawCommand rectCommand(const UiScreenRect& rect, const Color& color, ObjectId source) {
    UiDrawCommand command;
    command.rect = rect;
    command.color = color;
    command.source = source;
    return command;
}

UiDrawCommand textCommand(const UiScreenRect& rect, std::string text, const Color& color,
                          float fontSize, TextAlignment alignment, ObjectId source) {
    UiDrawCommand command = rectCommand(rect, color, source);
    command.kind = UiDrawCommand::Kind::Text;
    command.text = std::move(text);
    command.fontSize = fontSize;
    command.alignment = alignment;
    return command;
}

// The filled part of `rect` and the matching part of the sprite (v = 0 at the bottom).
void fillPart(const Image& image, UiDrawCommand& command) {
    const float f = image.fillAmount();
    const bool horizontal = image.fillMethod == FillMethod::Horizontal;
    const bool fromEnd = image.fillOrigin == FillOrigin::End;
    // These references pick the axis once and write straight into the command, so the steps below
    // serve both fill methods.
    float& extent = horizontal ? command.rect.width : command.rect.height;
    float& start = horizontal ? command.rect.x : command.rect.y;
    float& uvLow = horizontal ? command.uvMin.x : command.uvMin.y;
    float& uvHigh = horizontal ? command.uvMax.x : command.uvMax.y;
    if (fromEnd) {
        // Moves the start while extent is still the full length: at x 10, width 200 and fill 0.25
        // from the end, x becomes 160, the u range 0.75 to 1 and the width 50.
        start += extent * (1 - f);
        uvLow = 1 - f;
    } else {
        uvHigh = f;
    }
    extent *= f;
}

bool isHorizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}

bool isReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// The part of the track from the slider's start to its value.
UiScreenRect sliderFill(const Slider& slider, const UiScreenRect& track) {
    UiScreenRect fill = track;
    const bool horizontal = isHorizontal(slider.direction);
    float& extent = horizontal ? fill.width : fill.height;
    float& start = horizontal ? fill.x : fill.y;
    const float f = slider.normalizedValue();
    // The fill of a reversed slider hugs the far edge, so its start moves before extent shrinks:
    // width 100 at 0.3 gives x + 70 and width 30.
    if (isReversed(slider.direction)) start += extent * (1 - f);
    extent *= f;
    return fill;
}

// A square as thick as the track, centred on the value's end of the fill.
UiScreenRect sliderHandle(const Slider& slider, const UiScreenRect& track,
                          const UiScreenRect& fill) {
    const bool reversed = isReversed(slider.direction);
    if (isHorizontal(slider.direction)) {
        // The value sits at the moving edge of the fill: the low side when reversed, else the high
        // side. At fraction 0 the handle reaches half its size past the track's end.
        const float at = reversed ? fill.x : fill.x + fill.width;
        return {at - track.height / 2, track.y, track.height, track.height};
    }
    const float at = reversed ? fill.y : fill.y + fill.height;
    return {track.x, at - track.width / 2, track.width, track.width};
}

}  // namespace

std::vector<UiDrawCommand> UiDrawListBuilder::build(const std::vector<UiNode>& nodes) const {
    std::vector<UiDrawCommand> out;
    for (const UiNode& node : nodes) addObject(node, out);
    return out;
}

void UiDrawListBuilder::addObject(const UiNode& node, std::vector<UiDrawCommand>& out) const {
    for (const auto& component : node.object->components()) {
        if (!component->enabled()) continue;
        // The type tests are independent of each other, and a component of some other type, such
        // as ScreenPanel, adds nothing.
        if (auto* image = dynamic_cast<const Image*>(component.get())) addImage(*image, node, out);
        if (auto* text = dynamic_cast<const Text*>(component.get())) addText(*text, node, out);
        if (auto* slider = dynamic_cast<const Slider*>(component.get()))
            addSlider(*slider, node, out);
        if (auto* toggle = dynamic_cast<const Toggle*>(component.get()))
            addToggle(*toggle, node, out);
        if (auto* field = dynamic_cast<const InputField*>(component.get())) {
            addInputField(*field, node, out);
        }
    }
}

void UiDrawListBuilder::addImage(const Image& image, const UiNode& node,
                                 std::vector<UiDrawCommand>& out) const {
    UiDrawCommand command =
        rectCommand(node.rect, image.color * tintOf(*node.object), node.object->id());
    if (!image.sprite.empty()) {
        command.kind = UiDrawCommand::Kind::Sprite;
        command.sprite = image.sprite;
    }
    // Works on plain and sprite images alike, trimming the rect and the texture range together so
    // the picture is cropped, not squeezed.
    if (image.imageType == ImageType::Filled) fillPart(image, command);
    out.push_back(std::move(command));
}

// Unlike images, text keeps its own colour whatever the control's state; only the size follows the
// UI scale.
void UiDrawListBuilder::addText(const Text& text, const UiNode& node,
                                std::vector<UiDrawCommand>& out) const {
    if (text.text.empty()) return;
    out.push_back(textCommand(node.rect, text.text, text.color,
                              static_cast<float>(text.fontSize) * ui_.scale(), text.alignment,
                              node.object->id()));
}

void UiDrawListBuilder::addSlider(const Slider& slider, const UiNode& node,
                                  std::vector<UiDrawCommand>& out) const {
    const Color tint = tintOf(*node.object);
    const UiScreenRect fill = sliderFill(slider, node.rect);
    // Pushed as track, fill, handle, so the handle comes last in the list.
    out.push_back(rectCommand(node.rect, kTrack * tint, node.object->id()));
    out.push_back(rectCommand(fill, kFill * tint, node.object->id()));
    out.push_back(
        rectCommand(sliderHandle(slider, node.rect, fill), kHandle * tint, node.object->id()));
}

void UiDrawListBuilder::addToggle(const Toggle& toggle, const UiNode& node,
                                  std::vector<UiDrawCommand>& out) const {
    const UiScreenRect r = node.rect;
    // The box is a square at the left, centred vertically: in a 100 by 30 rectangle side is 30,
    // inset 6 and the check 18 wide.
    const float side = std::min(r.width, r.height);
    const UiScreenRect box{r.x, r.y + (r.height - side) / 2, side, side};
    out.push_back(rectCommand(box, kHandle * tintOf(*node.object), node.object->id()));
    if (!toggle.isOn()) return;
    const float inset = side * 0.2f;
    const UiScreenRect check{box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset};
    out.push_back(rectCommand(check, kCheck, node.object->id()));
}

void UiDrawListBuilder::addInputField(const InputField& field, const UiNode& node,
                                      std::vector<UiDrawCommand>& out) const {
    const UiScreenRect r = node.rect;
    out.push_back(rectCommand(r, field.backgroundColor * tintOf(*node.object), node.object->id()));
    const float padding = kFieldPadding * ui_.scale();
    // Padding applies to the left and right only; the max keeps a very narrow field from getting a
    // negative width.
    const UiScreenRect inner{r.x + padding, r.y, std::max(0.0f, r.width - 2 * padding), r.height};
    const bool empty = field.text().empty();
    // A focused empty field shows just the caret, not the placeholder; displayText() masks a
    // password.
    std::string shown = empty && !field.isFocused() ? field.placeholder : field.displayText();
    if (field.isFocused()) shown += '|';
    if (shown.empty()) return;
    const Color color = empty && !field.isFocused() ? kPlaceholder : field.textColor;
    out.push_back(textCommand(inner, std::move(shown), color,
                              static_cast<float>(field.fontSize) * ui_.scale(),
                              TextAlignment::MiddleLeft, node.object->id()));
}

Color UiDrawListBuilder::tintOf(const GameObject& object) const {
    const Selectable* control = object.getComponent<Selectable>();
    if (!control) return {1, 1, 1, 1};
    // The order of the tests sets the priority: not interactable beats pressed, and pressed beats
    // hovered, as a pressed control can be hovered too.
    if (!control->isInteractable()) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (control == ui_.pressedControl()) return {0.78f, 0.78f, 0.78f, 1};
    if (control == ui_.hoveredControl()) return {0.96f, 0.96f, 0.96f, 1};
    return {1, 1, 1, 1};
}

}  // namespace ragbox

#pragma once
// Turns the objects under the canvases into this frame's draw commands: images, texts, and
// the built-in looks of sliders, toggles and input fields. Images on a control's object are
// tinted by the control's state (hovered, pressed, not interactable).
#include <vector>

#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiTree.h"

namespace ragbox {

class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
class UiModule;

class UiDrawListBuilder {
public:
    explicit UiDrawListBuilder(const UiModule& ui) : ui_(ui) {}

    /// Commands for `nodes`, in their order.
    std::vector<UiDrawCommand> build(const std::vector<UiNode>& nodes) const;

private:
    void addObject(const UiNode& node, std::vector<UiDrawCommand>& out) const;
    void addImage(const Image& image, const UiNode& node, std::vector<UiDrawCommand>& out) const;
    void addText(const Text& text, const UiNode& node, std::vector<UiDrawCommand>& out) const;
    void addSlider(const Slider& slider, const UiNode& node, std::vector<UiDrawCommand>& out) const;
    void addToggle(const Toggle& toggle, const UiNode& node, std::vector<UiDrawCommand>& out) const;
    void addInputField(const InputField& field, const UiNode& node,
                       std::vector<UiDrawCommand>& out) const;
    Color tintOf(const GameObject& object) const;

    const UiModule& ui_;
};

}  // namespace ragbox

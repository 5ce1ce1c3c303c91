#pragma once
// The UI layer's part of the frame. After input it routes the pointer to the controls under
// the enabled canvases and the typed text to the focused input field; around the GUI pass it
// builds this frame's draw list (canvases first, then the GUI labels of onGui) and, when the
// window has a Dear ImGui frame open, draws it. Headless, everything but the drawing runs.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"
#include "platform/ui/GuiLabel.h"
#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiTree.h"

namespace ragbox {

class Canvas;
class Engine;
class InputField;
class Selectable;

class UiModule : public EngineModule {
public:
    /// Turns a sprite name into a GL texture name (0 when unknown) whose first row is the
    /// bottom row, the engine's texture convention.
    using SpriteResolver = std::function<std::uint64_t(const std::string& sprite)>;
    /// A UI module for `engine`, which must outlive it.
    explicit UiModule(Engine& engine);
    ~UiModule() override;

    /// The height the game's screens are laid out for: 1280 x 720 shows them pixel for pixel.
    static constexpr float kGameReferenceHeight = 720;

    /// The size in pixels that layout uses: the engine's screen, which an open ImGui frame
    /// sets to its display size at the start of the GUI pass.
    Vector2 screenSize() const;
    /// Lays the UI out for screens `rows` pixels tall and scales it to the screen's height
    /// (the width follows the screen, so anchors at the sides stay at the sides); 0, the
    /// default, lays it out pixel for pixel on every screen.
    void setReferenceHeight(float rows) { referenceHeight_ = rows; }
    float referenceHeight() const { return referenceHeight_; }
    /// Screen pixels per layout unit on a screen of `screenSize` pixels.
    float scaleFor(Vector2 screenSize) const;
    /// Screen pixels per layout unit on the screen now; layout, drawing, text sizes and the
    /// pointer's hits all use it, so a tap lands on what is drawn.
    float scale() const { return scaleFor(screenSize()); }
    /// Sets how sprites find their textures; without one, images draw as plain colour.
    void setSpriteResolver(SpriteResolver resolver) { spriteResolver_ = std::move(resolver); }

    /// Called by a canvas as it is enabled.
    void addCanvas(Canvas& canvas);
    /// Called by a canvas as it is disabled.
    void removeCanvas(Canvas& canvas);
    /// The enabled canvases in drawing order.
    std::vector<Canvas*> canvases() const;

    /// Gives `field` the keyboard focus, ending the edit of the field that had it.
    void takeFocus(InputField& field);
    /// The field that has the focus, or null.
    InputField* focusedField() const;
    /// Whether a text field of `engine`'s UI has the keyboard: the letters typed are the
    /// field's (a save's name), so the game's own keys ignore them.
    static bool typing(const Engine& engine);
    /// The control under the pointer that would take a press, or null.
    Selectable* hoveredControl() const;
    /// The control holding the current press, or null.
    Selectable* pressedControl() const;
    /// Whether the pointer lies over some object of an enabled canvas this frame, so that
    /// game code can leave such presses to the UI.
    bool pointerOverUi() const { return pointerOverUi_; }

    /// What this frame draws, in order (rebuilt at the start of every GUI pass).
    const std::vector<UiDrawCommand>& drawList() const { return drawList_; }
    /// The labels drawn by this frame's GUI pass, in order.
    const std::vector<GuiLabel>& guiLabels() const { return labels_; }
    /// Whether the behaviours' GUI pass is running.
    bool inGuiPass() const { return inGuiPass_; }
    /// Places `text` below the previous label of this GUI pass and draws it.
    void addGuiLabel(std::string_view text);
    /// Shows `text` on a dark band across the upper middle of the screen, over every canvas,
    /// for `seconds` of real time (a message the player must not miss, such as the end of
    /// the demo). A newer notice replaces an older one.
    void showNotice(std::string text, float seconds);
    /// The notice shown now, or empty.
    const std::string& notice() const { return notice_; }

    /// Routes the pointer and the typed text of this frame.
    void beginFrame() override;
    /// Builds the canvases' draw commands and opens the label layout.
    void beginGui() override;
    /// Draws everything into the ImGui frame, when one is open.
    void endGui() override;
    /// Forgets the focus and the press.
    void sceneUnloading() override;
    /// Tells the input whether the new scene opens on a panel that has the screen.
    void sceneLoaded() override;

private:
    /// Tells the input whether some ScreenPanel among `nodes` shows.
    void noteScreenPanels(const std::vector<UiNode>& nodes);
    void routePointer(const std::vector<UiNode>& nodes);
    /// The interactable control under `point` (null when the topmost UI there has none);
    /// also notes whether the pointer is over the UI at all.
    Selectable* controlAt(const std::vector<UiNode>& nodes, Vector2 point);
    void press(Selectable* target, Vector2 point);
    void release(Vector2 point);
    void routeTyping();
    UiScreenRect rectOf(const Selectable& control) const;
    void addNotice();

    Engine& engine_;
    SpriteResolver spriteResolver_;
    std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
    Ref<InputField> focused_;
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    bool pointerOverUi_ = false;
    std::vector<UiDrawCommand> drawList_;
    std::vector<GuiLabel> labels_;
    float referenceHeight_ = 0;
    float labelCursor_ = 0;  // top edge of the next label, pixels from the screen's bottom
    bool inGuiPass_ = false;
    std::string notice_;
    double noticeUntil_ = 0;  // real time since start-up
    bool reportedLabelOutsideGui_ = false;
};

}  // namespace ragbox

// Drawing of the on-screen controls, kept apart from their input handling.
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/input/TouchControls.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace ragbox {
namespace {

constexpr ImU32 kRim = IM_COL32(255, 255, 255, 110);
constexpr ImU32 kFill = IM_COL32(40, 40, 40, 70);
constexpr ImU32 kPressed = IM_COL32(255, 255, 255, 120);
constexpr ImU32 kKnob = IM_COL32(255, 255, 255, 150);
constexpr ImU32 kLabel = IM_COL32(255, 255, 255, 210);

// Screen pixels (origin bottom left) to ImGui's display coordinates (origin top left).
struct DisplayMapping {
    float sx, sy, height;
    ImVec2 operator()(Vector2 p) const { return ImVec2(p.x * sx, (height - p.y) * sy); }
};

}  // namespace

bool TouchControls::draw() const {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context || !context->WithinFrameScope || !visible()) return false;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImVec2 display = ImGui::GetIO().DisplaySize;
    DisplayMapping map{display.x / float(input_.screen().width()), display.y / float(input_.screen().height()),
                       float(input_.screen().height())};
    float scale = map.sy * unit();
    ImVec2 stick = map(pixels(layout_.stickCenter));
    float stickRadius = layout_.stickRadius * scale;
    list->AddCircleFilled(stick, stickRadius, kFill, 32);
    list->AddCircle(stick, stickRadius, kRim, 32, 2.0f);
    ImVec2 knob(stick.x + stick_.x * stickRadius, stick.y - stick_.y * stickRadius);
    list->AddCircleFilled(knob, stickRadius * 0.4f, kKnob, 24);
    for (size_t i = 0; i < layout_.buttons.size(); ++i) {
        const TouchButton& b = layout_.buttons[i];
        ImVec2 center = map(pixels(b.center));
        bool pressed = i < presses_.size() && presses_[i] > 0;
        list->AddCircleFilled(center, b.radius * scale, pressed ? kPressed : kFill, 24);
        list->AddCircle(center, b.radius * scale, kRim, 24, 2.0f);
        ImVec2 size = ImGui::CalcTextSize(b.label.c_str());
        list->AddText(ImVec2(center.x - size.x / 2, center.y - size.y / 2), kLabel,
                      b.label.c_str());
    }
    return true;
}

}  // namespace ragbox

// Drawing of the on-screen controls, kept apart from their input handling.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace ragbox {
namespace {

constexpr ImU32 kRim = IM_COL32(255, 255, 255, 110);
constexpr ImU32 kRunRim = IM_COL32(255, 255, 255, 45);
constexpr ImU32 kRunning = IM_COL32(255, 200, 60, 200);
constexpr ImU32 kFill = IM_COL32(40, 40, 40, 70);
constexpr ImU32 kPressed = IM_COL32(255, 255, 255, 120);
constexpr ImU32 kKnob = IM_COL32(255, 255, 255, 150);
constexpr ImU32 kLabel = IM_COL32(255, 255, 255, 210);

// Screen pixels (origin bottom left) to ImGui's display coordinates (origin top left).
struct DisplayMapping {
    // Display units per screen pixel on each axis, and the screen height in pixels for the flip.
    float sx, sy, height;
    // On a 1080 pixel high screen shown at 540 units, y = 270 becomes (1080 - 270) * 0.5 = 405.
    ImVec2 operator()(Vector2 p) const { return ImVec2(p.x * sx, (height - p.y) * sy); }
};

// Labels grow with the controls on dense screens, so they stay as legible as the buttons.
void centredText(ImDrawList* list, float fontSize, ImVec2 at, ImU32 colour, const char* text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 size = font->CalcTextSizeA(fontSize, FLT_MAX, 0, text);
    list->AddText(font, fontSize, ImVec2(at.x - size.x / 2, at.y - size.y / 2), colour, text);
}

}  // namespace

bool TouchControls::draw() const {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context || !context->WithinFrameScope || !visible()) return false;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const DisplayMapping map{display.x / float(input_.screen().width()),
                             display.y / float(input_.screen().height()),
                             float(input_.screen().height())};
    const TouchPlacement& placed = placement();
    const float fontSize = ImGui::GetFontSize() * std::max(1.0f, placed.scale * map.sy);
    const PlacedCircle ring = stick();
    const ImVec2 centre = map(ring.centre);
    const float radius = ring.radius * map.sy, reach = radius * layout_.runReach;
    list->AddCircle(centre, reach, running_ ? kRunning : kRunRim, 40, running_ ? 3.0f : 1.5f);
    list->AddCircleFilled(centre, radius, kFill, 32);
    list->AddCircle(centre, radius, kRim, 32, 2.0f);
    const ImVec2 knob(centre.x + stick_.x * radius, centre.y - stick_.y * radius);
    list->AddCircleFilled(knob, radius * 0.4f, running_ ? kRunning : kKnob, 24);
    // Above the run ring, where the knob of a stick pushed forward never covers it.
    centredText(list, fontSize, ImVec2(centre.x, centre.y - reach - fontSize * 0.7f),
                running_ ? kRunning : kLabel, "RUN");
    for (size_t i = 0; i < placed.buttons.size() && i < layout_.buttons.size(); ++i) {
        const ImVec2 at = map(placed.buttons[i].centre);
        const float r = placed.buttons[i].radius * map.sy;
        const bool pressed = i < presses_.size() && presses_[i] > 0;
        list->AddCircleFilled(at, r, pressed ? kPressed : kFill, 24);
        list->AddCircle(at, r, kRim, 24, 2.0f);
        centredText(list, fontSize, at, kLabel, layout_.buttons[i].label.c_str());
    }
    return true;
}

}  // namespace ragbox

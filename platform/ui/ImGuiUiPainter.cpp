/*
 * Walks the draw commands in order, so later ones cover earlier ones, and adds each to ImGui's
 * background list. Rectangles arrive with y up from the bottom and pass through the two corner
 * helpers, which flip them to y down. Sprites are resolved to textures by name at paint time, and
 * text is aligned line by line inside its rectangle. Painting needs an open frame.
 */
#include "platform/ui/ImGuiUiPainter.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <string_view>

namespace ragbox {
namespace {

ImU32 packed(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// The top-left and bottom-right corners of `r` in ImGui's frame (y down from the top).
ImVec2 topLeft(const UiScreenRect& r, float screenHeight) {
    // The upper edge is y plus height, measured from the bottom. On a 600 pixel screen, y 100 with
    // height 50 gives 450 here and 500 for the bottom corner.
    return {r.x, screenHeight - (r.y + r.height)};
}
ImVec2 bottomRight(const UiScreenRect& r, float screenHeight) {
    return {r.x + r.width, screenHeight - r.y};
}

}  // namespace

bool ImGuiUiPainter::frameActive() {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    // The flag comes from ImGui's internal header and is set only while a frame is open; a context
    // alone is not enough to draw.
    return context != nullptr && context->WithinFrameScope;
}

Vector2 ImGuiUiPainter::displaySize() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

void ImGuiUiPainter::paint(const std::vector<UiDrawCommand>& commands, Vector2 screenSize,
                           const UiModule::SpriteResolver& sprites) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (const UiDrawCommand& command : commands) {
        switch (command.kind) {
            case UiDrawCommand::Kind::Rect:
                list->AddRectFilled(topLeft(command.rect, screenSize.y),
                                    bottomRight(command.rect, screenSize.y), packed(command.color));
                break;
            case UiDrawCommand::Kind::Sprite:
                paintSprite(command, screenSize.y, sprites);
                break;
            case UiDrawCommand::Kind::Text:
                paintText(command, screenSize.y);
                break;
        }
    }
}

void ImGuiUiPainter::paintSprite(const UiDrawCommand& command, float screenHeight,
                                 const UiModule::SpriteResolver& sprites) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    // An empty resolver and a texture of 0 are treated alike: the sprite becomes a plain rectangle
    // in its tint.
    const std::uint64_t texture = sprites ? sprites(command.sprite) : 0;
    const ImVec2 a = topLeft(command.rect, screenHeight);
    const ImVec2 b = bottomRight(command.rect, screenHeight);
    if (texture == 0) {
        list->AddRectFilled(a, b, packed(command.color));
        return;
    }
    // The texture's first row is its bottom: the top-left corner samples the highest v.
    const ImVec2 uvA(command.uvMin.x, command.uvMax.y);
    const ImVec2 uvB(command.uvMax.x, command.uvMin.y);
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
    list->AddImage(id, a, b, uvA, uvB, packed(command.color));
}

void ImGuiUiPainter::paintText(const UiDrawCommand& command, float screenHeight) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float size = command.fontSize;
    const std::string_view text = command.text;
    const ImVec2 block =
        font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size());
    const ImVec2 top = topLeft(command.rect, screenHeight);
    // A fraction of 1 puts the block at the top and 0 at the bottom. With a 40 pixel rectangle and
    // a 14 pixel block, fractions 1, 0.5 and 0 shift it by 0, 13 and 26.
    float y = top.y + (command.rect.height - block.y) * (1 - verticalFraction(command.alignment));
    const float across = horizontalFraction(command.alignment);
    std::size_t start = 0;
    // The comparison includes the end so that a trailing newline still yields its empty last line;
    // the final line then sets start one past the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const char* b = text.data() + start;
        const char* e = text.data() + end;
        // Each line is measured on its own, so centred or right-aligned lines of different lengths
        // each find their own x.
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
        const float x = top.x + (command.rect.width - width) * across;
        list->AddText(font, size, ImVec2(x, y), packed(command.color), b, e);
        y += size;
        start = end + 1;
    }
}

}  // namespace ragbox

// Drawing into a real Dear ImGui frame, as the window does: the UI appears in the frame's
// draw data with its sprites' textures, the screen size follows the display, and nothing is
// drawn when no frame is open.
#include <imgui.h>

#include <cstdint>

#include "UiFixture.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class UiImGui : public UiTest {
protected:
    UiImGui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // a test leaves no settings file behind
        io.DisplaySize = ImVec2(1024, 768);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the font atlas
    }
    ~UiImGui() override { ImGui::DestroyContext(); }

    /// One engine frame inside one ImGui frame; returns the background layer's draw list.
    const ImDrawList& imguiFrame() {
        ImGui::NewFrame();
        frame();
        ImGui::Render();
        return *ImGui::GetBackgroundDrawList();
    }
};

TEST_F(UiImGui, CanvasAndLabelsLandInTheFrameWithTheirTextures) {
    constexpr std::uint64_t kTexture = 42;
    std::vector<std::string> asked;
    ui.setSpriteResolver([&](const std::string& name) {
        asked.push_back(name);
        return name == "portrait" ? kTexture : 0;
    });
    control<Image>("Picture", {100, 100}, {64, 64}).sprite = "portrait";
    control<Image>("Missing", {300, 100}, {64, 64}).sprite = "nowhere";
    control<Text>("Title", {500, 500}, {300, 40}).text = "Ragbox";

    const int vertices = imguiFrame().VtxBuffer.Size;
    EXPECT_EQ(asked, (std::vector<std::string>{"portrait", "nowhere"}));
    const ImDrawList& list = *ImGui::GetBackgroundDrawList();
    bool usedTexture = false;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        usedTexture |= cmd.TextureId == reinterpret_cast<ImTextureID>(std::uintptr_t{kTexture});
    }
    EXPECT_TRUE(usedTexture);
    // Two quads and the glyphs of six letters at least.
    EXPECT_GE(vertices, 4 * (2 + 6));
    EXPECT_EQ(ui.screenSize(), Vector2(1024, 768));
}

TEST_F(UiImGui, TextGlyphsSitWhereTheAlignmentPutsThem) {
    Text& text = control<Text>("Corner", {512, 384}, {1024, 768});
    text.text = "X";
    text.fontSize = 20;
    const struct {
        TextAlignment alignment;
        bool left, top;
    } cases[] = {{TextAlignment::UpperLeft, true, true}, {TextAlignment::LowerRight, false, false}};
    for (const auto& c : cases) {
        text.alignment = c.alignment;
        const ImDrawList& list = imguiFrame();
        ASSERT_GT(list.VtxBuffer.Size, 0);
        const ImVec2 glyph = list.VtxBuffer[0].pos;  // ImGui's y grows downwards
        EXPECT_EQ(glyph.x < 512, c.left);
        EXPECT_EQ(glyph.y < 384, c.top);
    }
}

TEST_F(UiImGui, NothingIsDrawnOutsideAnImGuiFrame) {
    control<Image>("Panel", {100, 100}, {64, 64});
    frame();  // no NewFrame: the UI keeps its draw list but leaves ImGui alone
    EXPECT_EQ(ui.drawList().size(), 1u);
    EXPECT_EQ(ui.screenSize(), kScreen);
    EXPECT_EQ(ImGui::GetBackgroundDrawList()->VtxBuffer.Size, 0);
}

}  // namespace
}  // namespace ragbox::test

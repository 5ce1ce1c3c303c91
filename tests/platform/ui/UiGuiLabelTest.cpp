// GUI labels from onGui: recorded per frame in a top-down layout, drawn after the canvases,
// and refused outside the GUI pass.
#include "UiFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"

namespace ragbox::test {
namespace {

/// Draws its lines as labels in every GUI pass, and one label from its frame tick on demand.
class LabelWriter : public Behaviour {
public:
    std::vector<std::string> lines;
    bool labelInFrameTick = false;
    void onGui() override {
        for (const std::string& line : lines) Gui::label(engine(), line);
    }
    void onFrame() override {
        if (labelInFrameTick) Gui::label(engine(), "too early");
    }
};

class UiGuiLabel : public UiTest {
protected:
    LabelWriter& writer = [this]() -> LabelWriter& {
        registerType<LabelWriter, Behaviour>("TestLabelWriter");
        return *engine.scene().createObject("Hud").addComponent<LabelWriter>();
    }();
};

TEST_F(UiGuiLabel, LabelsAreRecordedTopDownEachFrame) {
    writer.lines = {"Press Fire1 to Interact", "12.5\nsecond line", "3"};
    frame();
    frame();  // labels are redrawn each frame, never accumulated
    const auto& labels = ui.guiLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "Press Fire1 to Interact");
    EXPECT_EQ(labels[1].text, "12.5\nsecond line");
    EXPECT_FLOAT_EQ(labels[0].rect.y + labels[0].rect.height, kScreen.y - 4);
    EXPECT_LT(labels[1].rect.y + labels[1].rect.height, labels[0].rect.y);
    EXPECT_FLOAT_EQ(labels[1].rect.height, 2 * labels[0].rect.height);
    EXPECT_LT(labels[2].rect.y + labels[2].rect.height, labels[1].rect.y);
    EXPECT_EQ(labels[0].rect.x, labels[2].rect.x);

    writer.lines.clear();
    frame();
    EXPECT_TRUE(ui.guiLabels().empty());
}

TEST_F(UiGuiLabel, LabelsDrawAfterTheCanvas) {
    control<Image>("Backdrop", {400, 300}, {800, 600});
    writer.lines = {"on top"};
    frame();
    ASSERT_EQ(ui.drawList().size(), 2u);
    EXPECT_EQ(ui.drawList()[0].kind, UiDrawCommand::Kind::Rect);
    EXPECT_EQ(ui.drawList()[1].kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(ui.drawList()[1].text, "on top");
}

TEST_F(UiGuiLabel, LabelsOutsideTheGuiPassAreRefusedWithOneError) {
    writer.labelInFrameTick = true;
    frame();
    frame();
    EXPECT_TRUE(ui.guiLabels().empty());
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_TRUE(engine.log().containsFragment("outside the GUI pass"));
}

}  // namespace
}  // namespace ragbox::test

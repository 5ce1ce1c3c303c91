// A notice (the end of the demo) is drawn over every canvas, on the screen, for its seconds of
// real time, also while game time stands still, and then goes.
#include <algorithm>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace ragbox::test {
namespace {

using UiNotice = UiTest;

bool shows(const UiModule& ui, const std::string& text) {
    const auto& list = ui.drawList();
    return std::any_of(list.begin(), list.end(), [&](const UiDrawCommand& c) {
        return c.kind == UiDrawCommand::Kind::Text && c.text == text;
    });
}

TEST_F(UiNotice, ShownOnTopForItsRealSecondsThenGone) {
    object("Backdrop", kScreen / 2.0f, kScreen).addComponent<Image>();
    engine.time().setTimeScale(0);
    ui.showNotice("The demo is over", 0.5f);
    frame();
    ASSERT_TRUE(shows(ui, "The demo is over"));
    const UiDrawCommand& last = ui.drawList().back();
    EXPECT_EQ(last.text, "The demo is over") << "drawn after (over) the canvas";
    EXPECT_GE(last.rect.x, 0);
    EXPECT_LE(last.rect.x + last.rect.width, kScreen.x);
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_TRUE(shows(ui, "The demo is over")) << "26 frames are 0.43 s";
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_FALSE(shows(ui, "The demo is over"));
    EXPECT_EQ(ui.notice(), "");
}

}  // namespace
}  // namespace ragbox::test

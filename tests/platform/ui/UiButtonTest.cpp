// Buttons and toggles under the pointer: what counts as a click, which control lies on top,
// labels that pass presses to their button, and events wired in a scene file.
#include "UiFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ragbox::test {
namespace {

/// Counts the calls of its operation, as a menu behaviour bound to a button would.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
    static void describe(TypeBuilder<ClickCounter>& t) { t.op("Count", &ClickCounter::Count); }
};

class UiButton : public UiTest {
protected:
    // Runs after the members below are initialised, so both the button and the log already exist.
    UiButton() { clicks.listen(button.onClick); }

    Button& button = control<Button>("Play", {100, 100}, {100, 40});  // x 50..150, y 80..120
    // The listener captures this log's address, so the log must stay in place for as long as the
    // button can raise onClick.
    EventLog clicks;
};

TEST_F(UiButton, PressAndReleaseOverTheButtonClicksOnce) {
    // A click needs both the press and the release over the button; movement in between does not
    // matter as long as it ends inside. The right edge is exclusive: the button starts at x 50 and
    // is 100 wide, so x 150 already misses it.
    const struct {
        const char* what;
        Vector2 press, release;
        std::size_t clicks;
    } cases[] = {
        {"inside", {100, 100}, {100, 100}, 1},
        {"moved within", {60, 90}, {140, 110}, 1},
        {"dragged off", {100, 100}, {300, 100}, 0},
        {"pressed elsewhere", {300, 100}, {100, 100}, 0},
        {"right edge is outside", {150, 100}, {150, 100}, 0},
    };
    for (const auto& c : cases) {
        clicks.values.clear();
        pressAt(c.press);
        EXPECT_EQ(clicks.count(), 0u) << c.what << ": clicks wait for the release";
        releaseAt(c.release);
        // releaseAt has already run a frame; one more would reveal a click raised late or twice.
        frame();
        EXPECT_EQ(clicks.count(), c.clicks) << c.what;
    }
}

TEST_F(UiButton, AFingerClicksLikeTheLeftButtonEvenWhileTheCursorIsLocked) {
    engine.input().setCursorLockState(CursorLockMode::Locked);
    const struct {
        const char* what;
        Vector2 down, up;
        bool canceled;
        std::size_t clicks;
    } cases[] = {
        {"tapped", {100, 100}, {100, 100}, false, 1},
        {"slid within", {60, 90}, {140, 110}, false, 1},
        {"slid off", {100, 100}, {300, 100}, false, 0},
        {"landed elsewhere", {300, 100}, {100, 100}, false, 0},
        {"taken by the system", {100, 100}, {100, 100}, true, 0},
    };
    for (const auto& c : cases) {
        clicks.values.clear();
        // The same finger number in each call ties the move and the ending to the touch that
        // began.
        queue.touchBegan(3, c.down);
        frame();
        queue.touchMoved(3, c.up);
        frame();
        EXPECT_EQ(clicks.count(), 0u) << c.what << ": clicks wait for the finger to lift";
        // The cancelled touch ends on the button just as the tap does, so only the way it ends can
        // decide that it is no click.
        if (c.canceled) {
            queue.touchCanceled(3, c.up);
        } else {
            queue.touchEnded(3, c.up);
        }
        frame();
        frame();
        EXPECT_EQ(clicks.count(), c.clicks) << c.what;
    }
    clicks.values.clear();
    // The cursor is still locked here, so the same point that worked for a finger must do nothing
    // for the mouse.
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 0u) << "the locked mouse still aims, it does not click";
}

TEST_F(UiButton, NonInteractableOrDisabledButtonsDoNotClick) {
    button.interactable = false;
    clickAt({100, 100});
    // A click made from code obeys interactable just as the pointer does.
    button.click();
    EXPECT_EQ(clicks.count(), 0u);
    button.interactable = true;
    button.setEnabled(false);
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 0u);
    button.setEnabled(true);
    button.click();
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(UiButton, LabelOnTopPassesThePressToItsButton) {
    // The label is a child of the button and covers it exactly, so the press meets the text first
    // and has to be handed up to the parent.
    GameObject& label = object("Label", {100, 100}, {100, 40}, &button.gameObject());
    label.addComponent<Text>()->text = "Play";
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(UiButton, TopmostControlTakesThePress) {
    // Same rectangle and same canvas as the first button, so only the order of creation decides
    // which one is on top.
    Button& later = control<Button>("Later", {100, 100}, {100, 40});
    EventLog laterClicks;
    laterClicks.listen(later.onClick);
    clickAt({100, 100});
    EXPECT_EQ(laterClicks.count(), 1u);
    EXPECT_EQ(clicks.count(), 0u);

    // A canvas with a higher sorting order lies above, whatever order the objects came in.
    canvas.getComponent<Canvas>()->sortingOrder = 5;
    // Created without a parent, so it is a canvas of its own and not part of the fixture's.
    GameObject& overlay = engine.scene().createObject("Overlay");
    overlay.addComponent<Canvas>()->sortingOrder = -1;
    GameObject& blocker = object("Blocker", {100, 100}, {100, 40}, &overlay);
    // An image has no click of its own, yet it takes the press when on top, and it alone is enough
    // for pointerOverUi to be true.
    blocker.addComponent<Image>();
    clickAt({100, 100});
    EXPECT_EQ(laterClicks.count(), 2u);  // the overlay, made later, still lies below
    overlay.getComponent<Canvas>()->sortingOrder = 9;
    clickAt({100, 100});
    EXPECT_EQ(laterClicks.count(), 2u);  // now its image covers both buttons
    EXPECT_EQ(clicks.count(), 0u);
    EXPECT_TRUE(ui.pointerOverUi());
}

TEST_F(UiButton, NoClicksWithoutAnEnabledCanvasOrWithALockedCursor) {
    engine.input().setCursorLockState(CursorLockMode::Locked);
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 0u);
    // While the cursor is locked the pointer counts as over nothing, even though it was moved onto
    // the button.
    EXPECT_FALSE(ui.pointerOverUi());
    engine.input().setCursorLockState(CursorLockMode::None);
    canvas.getComponent<Canvas>()->setEnabled(false);
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 0u);
    canvas.getComponent<Canvas>()->setEnabled(true);
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(UiButton, AFingerTapsButtonsWhileTheCursorIsLockedAndTheLookAreaLetsItThrough) {
    engine.input().addSource(std::make_unique<TouchControls>(engine.input()));
    engine.input().setCursorLockState(CursorLockMode::Locked);
    EventLog taps;
    // One log listens to both buttons, so the count of 2 below needs a tap at each position to get
    // through.
    for (Vector2 at :
         {Vector2(400, 560), Vector2(760, 560)}) {  // clear of, and over, the look area
        taps.listen(control<Button>("Tapped", at, {60, 60}).onClick);
        queue.touchBegan(0, at);
        frame();
        queue.touchEnded(0, at);
        frame();
    }
    EXPECT_EQ(taps.count(), 2u);
    // The tap on the look area must not turn the view as well: a finger that does not move leaves
    // the axis at zero.
    EXPECT_EQ(engine.input().getAxis("Mouse X"), 0.0f);
    clickAt({100, 100});
    EXPECT_EQ(clicks.count(), 0u) << "the locked mouse still does not click";
}

TEST_F(UiButton, ToggleFlipsOnEachClickAndReportsTheState) {
    Toggle& toggle = control<Toggle>("Music", {400, 300}, {160, 30});
    EventLog states;
    states.listen(toggle.onValueChanged);
    // The toggle starts off, so the first click reports true and the second false.
    clickAt({400, 300});
    clickAt({400, 300});
    toggle.setIsOn(false);  // already off: no event
    ASSERT_EQ(states.count(), 2u);
    EXPECT_EQ(std::get<bool>(states.values[0]), true);
    EXPECT_EQ(std::get<bool>(states.values[1]), false);
}

TEST_F(UiButton, ClickReachesListenersWiredInTheSceneFile) {
    // Registered before the scene loads, so that the type is known by this name when the file is
    // read.
    registerType<ClickCounter, Behaviour>("TestClickCounter");
    engine.loadScene("menu");
    frame();
    clickAt({400, 300});  // the button sits in the middle of the screen
    auto* counter = engine.scene().find("Menu")->getComponent<ClickCounter>();
    EXPECT_EQ(counter->clicks, 1);
    auto* play = engine.scene().find("Canvas/Play")->getComponent<Button>();
    // A click from code must reach the listener from the file just as the pointer's click did.
    play->click();
    EXPECT_EQ(counter->clicks, 2);
    // The label text loaded from the file is drawn over the button's image.
    ASSERT_EQ(ui.drawList().size(), 2u);
    EXPECT_EQ(ui.drawList()[1].text, "Play");
    EXPECT_EQ(ui.drawList()[1].alignment, TextAlignment::MiddleCenter);
}

}  // namespace
}  // namespace ragbox::test

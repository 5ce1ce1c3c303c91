// The interaction ray and its interactables: who receives "InteractEvent", the blocking
// while a message box is open, and each interactable's two states.
#include "InteractionFixture.h"
#include "game/library/interaction/ActivateBehavioursOnButton.h"
#include "game/library/interaction/DisplayMessageBoxOnInteract.h"
#include "game/library/interaction/Interact.h"
#include "game/library/interaction/SwitchCamera.h"
#include "game/library/interaction/SwitchToVehicleOnInteract.h"
#include "game/library/interaction/ToggleObjectsOnInteract.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox::test {
namespace {

/// Something a scene might freeze during a message, or enable while a button is held.
class Control : public Behaviour {
public:
    // Does nothing on a frame: the tests read only whether the component is enabled.
    void onFrame() override {}
};

class InteractTest : public InteractionFixture {
protected:
    // The type is registered here because the tests add `Control` components. The distance of 3 is
    // set explicitly so that the wall from `target()` is within reach.
    InteractTest() {
        registerType<Control, Behaviour>("TestControl");
        ray = &behaviourAt<Interact>("Eye");
        ray->distance = 3;
    }
    /// A wall two units in front of the eye; the ray reaches it.
    GameObject& target(const std::string& name = "Target", Transform* parent = nullptr) {
        // Centred at z = 2 and 0.2 thick, the wall has its near face at 1.9: inside the ray's
        // reach of 3, outside the reach of 1 that one test sets.
        return wall(name, Vector3(0, 0, 2), Vector3(2, 2, 0.2f), parent);
    }
    bool labelShown() {
        // Looks for the exact default wording among the labels the UI module holds, so a ray with
        // another text would count as not shown.
        for (const GuiLabel& label : engine.module<UiModule>()->guiLabels()) {
            if (label.text == "Press Fire1 to Interact") return true;
        }
        return false;
    }
    Interact* ray = nullptr;
};

// The receiver sits on one level at a time, so each case proves that the message climbs that far.
// With no receiver at all, the log must name the struck object by its full path.
TEST_F(InteractTest, TheMessageReachesTheStruckObjectAndItsAncestorsOrIsAnError) {
    struct Case {
        const char* name;
        int receiverDepth;  // 0 the struck object, 1 its parent, 2 its grandparent, -1 none
    };
    for (Case c : {Case{"on the struck object", 0}, Case{"on its parent", 1},
                   Case{"on its grandparent", 2}, Case{"nowhere", -1}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine, so neither a receiver nor a logged error carries over to
        // the next. Calls must go through `world`, since the bare helpers would drive the
        // fixture's own world.
        InteractionWorld world;
        auto& eye = world.behaviourAt<Interact>("Eye");
        eye.distance = 3;
        GameObject& grandparent = world.object("Grandparent");
        GameObject& parent = world.object("Parent", Vector3(0), &grandparent.transform());
        GameObject& struck =
            world.wall("Struck", Vector3(0, 0, 2), Vector3(2, 2, 0.2f), &parent.transform());
        GameObject* levels[] = {&struck, &parent, &grandparent};
        // Depth -1 must be caught before the array is indexed. The component has no objects to
        // toggle here; its `activeNow` flag simply records that the message arrived.
        ToggleObjectsOnInteract* receiver =
            c.receiverDepth < 0 ? nullptr
                                : levels[c.receiverDepth]->addComponent<ToggleObjectsOnInteract>();
        world.steps();
        world.press();
        if (receiver) {
            EXPECT_TRUE(receiver->activeNow);
            EXPECT_EQ(world.log().errorCount(), 0);
        } else {
            EXPECT_TRUE(
                world.log().containsFragment("message InteractEvent has no receiver on "
                                             "'Grandparent/Parent/Struck' or its parents"));
        }
    }
}

TEST_F(InteractTest, TheLabelShowsWhileSomethingIsInReachAndInteractionIsAllowed) {
    steps();
    EXPECT_FALSE(ray->displayInteract);
    EXPECT_FALSE(labelShown());
    target().addComponent<ToggleObjectsOnInteract>();
    steps();
    EXPECT_TRUE(ray->displayInteract);
    EXPECT_TRUE(labelShown());
    ray->distance = 1;  // the wall is out of reach
    steps();
    EXPECT_FALSE(labelShown());
    // The reach is restored first, so that the label can stay away only because control is
    // disabled.
    ray->distance = 3;
    Interact::DisableControl();
    steps();
    EXPECT_FALSE(ray->displayInteract);
    EXPECT_FALSE(labelShown());
}

// Two things end at different times: the frozen controls come back at once with `EnableControl`,
// while the ray itself stays blocked until `reinteractDelay` has passed.
TEST_F(InteractTest, ControlsFreezeWhileDisabledAndInteractionReturnsAfterTheDelay) {
    auto* toggle = target().addComponent<ToggleObjectsOnInteract>();
    auto* walk = object("Legs").addComponent<Control>();
    // The null entry stands for an unfilled slot in the list; disabling and enabling must pass
    // over it and still reach `walk`.
    ray->controlsToDisableDuringInteract = {walk, nullptr};
    ray->reinteractDelay = 0.1f;
    steps();
    // `DisableControl` and `EnableControl` are static and take no ray, so the test first makes
    // sure that this ray is the registered instance.
    EXPECT_EQ(Interact::Instance.get(), ray);
    Interact::DisableControl();
    EXPECT_FALSE(walk->enabled());
    EXPECT_TRUE(ray->interactDisabled);
    press();
    EXPECT_FALSE(toggle->activeNow) << "blocked";
    // The button is let go while still blocked, so the press at the end is a new one and not the
    // old one held down.
    release();
    Interact::EnableControl();
    EXPECT_TRUE(walk->enabled());
    EXPECT_TRUE(ray->interactDisabled) << "until the delay has passed";
    // With steps of 0.02 s, four make 0.08 s, still short of the 0.1 s delay; two more make 0.12 s
    // and pass it.
    steps(4);
    EXPECT_TRUE(ray->interactDisabled);
    steps(2);
    EXPECT_FALSE(ray->interactDisabled);
    press();
    EXPECT_TRUE(toggle->activeNow);
}

TEST_F(InteractTest, ToggledObjectsComeOnWithTheFirstInteractionAndGoOffWithTheSecond) {
    auto* toggle = target().addComponent<ToggleObjectsOnInteract>();
    GameObject& lampA = object("LampA");
    GameObject& lampB = object("LampB");
    // The lamps start in opposite states. Both must be on after the first tap, so the toggle gives
    // all its objects one shared state; flipping each would have turned LampA off.
    lampB.setActive(false);
    toggle->objectsToToggle = {lampA, lampB};
    steps();
    tap();
    EXPECT_TRUE(lampA.activeSelf() && lampB.activeSelf());
    tap();
    EXPECT_FALSE(toggle->activeNow);
    EXPECT_FALSE(lampA.activeSelf() || lampB.activeSelf());
}

// Switching twice within one press would bring back the first camera and leave `activeNow` false,
// so the checks after each tap catch a press that is handled both by the ray's message and by the
// switch itself.
TEST_F(InteractTest, TheCameraSwitchesOverAndBackOncePerPressWhicheverTicksFirst) {
    // The interactable is created before the ray in one case and after it in the other.
    for (bool switchFirst : {true, false}) {
        SCOPED_TRACE(switchFirst ? "switch ticks first" : "ray ticks first");
        InteractionWorld world;
        GameObject& view = world.object("MainView");
        view.setTag("MainCamera");
        auto* mainCam = view.addComponent<Camera>();
        auto* other = world.object("SecurityView").addComponent<Camera>();
        other->setEnabled(false);
        GameObject& screen = world.object("Screen");
        SwitchCamera* sw = switchFirst ? screen.addComponent<SwitchCamera>() : nullptr;
        world.behaviourAt<Interact>("Eye").distance = 3;
        // The ray strikes this child, and the message climbs to the switch on its parent, Screen.
        world.wall("Monitor", Vector3(0, 0, 2), Vector3(2, 2, 0.2f), &screen.transform());
        if (!sw) sw = screen.addComponent<SwitchCamera>();
        sw->newCamera = other;
        world.steps();
        world.tap();
        EXPECT_TRUE(sw->activeNow);
        EXPECT_TRUE(other->enabled());
        EXPECT_FALSE(mainCam->enabled());
        world.tap();
        EXPECT_FALSE(sw->activeNow);
        EXPECT_TRUE(mainCam->enabled());
        EXPECT_FALSE(other->enabled());
    }
}

TEST_F(InteractTest, TheVehicleTakesThePlayerInAndLetsItOutAtTheExit) {
    GameObject& player = object("Player", Vector3(0, 0, -1));
    // The test never assigns `player` on the vehicle; the tag is all it sets, and the reference is
    // checked after the first steps.
    player.setTag("Player");
    GameObject& car = object("Car");
    target("Door", &car.transform());
    auto* drive = car.addComponent<Control>();
    auto* vehicle = car.addComponent<SwitchToVehicleOnInteract>();
    vehicle->vehicleBehaviours = {drive};
    GameObject& exit = object("Exit", Vector3(5, 0, 1));
    exit.transform().setEulerAngles(Vector3(0, 90, 0));
    vehicle->exitPoint = exit.transform();
    steps();
    EXPECT_EQ(vehicle->player.get(), &player);
    // `drive` was created enabled, so the vehicle has switched its behaviours off while nobody is
    // inside.
    EXPECT_FALSE(drive->enabled());
    tap();
    EXPECT_TRUE(vehicle->activeNow);
    EXPECT_TRUE(drive->enabled());
    EXPECT_FALSE(player.activeSelf());
    tap();
    EXPECT_FALSE(vehicle->activeNow);
    EXPECT_FALSE(drive->enabled());
    EXPECT_TRUE(player.activeSelf());
    // The player takes over both the exit's position and its turn of 90 degrees.
    EXPECT_EQ(player.transform().position(), Vector3(5, 0, 1));
    EXPECT_NEAR(player.transform().eulerAngles().y, 90, 1e-3f);
}

// The first tap still lets the player in. The second finds no exit, logs the missing reference and
// leaves the state as it was, so the player is neither shown nor moved.
TEST_F(InteractTest, AVehicleWithoutAnExitKeepsThePlayerInside) {
    GameObject& player = object("Player", Vector3(0, 0, -1));
    player.setTag("Player");
    auto* vehicle = target("Car").addComponent<SwitchToVehicleOnInteract>();
    steps();
    tap();
    tap();
    EXPECT_TRUE(vehicle->activeNow);
    EXPECT_FALSE(player.activeSelf());
    EXPECT_TRUE(log().containsFragment("missing reference 'exitPoint'"));
}

class MessageBoxTest : public InteractTest {
protected:
    // The base constructor has already run, so `Control` is registered and `ray` is set. The
    // closing step lets the new components run once before a test presses anything.
    MessageBoxTest() {
        panel = &object("Panel");
        panel->setActive(false);
        text = object("PanelText").addComponent<Text>();
        sign = target("Sign").addComponent<DisplayMessageBoxOnInteract>();
        sign->messageBox = *panel;
        sign->messageBoxText = text;
        sign->message = "Mind the gap, please";  // 20 characters
        legs = object("Legs").addComponent<Control>();
        ray->controlsToDisableDuringInteract = {legs};
        steps();
    }
    GameObject* panel = nullptr;
    Text* text = nullptr;
    DisplayMessageBoxOnInteract* sign = nullptr;
    Control* legs = nullptr;
};

TEST_F(MessageBoxTest, TwentyCharactersAtATenthOfASecondAreTypedInTwoSeconds) {
    text->text = "old words";
    auto* tick = panel->addComponent<AudioSource>();
    tick->clip = SoundRecipes::make("click");
    // Otherwise opening the panel could start the sound, and `isPlaying` would not show that a
    // typed letter did.
    tick->playOnAwake = false;
    // Whole frames of 1/60 s are counted from the one in which typing starts: 6 make 0.1 s and the
    // first letter, 119 make 1.98 s and 19 letters, 120 make 2 s and all 20.
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    };
    queue->buttonDown("Fire1");
    frames(1);  // typing starts in this frame
    EXPECT_TRUE(sign->messageBoxEnabled);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(legs->enabled());
    EXPECT_TRUE(ray->interactDisabled);
    frames(5);
    EXPECT_EQ(text->text, "");
    frames(1);  // 0.1 s
    EXPECT_EQ(text->text, "M");
    EXPECT_TRUE(tick->isPlaying());
    frames(113);  // 1.98 s
    EXPECT_EQ(text->text, "Mind the gap, pleas");
    frames(1);  // 2 s
    EXPECT_EQ(text->text, "Mind the gap, please");
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(MessageBoxTest, FireOneClosesTheBoxStopsTypingAndGivesControlBack) {
    press();
    EXPECT_TRUE(sign->messageBoxEnabled) << "the opening press does not close it";
    release();
    steps(10);
    std::string typed = text->text;
    // With nothing typed yet, the later comparison would prove little about typing having stopped.
    ASSERT_FALSE(typed.empty());
    press();
    release();
    EXPECT_FALSE(sign->messageBoxEnabled);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(legs->enabled());
    // These 0.4 s leave room for about four more letters if typing went on, and also cover the
    // wait before interaction returns.
    steps(20);
    EXPECT_EQ(text->text, typed) << "typing stopped at the closing press";
    EXPECT_FALSE(ray->interactDisabled);
    tap();
    EXPECT_TRUE(sign->messageBoxEnabled) << "interaction is back";
}

TEST_F(MessageBoxTest, AnEmptyMessageLeavesAnEmptyText) {
    sign->message = "";
    text->text = "old words";
    tap();
    steps(10);
    // The box stays open although there is nothing left to type: the end of typing does not close
    // it.
    EXPECT_TRUE(sign->messageBoxEnabled);
    EXPECT_EQ(text->text, "");
}

TEST_F(MessageBoxTest, WithoutAnInteractionRayTheBoxStaysShut) {
    scene().destroy(ray->gameObject());
    steps();
    // Called directly, because the ray that would send the message is gone. The box must not open
    // without it.
    sign->InteractEvent();
    EXPECT_FALSE(sign->messageBoxEnabled);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log().containsFragment("missing reference 'Interact.Instance'"));
}

TEST_F(InteractTest, BehavioursStayEnabledOnlyWhileTheButtonIsHeld) {
    auto* jets = object("Jets").addComponent<Control>();
    jets->setEnabled(false);
    auto& button = behaviourAt<ActivateBehavioursOnButton>("Booster");
    button.buttonName = "Jump";
    button.componentsToActivate = {jets};
    steps();
    press("Jump");
    EXPECT_TRUE(jets->enabled());
    // Switched off behind the button's back, to show that holding writes the state again and not
    // just on the first frame.
    jets->setEnabled(false);
    steps();
    EXPECT_TRUE(jets->enabled()) << "held: re-enabled every frame";
    release("Jump");
    EXPECT_FALSE(jets->enabled());
    EXPECT_FALSE(button.componentsActive);
    // Once the button is up and `componentsActive` is false, the behaviour leaves its components
    // alone, so other code may enable them.
    jets->setEnabled(true);
    steps();
    EXPECT_TRUE(jets->enabled()) << "disabled once, when let go";
}

}  // namespace
}  // namespace ragbox::test

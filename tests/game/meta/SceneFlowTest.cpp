// Scene changes that carry one object across, buttons and keys that raise events, pausing,
// quality levels, switching behaviours, trigger volumes, and the stored volumes.
#include "BuildPaths.h"
#include "game/meta/ButtonToNextScene.h"
#include "game/meta/MusicMaster.h"
#include "game/meta/Pause.h"
#include "game/meta/PressEvent.h"
#include "game/meta/QualityChanger.h"
#include "game/meta/Quit.h"
#include "game/meta/SceneChanger.h"
#include "game/meta/StartEvent.h"
#include "game/meta/manageScript.h"
#include "game/meta/music.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/game/meta/MetaFixture.h"

namespace ragbox {

// Counts the enter and exit events of a trigger volume.
class TestCounter : public Behaviour {
public:
    // Both counters start at zero in each loaded scene's component and are only read by the
    // trigger test; no C++ code here calls Enter or Exit directly.
    int entered = 0, exited = 0;
    void Enter() { ++entered; }
    void Exit() { ++exited; }
    // The two methods are registered under their names, so an event can reach them by name without
    // knowing this class.
    static void describe(TypeBuilder<TestCounter>& t) {
        t.op("Enter", &TestCounter::Enter).op("Exit", &TestCounter::Exit);
    }
};

namespace test {
namespace {

class FlowScenes : public ::testing::Test {
protected:
    // The type is registered before any scene is loaded, because the volume scene holds
    // TestCounter components and their type name has to be known by then. googletest builds a new
    // fixture for each test, so every test gets its own run and its own in-memory settings.
    FlowScenes() : run(":memory:") { registerType<TestCounter, Behaviour>("TestCounter"); }
    /// Loads a scene of this folder's assets.
    void load(const std::string& name) {
        run.engine.loadScene(scenePath(name));
        // One frame lets the start steps of the loaded objects run before a test looks at them.
        run.frames(1);
    }
    // Goes through the whole hierarchy and compares exact names. A lookup by path gives one object
    // and could not reveal a second one with the same name.
    int countNamed(const std::string& name) {
        int n = 0;
        for (GameObject* object : run.scene().objectsInHierarchyOrder())
            n += object->name() == name ? 1 : 0;
        return n;
    }
    static std::string scenePath(const std::string& name) {
        return std::string(RAGBOX_SOURCE_DIR) + "/tests/game/meta/assets/scenes/" + name + ".json";
    }
    /// Changes scene through the Changer object of the current scene (its scene is in this folder).
    void change() {
        // The changer is looked up again on each call, since the one used before belonged to the
        // scene that was left.
        auto& changer = run.component<SceneChanger>("Changer");
        // A bare name such as "yard" becomes the full path of a file in this folder. A name with a
        // slash is taken as a path already, so a test may set scenePath("quiet") itself without it
        // being prefixed twice.
        if (changer.sceneName.find('/') == std::string::npos)
            changer.sceneName = scenePath(changer.sceneName);
        changer.LoadScene();
        run.frames(2);
    }
    MetaRun run;
};

TEST_F(FlowScenes, TheKeptObjectSurvivesAndReturningNeverDoublesIt) {
    load("hall");
    GameObject* firstMusic = &run.at("Music");
    change();
    EXPECT_NE(run.scene().findByPath("YardMarker"), nullptr);
    EXPECT_EQ(run.scene().findByPath("HallMarker"), nullptr);
    EXPECT_EQ(countNamed("Music"), 1) << "the yard's own music replaces the carried one";
    // This change goes through the yard's own Changer back to the hall. The hall brings its own
    // Music and Changer again, so an object kept from the first visit would show up here as a
    // count of 2.
    change();
    EXPECT_NE(run.scene().findByPath("HallMarker"), nullptr);
    EXPECT_EQ(countNamed("Music"), 1);
    EXPECT_EQ(countNamed("Changer"), 1);
    (void)firstMusic;
}

TEST_F(FlowScenes, AnObjectCarriedIntoASceneWithoutItsNameKeepsPlaying) {
    load("hall");
    // Held as a Ref, so that after the change the test can ask whether the object still exists
    // instead of following a pointer that may dangle.
    Ref<GameObject> musicObject = run.at("Music");
    run.component<SceneChanger>("Changer").sceneName = scenePath("quiet");
    change();
    ASSERT_NE(run.scene().findByPath("QuietMarker"), nullptr);
    ASSERT_NE(musicObject.get(), nullptr) << "the same object, not a copy";
    EXPECT_TRUE(musicObject->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(countNamed("Music"), 1);
}

TEST_F(FlowScenes, AMissingSceneIsALoggedErrorAndTheSceneStays) {
    run.engine.loadScene("menu");
    run.frames(1);
    run.component<ButtonToNextScene>("Canvas/Play").sceneName = "no-such-scene";
    run.component<Button>("Canvas/Play").click();
    run.frames(2);
    // This stops the test when nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(run.lines().empty());
    EXPECT_NE(run.lines().back().find("no-such-scene"), std::string::npos) << run.lines().back();
    EXPECT_NE(run.scene().findByPath("Canvas/Play"), nullptr);
}

TEST_F(FlowScenes, TriggerVolumesRaiseForTheirTagOrForEveryColliderWithoutOne) {
    load("volume");
    // The ball and the crate need these frames to move into the volume by physics; nothing here
    // places them in it.
    run.frames(150);
    auto& tagged = run.component<TestCounter>("Counter");
    auto& any = run.component<TestCounter>("AnyCounter");
    EXPECT_EQ(tagged.entered, 1) << "only the ball tagged Player";
    EXPECT_EQ(any.entered, 2) << "the ball and the crate";
    // Both bodies are lifted 30 units up and out of the volume. Their velocity is zeroed so that
    // speed gathered on the way in does not carry over, and the few frames that follow are enough
    // for the exits to be reported but not for a fall back in.
    for (const char* name : {"PlayerBall", "Crate"}) {
        run.at(name).transform().setPosition({0, 30, 0});
        run.at(name).getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    }
    run.frames(3);
    EXPECT_EQ(tagged.exited, 1);
    EXPECT_EQ(any.exited, 2);
}

TEST_F(FlowScenes, StartEventRaisesOnceAtTheEndOfTheFirstFrame) {
    auto& start = *run.scene().createObject("Start").addComponent<StartEvent>();
    std::vector<int> raisedInFrame;
    int frame = 0;
    // The listener reads the loop's own counter by reference, so it records the frame in which the
    // event came. Comparing with the list {1} checks both facts at once: a second raise would add
    // an entry, a late one would change the number.
    start.Event.addListener([&](const Arg&) { raisedInFrame.push_back(frame); });
    for (frame = 1; frame <= 5; ++frame) run.frames(1);
    EXPECT_EQ(raisedInFrame, std::vector<int>{1});
}

TEST_F(FlowScenes, PressEventRaisesOnEveryPressOfItsKey) {
    // The engine takes ownership of the source; the reference kept here is to the input that the
    // source hands over with the next frame.
    auto& queue = run.engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
    auto& press = *run.scene().createObject("Keys").addComponent<PressEvent>();
    press.KeyName = "p";
    int raised = 0;
    press.OnKeyPress.addListener([&](const Arg&) { ++raised; });
    // The key stays down for three frames on each pass, so two passes give 2 only if a held key
    // counts once. Raising in every held frame would give 6.
    for (int i = 0; i < 2; ++i) {
        queue.keyDown(KeyCode::P);
        run.frames(3);
        queue.keyUp(KeyCode::P);
        run.frames(1);
    }
    // Another key must leave the count at 2.
    queue.keyDown(KeyCode::O);
    run.frames(2);
    EXPECT_EQ(raised, 2);
    // The misspelt name is looked up over three frames but must leave a single log line, otherwise
    // one typo would fill the log frame by frame.
    auto& wrong = *run.scene().createObject("Typo").addComponent<PressEvent>();
    wrong.KeyName = "spcae";
    run.frames(3);
    ASSERT_EQ(run.lines().size(), 1u) << "the input facade names the unknown key once";
    EXPECT_NE(run.lines()[0].find("unknown key name \"spcae\""), std::string::npos);
}

TEST_F(FlowScenes, PauseStopsGameTimeAndItsWaitsAndResumeRestoresNormalSpeed) {
    auto& pause = *run.scene().createObject("Pause").addComponent<Pause>();
    bool waited = false;
    // The lambda takes the flag as a parameter and captures nothing. The lambda object is gone at
    // the end of this statement while the routine is still suspended, so a capture would dangle;
    // parameters live on in the coroutine's own frame.
    pause.startRoutine([](bool& done) -> Routine {
        co_await wait::seconds(1);
        done = true;
    }(waited));
    pause.PauseGame();
    // Read after pausing, so that the 100 frames below have to add exactly nothing to it.
    const float before = run.engine.time().time();
    run.frames(100);
    EXPECT_FLOAT_EQ(run.engine.time().time(), before);
    EXPECT_FALSE(waited);
    EXPECT_FLOAT_EQ(run.engine.time().fixedDeltaTime(), 0.02f) << "the physics step is left alone";
    // With the scale at 0.25 just before Resume, the test shows that Resume sets 1 and does not
    // bring back whatever scale was there earlier.
    run.engine.time().setTimeScale(0.25f);  // slow motion
    pause.Resume();
    EXPECT_FLOAT_EQ(run.engine.time().timeScale(), 1);
    // The wait of one second has to end within these 51 frames. It counts game time, so at a scale
    // of 0.25 the same frames would bring it just a quarter as far.
    run.frames(51);
    EXPECT_TRUE(waited);
}

TEST_F(FlowScenes, QualityQuitAndManagedBehaviours) {
    const QualitySettings& levels = run.engine.services().get<QualitySettings>();
    auto& quality = *run.scene().createObject("Quality").addComponent<QualityChanger>();
    quality.QualityLevel = 3;
    quality.ChangeQuality();
    EXPECT_EQ(levels.level(), 3);
    // A level beyond the list is brought down to the last index, which is the number of levels
    // minus one. The single log line below covers both calls, so the valid level 3 goes without a
    // message.
    quality.QualityLevel = 99;
    quality.ChangeQuality();
    EXPECT_EQ(levels.level(), int(QualitySettings::levels().size()) - 1);
    EXPECT_EQ(run.lines().size(), 1u);

    GameObject& switcher = run.scene().createObject("Switcher");
    // Pause serves here merely as some behaviour that can be switched on and off.
    auto* target = run.scene().createObject("Target").addComponent<Pause>();
    // The switcher is inactive while the component is added and Behavior is set, because
    // manageScript applies its Enable value when its object becomes active. Added to an active
    // object it would act before it had a target.
    switcher.setActive(false);
    auto* manage = switcher.addComponent<manageScript>();
    manage->Behavior = target;
    switcher.setActive(true);
    EXPECT_FALSE(target->enabled());
    // Changing Enable alone does nothing to the target; the object has to go inactive and active
    // again for the new value to be applied. No frame runs in between, so the activation itself
    // does it.
    switcher.setActive(false);
    manage->Enable = true;
    switcher.setActive(true);
    EXPECT_TRUE(target->enabled());

    // Quitting sets a request that the engine reports, so the test program itself carries on.
    run.scene().createObject("Quit").addComponent<Quit>()->QuitGame();
    EXPECT_TRUE(run.engine.quitRequested());
}

TEST_F(FlowScenes, MusicPlaysSilentlyUntilTheVolumeMenuStoresItsDefaultAndFollowsTheSlider) {
    run.engine.loadScene("menu");
    run.frames(2);
    auto& source = run.component<AudioSource>("Music");
    EXPECT_FLOAT_EQ(source.volume(), 0) << "first run, no volume menu opened yet";
    EXPECT_FALSE(run.settings().hasKey("MusicVolume"));
    run.at("Canvas/SettingsPanel").setActive(true);
    // The fallback of -1 is no possible volume, so a key that was not stored could not pass for
    // the default. No frame has run since the panel was activated: opening it is what stores the
    // value.
    EXPECT_FLOAT_EQ(run.settings().getFloat("MusicVolume", -1), 0.6f) << "the default is stored";
    EXPECT_FLOAT_EQ(run.settings().getFloat("EffectsVolume", -1), 0.8f);
    // The settings change at once, but the playing source picks the volume up in the next frame.
    run.frames(1);
    EXPECT_FLOAT_EQ(source.volume(), 0.6f);
    auto& slider = run.component<Slider>("Canvas/SettingsPanel/MusicVolume");
    slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(run.settings().getFloat("MusicVolume"), 0.25f) << "stored at once";
    EXPECT_FLOAT_EQ(run.component<MusicMaster>("Canvas/SettingsPanel/MusicVolume").Volume, 0.25f);
    run.frames(1);
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);
    run.at("Canvas/SettingsPanel").setActive(false);
    // The slider is moved while the panel is closed and without telling its listeners, so it shows
    // 0.9 while 0.25 stays stored. Reopening must set the slider from the store and not the store
    // from the slider.
    slider.setValueWithoutNotify(0.9f);
    run.at("Canvas/SettingsPanel").setActive(true);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f) << "reopening shows the stored volume";
    EXPECT_FLOAT_EQ(run.settings().getFloat("MusicVolume"), 0.25f);
}

TEST_F(FlowScenes, ThePauseMenuTemplatePausesResumesAndGoesToTheMainMenu) {
    load("quiet");
    GameObject& menu = run.scene().instantiate(run.engine.templates().get("meta/pause_menu"));
    run.frames(1);
    // No frame runs between the clicks and the checks, so the time scale and the panels have to
    // change inside the click itself.
    run.component<Button>("PauseMenu/PauseButton").click();
    EXPECT_FLOAT_EQ(run.engine.time().timeScale(), 0);
    EXPECT_TRUE(run.at("PauseMenu/Panel").activeSelf());
    EXPECT_FALSE(run.at("PauseMenu/PauseButton").activeSelf());
    run.component<Button>("PauseMenu/Panel/Resume").click();
    EXPECT_FLOAT_EQ(run.engine.time().timeScale(), 1);
    EXPECT_FALSE(run.at("PauseMenu/Panel").activeSelf());
    // The menu is left from the paused state, so going to the main menu has to put the time scale
    // back to 1; otherwise the next scene would start frozen.
    run.component<Button>("PauseMenu/PauseButton").click();
    run.component<Button>("PauseMenu/Panel/MainMenu").click();
    run.frames(1);
    EXPECT_FLOAT_EQ(run.engine.time().timeScale(), 1);
    EXPECT_NE(run.scene().findByPath("Canvas/Play"), nullptr) << "the main menu is loaded";
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(run.lines().empty()) << run.lines().front();
    (void)menu;
}

}  // namespace
}  // namespace test
}  // namespace ragbox

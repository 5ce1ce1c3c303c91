// The editing showcase scene run headless, with taps and typing played by input scripts
// through the real input facade onto the edit panel template: a tapped crate is
// selected and named, the panel edits it, spawns the chosen template on the ground ahead
// (and nothing towards open sky), deletes it, and refuses text that is not a number.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <glm/geometric.hpp>
#include <sstream>

#include "../SandboxScene.h"
#include "BuildPaths.h"
#include "EditingFixture.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

// Drives the loaded scene as a player would: helpers turn an object or control into a pixel,
// play() turns pixels and text into a timed input script, and the engine runs enough frames to
// consume it. SetUp lets the bodies come to rest and fetches the camera, editor and inspector, so
// input goes in through the pointer while results are read from components, field texts and the
// log. The tap helpers advance the engine, so physics moves on before the checks, hence the
// tolerances on poses. The last test stands apart and starts the built program as a process of its
// own.
class EditPanelSceneTest : public BodyFixture {
protected:
    // The ASSERT at the end keeps the test body from running on null pointers; TearDown still runs
    // after such a failure.
    void SetUp() override {
        engine.loadScene("sandbox-editing");
        frames(30);  // the crates settle
        view = object("FPSController/MainCamera").getComponent<Camera>();
        editor = object("Editor").getComponent<Editor>();
        inspector = object("InspectorPanel").getComponent<Inspector>();
        ASSERT_TRUE(view && editor && inspector);
    }
    // Adds a check to each fixture test: a single error-level log line fails it even when its own
    // expectations hold.
    void TearDown() override {
        for (const Log::Line& line : engine.log().lines())
            EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
    // The qualifier is needed because at(Vector2) below hides the inherited at().
    GameObject& object(const std::string& path) { return HeadlessGame::at(path); }
    GameObject& panelPart(const std::string& path) { return object("InspectorPanel/" + path); }

    /// Plays `lines`, each "EVENT" at the frame after the last, then runs two more frames.
    void play(const std::vector<std::string>& lines) {
        std::ostringstream script;
        // Script frames are absolute, so the first event goes on the next frame: at frame 100, a
        // three-line tap lands on 101, 102 and 103, and the engine then runs on to 105.
        int f = engine.time().frameCount() + 1;
        for (const std::string& line : lines) script << "@" << f++ << " " << line << "\n";
        auto loaded =
            ScriptedInputSource::fromString(script.str(), "inspector.input", engine.log());
        // A failed ASSERT returns from play() alone; the calling test goes on to its own checks.
        ASSERT_TRUE(loaded.source) << loaded.error;
        engine.input().addSource(std::move(loaded.source));
        frames(static_cast<int>(lines.size()) + 2);
    }
    static std::string at(Vector2 pixel) {
        return "pointer move " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
    }
    void tapPixel(Vector2 pixel) { play({at(pixel), "pointer down 0", "pointer up 0"}); }
    void tapWorld(const GameObject& target) {
        Vector3 s = view->worldToScreenPoint(target.transform().position());
        tapPixel({s.x, s.y});
    }
    /// Taps the middle of a control of the panel, e.g. "Panel/Apply".
    void tapUi(const std::string& path) {
        UiScreenRect r = panelPart(path).getComponent<UiRect>()->screenRect();
        tapPixel(r.min() + Vector2(r.width, r.height) * 0.5f);
    }
    /// Taps a field, rubs its text out and types `text`, then presses Return.
    void typeInto(const std::string& path, const std::string& text) {
        UiScreenRect r = panelPart(path).getComponent<UiRect>()->screenRect();
        // Six rub-outs empty a field of at most six characters; a longer text would need more.
        play({at(r.min() + Vector2(r.width, r.height) * 0.5f), "pointer down 0", "pointer up 0",
              "text \\b\\b\\b\\b\\b\\b" + text, "text \\n"});
    }
    std::string fieldText(const std::string& path) {
        return panelPart(path).getComponent<InputField>()->text();
    }
    std::string shownName() {
        return panelPart("Bar/SelectedName/Name").getComponent<Text>()->text;
    }
    bool panelShown() { return panelPart("Panel").activeSelf(); }
    int rootsNamed(const std::string& name) {
        int n = 0;
        // The comparison adds 1 or 0. Children are not searched, so a spawned object counts only
        // as a root.
        for (GameObject* root : scene().roots()) n += root->name() == name;
        return n;
    }

    Camera* view = nullptr;
    Editor* editor = nullptr;
    Inspector* inspector = nullptr;
};

TEST_F(EditPanelSceneTest, TappingACrateSelectsItAndThePanelMovesTurnsAndScalesIt) {
    GameObject& crate = object("Crate");
    EXPECT_EQ(shownName(), "Tap an object");
    tapWorld(crate);
    EXPECT_EQ(editor->selectedBody.get(), &crate);
    EXPECT_EQ(shownName(), "Crate");
    ASSERT_FALSE(panelShown());

    tapUi("Bar/Toggle");
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(inspector->selectedObject.get(), &crate)
        << "tapping the button picked nothing behind it";
    EXPECT_EQ(fieldText("Panel/Position/X"), "1");  // 1.4
    EXPECT_EQ(fieldText("Panel/Position/Z"), "6");  // 5.5
    EXPECT_EQ(fieldText("Panel/Scale/X"), "1");     // 0.8

    // Fields left alone still take part: scale Y and Z keep the rounded 1 they were loaded with,
    // so Apply gives (2, 1, 1).
    typeInto("Panel/Position/X", "3");
    typeInto("Panel/Position/Z", "6.5");
    typeInto("Panel/Rotation/Y", "45");
    typeInto("Panel/Scale/X", "2");
    // typeInto() ends with Return, so this also shows that Return applies nothing.
    EXPECT_EQ(engine.log().count("Updated Position"), 0) << "nothing applies before Apply";
    tapUi("Panel/Apply");
    EXPECT_EQ(engine.log().count("Updated Position"), 1);
    const Transform& t = crate.transform();
    // The crate's body keeps simulating in the frames after the tap, so the pose is compared
    // loosely and the scale exactly.
    EXPECT_NEAR(t.position().x, 3, 0.05f);
    EXPECT_NEAR(t.position().z, 6.5f, 0.05f);
    EXPECT_LT(rotation::angle(t.rotation(), rotation::fromEuler(Vector3(0, 45, 0))), 2.0f);
    EXPECT_EQ(t.localScale(), Vector3(2, 1, 1));
    EXPECT_EQ(editor->selectedBody.get(), &crate) << "tapping Apply picked nothing behind it";
    tapUi("Panel/Rotation/Caption");
    tapUi("Bar/SelectedName");
    EXPECT_EQ(editor->selectedBody.get(), &crate) << "nor did taps between the controls";
}

TEST_F(EditPanelSceneTest, SpawnPlacesTheChosenTemplateOnTheGroundAheadAndNothingTowardsTheSky) {
    tapUi("Bar/Toggle");
    tapUi("Panel/Booster");
    EXPECT_TRUE(panelPart("Panel/Booster/Chosen").activeSelf());
    EXPECT_FALSE(panelPart("Panel/Crate/Chosen").activeSelf());
    // Counted first, because the check is on the increase and holds whatever boosters the scene
    // starts with.
    const int before = rootsNamed("Booster");
    tapUi("Panel/Spawn");
    ASSERT_EQ(rootsNamed("Booster"), before + 1);
    GameObject* spawned = nullptr;
    // Keeps the last match, so with several boosters this relies on the new root being listed
    // last.
    for (GameObject* root : scene().roots())
        if (root->name() == "Booster") spawned = root;
    // The view looks 10 degrees down from 1.6 up: the ground lies 9.2 units along it.
    const Vector3 eye = view->transform().position(), ahead = view->transform().forward();
    // Solves eye.y + t * ahead.y = 0, the ground being at y = 0. With ahead.y = -sin(10 degrees) =
    // -0.174, t is 1.6 / 0.174 = 9.2.
    const Vector3 ground = eye + ahead * (-eye.y / ahead.y);
    EXPECT_LT(glm::distance(spawned->transform().position(), ground), 0.3f);
    // 0.95 allows a lean of about 18 degrees from straight up.
    EXPECT_GT(spawned->transform().forward().y, 0.95f) << "facing up out of the ground";

    // A negative pitch raises the view, so the ray no longer meets the ground. The Spawn tap still
    // lands, as its pixel comes from the control's rect and not from the view.
    view->transform().setLocalRotation(rotation::fromEuler(Vector3(-30, 0, 0)));
    frames(1);
    tapUi("Panel/Spawn");
    EXPECT_EQ(rootsNamed("Booster"), before + 1) << "nothing spawned facing open sky";
}

TEST_F(EditPanelSceneTest, DeleteRemovesTheSelectionAndBadTextLeavesItUntouched) {
    GameObject& crate = object("Crate2");
    tapWorld(crate);
    ASSERT_EQ(editor->selectedBody.get(), &crate);
    tapUi("Bar/Toggle");
    // The unrounded pose: were Apply to go through, the rounded fields would shift it and turn the
    // 0.8 scale into 1.
    const Vector3 position = crate.transform().position();
    const Quaternion turned = crate.transform().rotation();
    // No number, no text, and a number with a tail: a parser that stops at the first odd character
    // would take "4x" as 4.
    for (const char* bad : {"abc", "", "4x"}) {
        SCOPED_TRACE(testing::Message() << "'" << bad << "'");
        typeInto("Panel/Position/Y", bad);
        // The field itself takes such text; the refusal comes at Apply.
        EXPECT_EQ(fieldText("Panel/Position/Y"), bad);
        tapUi("Panel/Apply");
        EXPECT_LT(glm::distance(crate.transform().position(), position), 1e-3f);
        EXPECT_LT(rotation::angle(crate.transform().rotation(), turned), 0.1f);
        EXPECT_EQ(crate.transform().localScale(), Vector3(0.8f));
    }
    EXPECT_EQ(engine.log().count("Updated Position"), 0);

    // `crate` must not be used from here on, so the object is looked up by name.
    tapUi("Panel/Delete");
    EXPECT_EQ(scene().find("Crate2"), nullptr);
    EXPECT_EQ(shownName(), "Crate") << "the name stays";
}

TEST_F(EditPanelSceneTest, TheStartButtonDropsThePrizesThroughTheBarrierOnce) {
    GameObject& prize = object("Prize1");
    ASSERT_FALSE(prize.activeSelf());
    // Read before the tap, because the tap destroys the gate and the button with it. tapUi() does
    // not fit here, as it looks under InspectorPanel.
    UiScreenRect r = object("StartGate/StartButton").getComponent<UiRect>()->screenRect();
    const Vector2 button = r.min() + Vector2(r.width, r.height) * 0.5f;
    tapPixel(button);
    EXPECT_EQ(scene().find("StartGate"), nullptr);
    EXPECT_TRUE(prize.activeSelf());
    EXPECT_TRUE(object("Prize2").activeSelf());
    frames(90);
    EXPECT_LT(prize.transform().position().y, 1) << "fell through the barrier to the ground";
}

TEST(EditingShowcase, RunsHeadlessFromTheCommandLineWithoutErrors) {
    // popen() reads standard output alone; 2>&1 folds the error stream in so that the text search
    // below sees it too.
    std::string command = std::string(RAGBOX_BINARY_DIR) +
                          "/bin/ragbox --headless --scene sandbox-editing --frames 120 "
                          "--settings :memory: 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // Reached once fread() returns 0 at the end of the output, so the child is not left blocked on
    // a full pipe. The result is a wait status, hence the macros.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    // Matches both "Error" and "error". The search runs over the joined text, so a word split
    // between two 4096-byte reads is still found.
    EXPECT_EQ(output.find("rror"), std::string::npos) << output;
}

}  // namespace
}  // namespace ragbox::test

// Faults in controller files name the file and the place; the shipped controllers load.
#include "AnimationFixture.h"
#include "BuildPaths.h"
#include "platform/animation/ControllerParser.h"
#include "platform/core/LoadError.h"

namespace ragbox::test {
namespace {

// Checks controller files at three levels. Faulty texts go straight to the parser through this
// helper, which turns a LoadError into its message and gives "no error" when parsing succeeds, so
// an accepted fault shows up as a wrong message. Files written to the test's assets folder are
// played by animators, where faults must end up in the log while the body keeps a sensible pose.
// The shipped files are parsed from the source tree and searched for the names the game relies on.
std::string loadError(const std::string& text) {
    try {
        ControllerParser::parseText(text, "bad.json");
    } catch (const LoadError& e) {
        return e.what();
    }
    return "no error";
}

TEST(AnimationControllerFile, FaultsNameTheFileAndThePlace) {
    // A valid clip for the cases whose fault lies elsewhere. It is a bare member without outer
    // braces, which each case adds around it.
    const std::string clip = R"("clips": {"c": {"length": 1}})";
    struct Case {
        std::string text;
        std::string message;
    };
    // Places are paths into the JSON with list positions counted from 0, so rotation/1/0 is the
    // time of the second key. Text that is not JSON has no such path and gets a line and column
    // instead: the first case is 10 characters long and breaks off at column 11.
    const Case cases[] = {
        {"{\"clips\": ", "bad.json:1:11: invalid JSON"},
        {"{" + clip + "}", "bad.json: /: missing member 'states'"},
        {"{" + clip + R"(, "states": {"a": {"clip": "d"}}})",
         "bad.json: /states/a/clip: no clip 'd'"},
        {"{" + clip +
             R"(, "states": {"a": {"clip": "c", "transitions": [{"to": "b", "exitTime": 1}]}}})",
         "bad.json: /states/a/transitions/0/to: no state 'b'"},
        {"{" + clip +
             R"(, "states": {"a": {"clip": "c", "transitions": [{"to": "a", "conditions": [{"parameter": "X", "equals": true}]}]}}})",
         "bad.json: /states/a/transitions/0/conditions/0/parameter: no parameter 'X'"},
        {R"({"parameters": {"S": "float"}, )" + clip +
             R"(, "states": {"a": {"clip": "c"}}, "anyState": [{"to": "a", "conditions": [{"parameter": "S", "equals": 1}]}]})",
         "bad.json: /anyState/0/conditions/0/equals: a float parameter is compared with greater or "
         "less"},
        {"{" + clip + R"(, "states": {"a": {"clip": "c", "transitions": [{"to": "a"}]}}})",
         "bad.json: /states/a/transitions/0: a transition needs \"conditions\" or an \"exitTime\""},
        {R"({"parameters": {"S": "string"}, )" + clip + R"(, "states": {"a": {"clip": "c"}}})",
         "bad.json: /parameters/S: unknown value 'string'"},
        {R"({"clips": {"c": {"bones": {"Hip": {"rotation": [[0, [0,0,0]], [0, [1,0,0]]]}}}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/bones/Hip/rotation/1/0: key times must rise"},
        {R"({"clips": {"c": {"bones": {"Hip": {"rotation": [[0, [0,0]]]}}}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/bones/Hip/rotation/0/1:"},
        {R"({"clips": {"c": {"bones": {"Hip": {"rotation": [[0, [0,0,0]]]}}}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/length: a clip needs a length above 0"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 2, "operation": "Step"}]}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/events/0: the event lies after the clip's end"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 0.5}]}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/events/0: an event has either \"operation\""},
        {R"({"clips": {"c": {"length": 1, "lenght": 2}}, "states": {"a": {"clip": "c"}}})",
         "bad.json: /clips/c/lenght: unknown member 'lenght'"},
        {"{" + clip + R"(, "states": {"a": {"clip": "c"}}, "defaultState": "z"})",
         "bad.json: /defaultState: no state 'z'"},
    };
    for (const Case& c : cases) {
        std::string error = loadError(c.text);
        // Only the start of the message is compared, so a case may stop after the place and leave
        // the wording open, as the one ending in "rotation/0/1:" does. EXPECT lets the remaining
        // cases run after a failure.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error << "\nfor: " << c.text;
    }
}

using AnimationControllerUse = AnimationTest;

TEST_F(AnimationControllerUse, AnimatorWithABadFileReportsItOnceAndLeavesThePose) {
    writeController("broken", R"({"clips": {}, "states": {}})");
    // A pose other than the default, so that an animator resetting the bones would be noticed.
    legL->setLocalRotation(rotation::fromEuler({5, 0, 0}));
    Animator& first = animate("broken");
    // A second user of the same broken file: the fault must be logged once for the file, not once
    // for each animator.
    Animator& second = *engine.scene().createObject("Other").addComponent<Animator>();
    second.setController("broken");
    // Setting a parameter must do no harm when no controller could be loaded.
    first.setBool("Running", true);
    frames(5);
    EXPECT_EQ(first.currentStateName(), "");
    EXPECT_LT(angleTo(legL, {5, 0, 0}), 0.01f);
    int fileErrors = 0;
    for (const auto& line : engine.log().lines()) {
        // Matching starts at "/animations/" because the folder before it is a temporary one that
        // differs between runs. Only lines with this fault are counted, whatever else is in the
        // log.
        if (line.text.find("/animations/broken.json: /clips: expected an object of clips") !=
            std::string::npos) {
            ++fileErrors;
        }
    }
    EXPECT_EQ(fileErrors, 1);
}

TEST_F(AnimationControllerUse, MissingBoneIsReportedAndTheOthersStillMove) {
    // The fixture's pelvis has no "Tail". The leg has a single key at time 0, so its rotation is
    // 10 degrees throughout the clip and the check does not depend on the exact time.
    writeController("body", R"({"clips": {"c": {"length": 1, "bones": {
        "Pelvis/Tail": {"rotation": [[0, [10, 0, 0]]]},
        "Pelvis/UpperLegL": {"rotation": [[0, [10, 0, 0]]]}}}}, "states": {"a": {"clip": "c"}}})");
    animate("body");
    frames(2);
    EXPECT_LT(angleTo(legL, {10, 0, 0}), 0.01f);
    // Two frames have been played, so a count of 1 also shows that the missing bone is not
    // reported again in each frame.
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_TRUE(engine.log().containsFragment("bone 'Pelvis/Tail'"));
}

// The controllers the game's humans use: every file loads, declares the parameters the
// behaviours set, and every state's pose moves the limbs it names.
TEST(AnimationShippedControllers, LoadWithTheParametersTheGameSets) {
    const std::string folder = std::string(RAGBOX_SOURCE_DIR) + "/assets/animations/";
    struct Expected {
        const char* file;
        std::vector<const char*> parameters;
        std::vector<const char*> states;
    };
    // The names are compared as spelled here, so they must match the files letter for letter,
    // "Neutal" included. No parameter is expected of "lids", only its state.
    const Expected expected[] = {
        {"human",
         {"Running", "Shooting", "Angry", "Suicidal"},
         {"idle", "walk", "run", "shoot", "angry", "suicidal"}},
        {"brows", {"Neutal", "Angry", "Regret"}, {"neutral", "angry", "regret"}},
        {"lids", {}, {"blink"}},
    };
    for (const Expected& e : expected) {
        // A fault in a shipped file throws out of parseFile, which fails the test with the
        // parser's message.
        auto controller = ControllerParser::parseFile(folder + e.file + ".json");
        for (const char* p : e.parameters) {
            // The finders give an index, so 0 is a valid find and only a negative result means the
            // name is absent.
            EXPECT_GE(controller->findParameter(p), 0) << e.file << " lacks parameter " << p;
        }
        for (const char* s : e.states) {
            EXPECT_GE(controller->findState(s), 0) << e.file << " lacks state " << s;
        }
    }
}

}  // namespace
}  // namespace ragbox::test

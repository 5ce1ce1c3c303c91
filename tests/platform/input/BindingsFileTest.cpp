// Bindings files: the shipped defaults, a player's copy over them, and bad files that are
// reported with their file and place and change nothing.
#include <fstream>

#include "BuildPaths.h"
#include "InputFixture.h"
#include "platform/core/LoadError.h"
#include "platform/input/BindingsFile.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// Compares what BindingsFile reads with Bindings::defaults() and drives an Input with one of the
// results. The fixture tests give load() the shipped file and a player's path, then look at the
// returned Bindings and the fixture's log. The error table goes through readText() instead, where
// a fault arrives as a thrown LoadError. Two of the load() tests expect the built-in defaults
// back, so they also need the shipped file to match those defaults.
const std::string kShipped = std::string(RAGBOX_SOURCE_DIR) + "/assets/input/bindings.json";

class InputBindingsTest : public InputFixture {
protected:
    // The stream is a temporary that is destroyed at the end of its statement, so the text is
    // flushed and the file closed before the path is handed out for reading.
    std::string write(const std::string& name, const std::string& text) {
        std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    TempDir scratch;
    // Initialised from scratch, and members are initialised in declaration order, so scratch must
    // stay declared above it.
    const std::string folder = scratch.path();
};

using InputBindingsFile = InputBindingsTest;

TEST_F(InputBindingsFile, ShippedFileIsTheBuiltInDefaults) {
    Bindings read;
    BindingsFile::readFile(kShipped, read);
    EXPECT_TRUE(read == Bindings::defaults())
        << "assets/input/bindings.json and Bindings::defaults() differ";
}

TEST_F(InputBindingsFile, PlayersCopyChangesOnlyWhatItLists) {
    std::string player = write("bindings.json", R"({
        "buttons": {"Fire1": ["f"], "Use": ["e"]},
        "axes": {"Mouse X": {"pointer": "x", "sensitivity": 0.5}},
        "touchControls": "always"})");
    Bindings bindings = BindingsFile::load(kShipped, player, log);
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_EQ(bindings.touchControls, TouchControlsMode::Always);
    bindings.applyTo(input);
    queue.keyDown(KeyCode::F);
    queue.keyDown(KeyCode::E);
    queue.keyDown(KeyCode::D);
    queue.mouseButtonDown(0);
    queue.pointerMovedTo({10, 0});
    frame();
    EXPECT_TRUE(input.getButton("Fire1"));
    EXPECT_TRUE(input.getButton("Use"));
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 1.0f) << "unlisted axes keep the defaults";
    // The pointer moved from x = 0 to x = 10, and 10 pixels at the listed sensitivity of 0.5 give
    // 5. The default of 0.1 per pixel would give 1.
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 5.0f);
    // Mouse button 0 is left down on purpose: only then does a false Fire1 show that the default
    // mouse binding is gone.
    queue.keyUp(KeyCode::F);
    frame();
    EXPECT_FALSE(input.getButton("Fire1"))
        << "the mouse no longer fires: the list replaced the keys";
}

TEST_F(InputBindingsFile, MissingPlayersCopyIsNoFault) {
    Bindings bindings = BindingsFile::load(kShipped, folder + "/none.json", log);
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_TRUE(bindings == Bindings::defaults());
}

TEST_F(InputBindingsFile, BadPlayersCopyIsReportedAndTheDefaultsStay) {
    // The Fire1 entry is valid and the fault comes after it, so getting the plain defaults back
    // shows that the good part is dropped too. List places count from 0: "dwon" is the second key,
    // hence /1.
    std::string player = write(
        "bindings.json",
        R"({"buttons": {"Fire1": ["f"]}, "axes": {"Vertical": {"negative": ["s", "dwon"]}}})");
    Bindings bindings = BindingsFile::load(kShipped, player, log);
    EXPECT_TRUE(bindings == Bindings::defaults()) << "nothing of the bad file is used";
    EXPECT_TRUE(log.contains(player + ": /axes/Vertical/negative/1: unknown key name \"dwon\" "
                                      "(docs/input-script.md lists them)"));
    EXPECT_TRUE(log.containsFragment("is left out"));
}

TEST(InputBindingsErrors, EachFaultNamesTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Places in broken JSON are line:column, counted from 1. The first text is 12 characters long,
    // so column 13 is just past its end, where a value was due.
    const Case cases[] = {
        {R"({"buttons": )", "my.json:1:13: invalid JSON"},
        {R"({"button": {}})", "my.json: /button: unknown member 'button'"},
        {R"({"buttons": {"Fire1": "space"}})",
         "my.json: /buttons/Fire1: expected a list of key names"},
        {R"({"axes": {"Look": {"pointer": "z"}}})",
         "my.json: /axes/Look/pointer: \"pointer\" is \"x\" or \"y\""},
        {R"({"controller": {"axes": {"leftz": {"axis": "Horizontal"}}}})",
         "my.json: /controller/axes/leftz: unknown stick axis 'leftz'"},
        {R"({"controller": {"axes": {"leftx": {"axis": "Sideways"}}}})",
         "my.json: /controller/axes/leftx: no axis 'Sideways' is defined"},
        {R"({"controller": {"buttons": {"q": {"key": "space"}}}})",
         "my.json: /controller/buttons/q: unknown controller button 'q'"},
        {R"({"controller": {"buttons": {"a": {"button": "Fire3"}}}})",
         "my.json: /controller/buttons/a/button: no button 'Fire3' is defined"},
        {R"({"controller": {"buttons": {"a": {"key": "space", "button": "Fire1"}}}})",
         "my.json: /controller/buttons/a: give either \"key\" or \"button\""},
        {R"({"controller": {"deadZone": 1.5}})",
         "my.json: /controller: \"deadZone\" lies in [0, 1)"},
        {R"({"touchControls": "sometimes"})", "my.json: /touchControls: unknown value 'sometimes'"},
    };
    for (const Case& c : cases) {
        Bindings bindings = Bindings::defaults();
        try {
            BindingsFile::readText(c.text, "my.json", bindings);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const LoadError& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // table may leave out the tail of a message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_TRUE(bindings == Bindings::defaults())
            << "a failed read changed the bindings: " << c.text;
    }
}

}  // namespace
}  // namespace ragbox::test

// Runs the real `ragbox` program as a player or a test script would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

// Each test starts the built program through a shell, waits for it to end and judges it by its
// exit code, its output and the files it leaves, such as a state dump, a log or a settings
// database. The fixture makes a temporary folder for these files before each test and removes it
// afterwards. Most runs add the `memory` options, which keep them headless and off any stored
// settings; tests about stored settings or a missing display spell out their own. Faulty input is
// covered by a table of runs that must all end with exit code 2.
struct RunResult {
    int exitCode;
    std::string output;  // standard output and error together
};

class CommandLineTest : public ::testing::Test {
protected:
    // dir_ has its value from its own initializer before this body runs. The name holds the
    // process id, so test processes running side by side do not share a folder, while tests within
    // one process use it in turn.
    CommandLineTest() { fs::create_directories(dir_); }
    ~CommandLineTest() override { fs::remove_all(dir_); }

    RunResult ragbox(const std::string& arguments, const std::string& environment = "") {
        // `environment` is put directly before the program's path, so it must end with a space
        // when it is not empty. The arguments reach the shell unquoted and are split at spaces.
        // "2>&1" sends error messages into the same pipe as normal output.
        std::string command =
            environment + std::string(RAGBOX_BINARY_DIR) + "/bin/ragbox " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer;
        // Reads until the program closes its output, and only then calls pclose: a program still
        // writing to a full pipe would never end while it was being waited for.
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), n);
        int status = pclose(pipe);
        // -1 marks a run that did not exit normally, for example one ended by a signal; it equals
        // neither the 0 nor the 2 that the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
    std::string file(const std::string& name, const std::string& text) {
        std::string path = dir_ + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a program is given the path.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::string& path) {
        // A file that cannot be opened gives an empty string, so a search in its text then finds
        // nothing.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Begins with a space so that it can be appended directly to other arguments.
    std::string memory = " --headless --settings :memory:";
    std::string dir_ =
        fs::temp_directory_path().string() + "/ragbox-cli-" + std::to_string(::getpid());
};

TEST_F(CommandLineTest, RunsAHeadlessSceneAndWritesItsState) {
    std::string dump = dir_ + "/state.json";
    RunResult run = ragbox("--scene example --frames 120 --dump-state " + dump + memory);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string state = read(dump);
    // Frames are numbered from 0, so the last of 120 is 119.
    EXPECT_NE(state.find("\"frame\": 119"), std::string::npos) << state.substr(0, 200);
    EXPECT_NE(state.find("\"path\": \"Crate\""), std::string::npos);
}

TEST_F(CommandLineTest, SameArgumentsGiveByteIdenticalState) {
    // Holding a key from frame 5 to frame 50 brings played input into the comparison, not just a
    // scene left to itself. Seed and frame time are fixed in both runs.
    std::string script = file("walk.input", "@5 key down w\n@50 key up w\n");
    std::string common =
        "--scene example --frames 90 --seed 5 --dt 0.02 --input " + script + memory;
    ASSERT_EQ(ragbox(common + " --dump-state " + dir_ + "/a.json").exitCode, 0);
    ASSERT_EQ(ragbox(common + " --dump-state " + dir_ + "/b.json").exitCode, 0);
    EXPECT_EQ(read(dir_ + "/a.json"), read(dir_ + "/b.json"));
}

TEST_F(CommandLineTest, SecondsLimitTheRunInFrameTime) {
    std::string dump = dir_ + "/state.json";
    ASSERT_EQ(ragbox("--scene example --seconds 1 --dt 0.1 --dump-state " + dump + memory).exitCode,
              0);
    // One second in frames of 0.1 s makes 10 frames, numbered 0 to 9.
    EXPECT_NE(read(dump).find("\"frame\": 9"), std::string::npos);
}

TEST_F(CommandLineTest, TimingsAreReportedOnlyWhenAskedFor) {
    // 60 frames of 0.02 s at the physics' 50 steps a second take one step each.
    const std::string common = "--scene example --frames 60 --dt 0.02" + memory;
    RunResult timed = ragbox(common + " --timings");
    ASSERT_EQ(timed.exitCode, 0) << timed.output;
    const std::size_t at = timed.output.find("timings: 60 frames, frame median ");
    ASSERT_NE(at, std::string::npos) << timed.output;
    const std::size_t steps = timed.output.find(" physics steps, step median ", at);
    ASSERT_NE(steps, std::string::npos) << timed.output;
    // The step count stands between the last "; " before the found words and the words themselves.
    // In "; 60 physics steps, step median " the 2 skips the separator, and the length steps -
    // count is 2, which cuts out "60".
    const std::size_t count = timed.output.rfind("; ", steps) + 2;
    const int taken = std::stoi(timed.output.substr(count, steps - count));
    // Frame time and step time are equal, so rounding in their sums may push the last step beyond
    // the last frame; 59 is therefore accepted too.
    EXPECT_GE(taken, 59) << timed.output;
    EXPECT_LE(taken, 60) << timed.output;
    EXPECT_EQ(ragbox(common).output.find("timings:"), std::string::npos);
}

TEST_F(CommandLineTest, TheLogIsCopiedToAFile) {
    std::string log = dir_ + "/run.log";
    std::string bad = file("bad.json", R"({"objects": [{"components": [{"type": "Nothing"}]}]})");
    // The scene is refused while loading, so this also shows that the log file is written when a
    // run fails early. The exit code is left to the cases for bad input.
    ragbox("--scene " + bad + " --log " + log + memory);
    EXPECT_NE(read(log).find("unknown component type 'Nothing'"), std::string::npos);
}

// A scene whose values nest 300 deep: refused at the bracket that passes 256.
const std::string kDeepScene =
    "{\"objects\": " + std::string(300, '[') + std::string(300, ']') + "}";

// The pointers own nothing: they refer to literals or to kDeepScene, which lives as long as the
// program. `name` becomes part of the test's name and of the file's name, so it must be unique and
// made of letters, digits or underscores.
struct BadRun {
    const char* name;
    const char* fileText;  // written to a file that "{file}" in the arguments names
    const char* arguments;
    const char* expected;
    // GoogleTest finds this function by argument lookup and prints the short name in place of the
    // struct's raw bytes.
    friend void PrintTo(const BadRun& r, std::ostream* out) { *out << r.name; }
};

class BadInputTest : public CommandLineTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadInputTest, EndsWithOneClearMessageAndExitCode2) {
    const BadRun& bad = GetParam();
    // The file is written for each case, even where the arguments never mention it and its text is
    // empty.
    std::string path = file(std::string(bad.name) + ".txt", bad.fileText);
    std::string arguments = bad.arguments;
    size_t at = arguments.find("{file}");
    // 6 is the length of "{file}". Only the first occurrence is replaced, so a case can name its
    // file once.
    if (at != std::string::npos) arguments.replace(at, 6, path);
    RunResult run = ragbox(arguments + memory);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(bad.expected), std::string::npos) << run.output;
}

// An expected text may be just the end of a path and a position, as ".txt:2:" for a fault in the
// script's second line. In the nesting case the brackets start at column 13, after 12 characters,
// and the outer object is already level 1; the 256th bracket opens level 257 and stands at column
// 268.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadRun{"json", "{\"objects\": [", "--scene {file}", ".txt:1:"},
        BadRun{"type", R"({"objects": [{"components": [{"type": "Nothing"}]}]})", "--scene {file}",
               "/objects/0/components/0/type: unknown component type 'Nothing'"},
        BadRun{"field", R"({"objects": [{"components": [{"type": "Transform", "size": 1}]}]})",
               "--scene {file}", "/objects/0/components/0/size: unknown field 'size' of Transform"},
        BadRun{"value", R"({"objects": [{"name": 5}]})", "--scene {file}",
               "/objects/0/name: expected a string"},
        BadRun{"missing", "", "--scene no-such-scene", "no-such-scene.json: no such file"},
        BadRun{"nesting", kDeepScene.c_str(), "--scene {file}",
               "nesting.txt:1:268: values are nested too deeply (more than 256 levels)"},
        BadRun{"script", "@1 key down space\n@2 jump\n", "--scene example --input {file}",
               ".txt:2:"},
        BadRun{"option", "", "--scene example --frames many", "--frames"},
        // "nan" passed every range check (no comparison with NaN is true) and never ended.
        BadRun{"secondsNan", "", "--scene example --seconds nan",
               "--seconds: 'nan' is not a finite number"},
        BadRun{"secondsInf", "", "--scene example --seconds inf",
               "--seconds: 'inf' is not a finite number"},
        BadRun{"dtNan", "", "--scene example --dt nan", "--dt: 'nan' is not a finite number"},
        BadRun{"dtRange", "", "--scene example --dt 2",
               "--dt: '2' is out of range; give a number of seconds from 0.00001 to 1"},
        BadRun{"framesWord", "", "--scene example --frames abc",
               "--frames: 'abc' is not a whole number; give a whole number from 0 to 2147483647"},
        BadRun{"framesFraction", "", "--scene example --frames 1.5",
               "--frames: '1.5' is not a whole number"},
        BadRun{"unknown", "", "--fly", "--fly"},
        // The demo is its own scene and script; another one given with it would be ignored.
        BadRun{"demoScene", "", "--demo --scene example", "--scene excludes --demo"},
        BadRun{"demoInput", "@1 key down w\n", "--demo --input {file}", "--input excludes --demo"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, ACorruptSettingsDatabaseIsReportedAndKeptAside) {
    std::string db = file("settings.db", "this is not a database, but it is the player's data");
    // `memory` is not added here, because it would give a second --settings besides the file under
    // test.
    RunResult run = ragbox("--headless --scene example --frames 1 --settings " + db);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(db), std::string::npos) << run.output;
    // The unreadable file must survive byte for byte under the new name, so that its content is
    // not lost.
    EXPECT_EQ(read(db + ".corrupt-1"), "this is not a database, but it is the player's data");
}

// The settings menu's quality choice of an earlier run is the level the next run starts at:
// the menu marks it as chosen. A stored index that is no level leaves the default, Medium.
TEST_F(CommandLineTest, StoredQualityLevelIsAppliedAtStart) {
    struct Case {
        int stored;
        const char* marked;
    };
    for (Case c : {Case{1, "QualityLow"}, Case{3, "QualityHigh"}, Case{99, "QualityMedium"}}) {
        // Adds the stored number to each failure message, since the three cases share the same
        // checks.
        SCOPED_TRACE(c.stored);
        const std::string db = dir_ + "/quality-" + std::to_string(c.stored) + ".db";
        {
            // The inner block destroys the store before the program opens the same database.
            // `opened` is declared after `log` and so goes first, while the log it was given still
            // exists.
            Log log;
            log.setEcho(false);
            auto opened = SettingsStore::open(db, log);
            opened.store->setInt("Quality", c.stored);
            opened.store->setInt("License", 1);
        }
        const std::string dump = dir_ + "/menu.json";
        // Opens the settings panel: its button is 10 pixels above the middle of 1280 x 720.
        const std::string script =
            file("settings.input", "@1 pointer move 640 370\n@2 pointer tap 0\n");
        RunResult run = ragbox("--headless --scene menu --frames 6 --settings " + db + " --input " +
                               script + " --dump-state " + dump);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string state = read(dump);
        for (const char* level : {"QualityLow", "QualityMedium", "QualityHigh"}) {
            // The closing quote makes the whole path match, not merely the beginning of a longer
            // one.
            const std::string marker =
                "\"path\": \"Canvas/SettingsPanel/" + std::string(level) + "/Chosen\"";
            const size_t at = state.find(marker);
            ASSERT_NE(at, std::string::npos) << level;
            const std::string activeTrue = "\"active\": true";
            // Looks at the first "active" member after the path, which relies on the dump writing
            // it after the path within the same object.
            const bool shown =
                state.compare(state.find("\"active\":", at), activeTrue.size(), activeTrue) == 0;
            // Checks all three levels, so the test fails when the right mark is hidden and also
            // when a second one is shown.
            EXPECT_EQ(shown, std::string(level) == c.marked) << level;
        }
    }
}

// What is wrong with the scene comes first: a folder is not "larger than 64 MiB", a FIFO does
// not block, and a missing scene is reported even where there is no display to open.
TEST_F(CommandLineTest, AStartSceneThatIsNoFileIsNamedForWhatItIs) {
    RunResult folder = ragbox("--scene " + dir_ + memory);
    EXPECT_EQ(folder.exitCode, 2) << folder.output;
    EXPECT_NE(folder.output.find(dir_ + ": is a folder, not a file"), std::string::npos)
        << folder.output;
    EXPECT_EQ(folder.output.find("64 MiB"), std::string::npos) << folder.output;

    const std::string fifo = dir_ + "/pipe.json";
    // Nothing ever writes to this pipe, so opening it for reading in the usual way would wait
    // forever; the program has to look at the kind of file first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    RunResult pipe = ragbox("--scene " + fifo + memory);
    EXPECT_EQ(pipe.exitCode, 2) << pipe.output;
    EXPECT_NE(pipe.output.find("pipe.json: is a pipe, not a file"), std::string::npos)
        << pipe.output;

    // Runs without --headless and with the display variables unset, so opening a window would be
    // expected to fail. The message must still be about the scene alone, which means that the
    // scene is checked before the display.
    RunResult noDisplay =
        ragbox("--scene nosuch --settings :memory:",
               "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ");
    EXPECT_EQ(noDisplay.exitCode, 2) << noDisplay.output;
    EXPECT_NE(noDisplay.output.find("nosuch.json: no such file"), std::string::npos)
        << noDisplay.output;
    EXPECT_EQ(noDisplay.output.find("display"), std::string::npos) << noDisplay.output;
    EXPECT_EQ(noDisplay.output.find("XDG_RUNTIME_DIR"), std::string::npos) << noDisplay.output;
}

// An input script that is the endless zero device was read until the kernel killed the game.
TEST_F(CommandLineTest, AnInputScriptThatIsADeviceIsRefused) {
    RunResult run = ragbox("--scene example --frames 1 --input /dev/zero" + memory);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("/dev/zero: cannot open input script: is a device, not a file"),
              std::string::npos)
        << run.output;
}

TEST_F(CommandLineTest, HelpListsTheOptions) {
    RunResult run = ragbox("--help");
    EXPECT_EQ(run.exitCode, 0);
    // The list is kept by hand: a new option is only covered once its name is added here.
    for (const char* option :
         {"--scene", "--headless", "--frames", "--seconds", "--dt", "--seed", "--input",
          "--settings", "--screenshot", "--dump-state", "--log", "--timings", "--demo"}) {
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace ragbox

// The input script: its parser's errors and a script driving Input over frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/ScriptedInputSource.h"

namespace ragbox {
namespace {

// Feeds script text to the parser, to ScriptedInputSource and, through a source, to a live Input.
// The parser tests look at the event list, where each event carries its clock, due time and script
// line. The run tests give the source to addSource() and call beginFrame() with rising frame
// numbers and times, which is when due events take effect. A script with a fault yields an error
// and neither events nor a source, so the source is checked before it is moved into the Input. The
// helper run() writes each frame's state as a string, so a whole session compares as a list.
TEST(InputScriptErrors, BadLinesNameFileLineAndFault) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"@1 jump",
         "t.input:1: unknown event \"jump\"; expected key, button, pointer, axis, scroll, touch, "
         "text or focus"},
        {"# header\n\n@1 key down spcae", "t.input:3: unknown key name \"spcae\""},
        {"@1 key press space", "t.input:1: unknown action \"press\"; expected down, up or tap"},
        {"@1 key down", "t.input:1: expected \"key down|up|tap NAME\""},
        {"@1 button down", "t.input:1: expected \"button down|up|tap NAME\""},
        {"@x key down space",
         "t.input:1: bad frame \"@x\"; write @ and a whole number such as @10"},
        {"@-3 key down space",
         "t.input:1: bad frame \"@-3\"; write @ and a whole number such as @10"},
        {"@99999999999 key down space",
         "t.input:1: bad frame \"@99999999999\"; write @ and a whole number such as @10"},
        {"0.5 key down space",
         "t.input:1: a line starts with a frame (@10) or a time (0.5s), not \"0.5\""},
        {"key down space",
         "t.input:1: a line starts with a frame (@10) or a time (0.5s), not \"key\""},
        {"infs key down space", "t.input:1: time \"infs\" is not a finite number"},
        {"-1s key down space", "t.input:1: time \"-1s\" is before the start"},
        {"@4", "t.input:1: expected an event after \"@4\""},
        {"@1 axis Horizontal abc", "t.input:1: bad number \"abc\""},
        {"@1 axis Horizontal 1.5.2", "t.input:1: bad number \"1.5.2\""},
        {"@1 axis Horizontal nan", "t.input:1: \"nan\" is not a finite number"},
        {"@1 axis Horizontal -inf", "t.input:1: \"-inf\" is not a finite number"},
        {"@1 axis 1", "t.input:1: expected \"axis NAME VALUE\""},
        {"@1 scroll 0 1e40", "t.input:1: number \"1e40\" is out of range"},
        {"@1 scroll 0", "t.input:1: expected \"scroll DX DY\""},
        {"@1 pointer move 10", "t.input:1: expected \"pointer move X Y\""},
        {"@1 pointer delta 1 2 3", "t.input:1: expected \"pointer delta DX DY\""},
        {"@1 pointer down 3", "t.input:1: pointer button \"3\" does not exist; use 0, 1 or 2"},
        {"@1 pointer up left", "t.input:1: pointer button \"left\" does not exist; use 0, 1 or 2"},
        {"@1 pointer wiggle 0", "t.input:1: unknown action \"wiggle\"; expected down, up or tap"},
        {"@1 touch begin -1 0 0", "t.input:1: bad finger id \"-1\"; use a whole number 0 or more"},
        {"@1 touch lift 0 0 0",
         "t.input:1: unknown touch action \"lift\"; expected begin, move, end or cancel"},
        {"@1 touch end 0", "t.input:1: expected \"touch end FINGER X Y\""},
        {"@1 text", "t.input:1: expected \"text WORDS\""},
        {"@1 text a\\qb",
         "t.input:1: unknown escape \"\\q\" in text; use \\n, \\b, \\s, \\# or \\\\"},
        {"@1 text ab\\", "t.input:1: text ends with a lone \\; write \\\\ for a backslash"},
        {"@1 focus", "t.input:1: expected \"focus lost\""},
        {"@10 key down a\n@5 key up a",
         "t.input:2: frame @5 is earlier than @10 on line 1; frame-numbered lines must not go "
         "backwards"},
        {"0.5s key down a\n@1 key up a\n0.25s key up a",
         "t.input:3: time 0.25s is earlier than 0.5s on line 1; timed lines must not go "
         "backwards"},
    };
    for (const auto& c : cases) {
        const InputScriptParser::Result result = InputScriptParser::parse(c.script, "t.input");
        EXPECT_EQ(result.error, c.error) << c.script;
        EXPECT_TRUE(result.events.empty()) << c.script;
    }
}

TEST(InputScriptErrors, LoadReportsToTheLogAndKeepsNothing) {
    Log log;
    log.setEcho(false);
    const auto loaded =
        ScriptedInputSource::fromString("@1 key down space\n@2 kye up space", "demo.input", log);
    EXPECT_EQ(loaded.source, nullptr);
    EXPECT_EQ(loaded.error,
              "demo.input:2: unknown event \"kye\"; expected key, button, "
              "pointer, axis, scroll, touch, text or focus");
    EXPECT_TRUE(log.contains(loaded.error));
}

TEST(InputScriptErrors, MissingFileIsNamed) {
    Log log;
    log.setEcho(false);
    const std::string path = ::testing::TempDir() + "no-such-dir/none.input";
    const auto loaded = ScriptedInputSource::load(path, log);
    EXPECT_EQ(loaded.source, nullptr);
    // Only the start of the message is fixed here, so whatever follows "cannot open input script"
    // may differ between systems.
    EXPECT_EQ(loaded.error.rfind(path + ": cannot open input script", 0), 0u) << loaded.error;
    EXPECT_EQ(log.errorCount(), 1);
}

TEST(InputScriptParse, LayoutAndEventsOfALine) {
    const char* script =
        "# comment line\r\n"
        "   \r\n"
        "@0 key down left shift   # trailing comment\r\n"
        "\t@2\tkey tap R\n"
        "0.25s axis Mouse X -1.5\n"
        "@3 text \\shi there\\# \\\\ok\\n\n";
    const auto result = InputScriptParser::parse(script, "s.input");
    ASSERT_EQ(result.error, "");
    // Four event lines give five events, because a tap is stored as a KeyDown followed by a KeyUp,
    // both with the tap's line number.
    ASSERT_EQ(result.events.size(), 5u);
    const auto& shift = result.events[0];
    EXPECT_EQ(shift.clock, ScriptedEvent::Clock::Frame);
    EXPECT_EQ(shift.at, 0);
    EXPECT_EQ(shift.event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(shift.event.key, KeyCode::LeftShift);
    EXPECT_EQ(shift.event.origin, "s.input:3");
    EXPECT_EQ(result.events[1].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(result.events[2].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(result.events[2].event.key, KeyCode::R);
    EXPECT_EQ(result.events[2].line, 4);
    const auto& axis = result.events[3];
    EXPECT_EQ(axis.clock, ScriptedEvent::Clock::Seconds);
    // Exact comparison works here because 0.25, like the -1.5 below, has an exact binary form.
    EXPECT_EQ(axis.at, 0.25);
    EXPECT_EQ(axis.event.name, "Mouse X");
    EXPECT_EQ(axis.event.value, -1.5f);
    EXPECT_EQ(result.events[4].event.name, " hi there# \\ok\n");
}

// Runs `script` for `frames` frames of `dt` and records one line of state per frame.
std::vector<std::string> run(const std::string& script, int frames, double dt, Log& log) {
    Input input(log);
    auto loaded = ScriptedInputSource::fromString(script, "run.input", log);
    EXPECT_EQ(loaded.error, "");
    // EXPECT_EQ does not stop the function, and ASSERT_ macros need a void one, so a failed parse
    // has to leave here before the null source is added.
    if (!loaded.source) return {};
    input.addSource(std::move(loaded.source));
    std::vector<std::string> states;
    double time = 0;
    for (int i = 0; i < frames; ++i) {
        input.beginFrame(i, time, static_cast<float>(dt));
        // Time is summed frame by frame, so rounding errors build up as they do in a running loop.
        // TimesSummedShortOfTheMarkStillCount relies on this.
        time += dt;
        std::string s = std::to_string(i) + ":";
        if (input.getKey("space")) s += " space";
        if (input.getKeyDown("space")) s += " space-down";
        if (input.getKeyUp("space")) s += " space-up";
        if (input.getButtonDown("Fire1")) s += " fire-down";
        if (input.getButtonUp("Fire1")) s += " fire-up";
        if (input.getKeyDown("r")) s += " r-down";
        if (input.getKeyUp("r")) s += " r-up";
        // The raw value is recorded because it jumps straight to the target. The smoothed one
        // would put a ramp into the expected lines.
        if (input.getAxisRaw("Horizontal") != 0)
            s += " h=" + std::to_string(input.getAxisRaw("Horizontal"));
        if (input.getAxis("Mouse X") != 0) s += " mx=" + std::to_string(input.getAxis("Mouse X"));
        if (!input.inputString().empty()) s += " text=" + input.inputString();
        if (input.mouseScrollDelta().y != 0) s += " scroll";
        if (input.getMouseButtonDown(0)) s += " p0-down";
        if (input.getMouseButtonUp(0)) s += " p0-up";
        // The phase is written as its enum number. In the session below a finger shows 0 when it
        // begins, 1 when it moves and 3 when it ends.
        if (input.touchCount() > 0)
            s += " touch" + std::to_string(static_cast<int>(input.getTouch(0).phase));
        states.push_back(s);
    }
    return states;
}

TEST(InputScriptRun, EventsArriveAtTheirFramesAndTimes) {
    const std::string script = R"(# a short session
@1 key down space
@3 key up space
0.1s button down Fire1       # at 20 frames per second: frame 2
@4 axis Horizontal 1
@4 pointer move 640 360
@5 pointer move 650 360
@5 pointer down 0
@6 pointer up 0
@6 key tap r
0.35s text hi
@8 scroll 0 1
@8 touch begin 0 100 200
@9 touch move 0 110 200
0.5s button up Fire1
@10 touch end 0 110 200
@11 axis Horizontal 0
)";
    Log log;
    log.setEcho(false);
    // Fire1 is held twice in this session: directly from frame 2 to 10, and by pointer button 0
    // during frame 5 and again from frame 8. Hence p0-down brings no second fire-down, p0-up in
    // frame 6 no fire-up, and fire-up comes only when both are released in frame 10. The tap of r
    // is due in frame 6 as a whole, but its up edge shows in frame 7. An ended touch is still
    // listed in its last frame and gone in frame 11.
    const std::vector<std::string> expected = {
        "0:",
        "1: space space-down",
        "2: space fire-down",
        "3: space-up",
        "4: h=1.000000",  // the first pointer position is a jump from (0, 0)
        "5: h=1.000000 mx=1.000000 p0-down",
        "6: r-down h=1.000000 p0-up",
        "7: r-up h=1.000000 text=hi",
        "8: h=1.000000 scroll p0-down touch0",  // the finger works pointer button 0 too
        "9: h=1.000000 touch1",
        "10: fire-up h=1.000000 p0-up touch3",
        "11:",
    };
    std::vector<std::string> states = run(script, 12, 0.05, log);
    // Frame 4's pointer jump from the origin is real motion too; take it out of the compare.
    ASSERT_EQ(states.size(), expected.size());
    // The move from x = 0 to x = 640 at 0.1 per pixel gives 64. It is checked here before the line
    // is overwritten for the comparison of the whole list.
    EXPECT_NE(states[4].find("mx=64.000000"), std::string::npos) << states[4];
    states[4] = "4: h=1.000000";
    EXPECT_EQ(states, expected);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST(InputScriptRun, TimesSummedShortOfTheMarkStillCount) {
    Log log;
    log.setEcho(false);
    // Ten frames of 0.1 s sum to 0.9999999999999999 in double precision.
    const auto states = run("1s key down space\n", 12, 0.1, log);
    EXPECT_EQ(states[9], "9:");
    // Frame 10's time is a hair below 1, so the mark is met with a small tolerance. A strict
    // comparison would hold the key back until frame 11.
    EXPECT_EQ(states[10], "10: space space-down");
}

TEST(InputScriptRun, ClocksInterleaveAndSameFrameKeepsFileOrder) {
    Log log;
    log.setEcho(false);
    const std::string script =
        "@3 key down space\n"
        "0.05s key down r\n"  // due at frame 1 although it comes after frame 3's line
        "@3 key up space\n";
    const auto states = run(script, 5, 0.05, log);
    EXPECT_EQ(states[1], "1: r-down");
    // Down and up are both due in frame 3. The press still shows as held for that frame, and the
    // release is seen one frame later.
    EXPECT_EQ(states[3], "3: space space-down");
    EXPECT_EQ(states[4], "4: space-up");
}

TEST(InputScriptRun, SameScriptSameFramesSameStates) {
    const std::string script =
        "@2 key down d\n0.1s pointer move 10 10\n0.2s pointer move 40 10\n@7 key up d\n";
    Log first, second;
    first.setEcho(false);
    second.setEcho(false);
    // Each run builds its own Input and source, so equal lists mean that the states depend on the
    // script, the frame count and the step alone.
    EXPECT_EQ(run(script, 10, 1.0 / 60, first), run(script, 10, 1.0 / 60, second));
}

TEST(InputScriptRun, UnknownNamesAtRuntimeNameTheScriptLine) {
    Log log;
    log.setEcho(false);
    // Both lines parse, since the parser accepts any axis name and finger number. The names are
    // checked when the events reach the Input, and the message can still give the script line
    // because each event carries its origin. The returned states are not needed here.
    run("@0 axis Horizonal 1\n@1 touch move 4 1 1\n", 3, 0.1, log);
    EXPECT_TRUE(log.contains("run.input:1: unknown axis \"Horizonal\" set"));
    EXPECT_TRUE(log.contains("run.input:2: finger 4 is not down"));
}

// The example in docs/input-script.md must stay a valid script that does what its comments say.
TEST(InputScriptRun, DocumentedExamplePlaysAsDescribed) {
    std::ifstream doc(std::string(RAGBOX_SOURCE_DIR) + "/docs/input-script.md");
    ASSERT_TRUE(doc) << "docs/input-script.md not found";
    std::string line, example;
    bool inExample = false, seenHeading = false;
    // The example is the first fenced block after the heading. The heading must match exactly,
    // while a fence needs only to start with the three backticks, so a language tag may follow.
    // The first fence opens the block and the next one ends the search. If the heading is renamed,
    // the example stays empty and the assertion after the loop fails.
    while (std::getline(doc, line)) {
        if (line == "## A complete example")
            seenHeading = true;
        else if (seenHeading && line.rfind("```", 0) == 0) {
            if (inExample) break;
            inExample = true;
        } else if (inExample)
            example += line + "\n";
    }
    ASSERT_FALSE(example.empty());
    Log log;
    log.setEcho(false);
    auto loaded = ScriptedInputSource::fromString(example, "input-script.md", log);
    ASSERT_NE(loaded.source, nullptr) << loaded.error;
    Input input(log);
    // The Input owns the source from here on. The returned reference is kept to ask finished()
    // later and is valid only as long as the Input lives.
    ScriptedInputSource& source = input.addSource(std::move(loaded.source));
    const double dt = 1.0 / 60;
    // The counter lives inside the lambda, which is why it is mutable. Each call begins one frame
    // and returns that frame's number, so a loop such as "while (step() < 20)" stops with frame 20
    // just begun, and the next loop goes on from frame 21.
    auto step = [&, frame = 0]() mutable {
        input.beginFrame(frame, frame * dt, static_cast<float>(dt));
        return frame++;
    };
    while (step() < 20) {
    }
    EXPECT_TRUE(input.getKeyDown("space"));
    // A key axis rises by 3 per second, which is 0.05 per frame at 60 frames per second: 11 x 0.05
    // = 0.55. Counting frame 20 itself, w went down in frame 10.
    EXPECT_NEAR(input.getAxis("Vertical"), 0.55f, 1e-4) << "11 frames after w went down";
    while (step() < 40) {
    }
    EXPECT_NEAR(input.getAxis("Mouse X"), 6.0f, 1e-4);
    EXPECT_TRUE(input.getKey("left shift"));
    while (step() < 70) {
    }
    // A down edge lasts one frame, so this holds only if the loop stops at exactly the frame of
    // the press. The typed text checked below is just as short-lived.
    EXPECT_TRUE(input.getButtonDown("Fire1"));
    while (step() < 180) {
    }
    EXPECT_EQ(input.inputString(), "player one");
    while (step() < 220) {
    }
    EXPECT_TRUE(source.finished());
    EXPECT_EQ(log.errorCount(), 0);
}

TEST(InputScriptRun, LoadsFromFileAndFinishes) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "ragbox-input-test.input";
    std::ofstream(path) << "@0 key tap space\n@2 key down escape\n";
    Log log;
    log.setEcho(false);
    auto loaded = ScriptedInputSource::load(path.string(), log);
    ASSERT_NE(loaded.source, nullptr) << loaded.error;
    // The tap counts as two events, the escape press as the third.
    EXPECT_EQ(loaded.source->eventCount(), 3u);
    Input input(log);
    ScriptedInputSource& source = input.addSource(std::move(loaded.source));
    // Frames 0 and 1 deliver the tap but not the line for frame 2, so the source must still count
    // as unfinished. It finishes in the very frame that hands out its last event.
    for (int i = 0; i < 2; ++i) input.beginFrame(i, i / 60.0, 1 / 60.0f);
    EXPECT_FALSE(source.finished());
    input.beginFrame(2, 2 / 60.0, 1 / 60.0f);
    EXPECT_TRUE(source.finished());
    EXPECT_TRUE(input.getKeyDown(KeyCode::Escape));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace ragbox

/*
 * Turns the command line into an AppOptions with CLI11, or into an exit code when the program
 * should stop. Most options write straight into the result, while --frames, --seconds and --dt go
 * through locals and are copied only when given, so that an absent option stays different from a
 * zero. Their validators judge the typed text through wholeNumber and answer with a message that
 * says what to give.
 */
#include "platform/app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace ragbox {
namespace {

// The exit codes in this text repeat the constants in App.h, so the two have to change together.
constexpr const char* kHelpFooter = R"(
With no options ragbox opens a window on the first scene. Without a display use --headless;
--headless --screenshot still renders the last frame offscreen.

Examples:
  ragbox --demo                          watch half a minute of play, then take over
  ragbox --scene sandbox                 play the sandbox level
  ragbox --headless --scene example --frames 120 --dump-state out.json

In a window: W A S D walk, the mouse looks, left click shoots (and drags a body under the
pointer), space jumps, left shift runs, R reloads, M aims, the up and down arrows switch
weapons, Z slows time, Escape frees the cursor (a left click locks it again), F11 toggles
fullscreen, F12 saves a screenshot.

Exit codes: 0 success, 2 bad input (arguments, a scene or template, an input script, a
settings database; the message names the file and the place), 1 an internal failure.)";

// The whole text as a number; CLI11's own range checks let "nan" through (no comparison with
// NaN is true) and describe a bad value with the largest double written out in full.
std::optional<double> wholeNumber(const std::string& text) {
    // The entire text must be a number, so 0.5 passes and 12abc does not. strtod skips leading
    // spaces, and for an empty text it returns 0 with the end pointer where it began, so both are
    // refused before the call. It accepts nan and inf, which the callers turn away.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// A check for a finite number from `low` to `high` ("a number from 0.00001 to 1").
CLI::Validator finiteBetween(double low, double high, const std::string& range) {
    // The lambda copies the limits and the text because CLI11 keeps the validator after this
    // function returns. An empty answer means the value is accepted.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::optional<double> value = wholeNumber(text);
            if (!value) return "'" + text + "' is not a number; give " + range;
            // Has to precede the range test, which would let NaN through. A text such as 1e999
            // ends here too, as strtod returns infinity for it.
            if (!std::isfinite(*value))
                return "'" + text + "' is not a finite number; give " + range;
            if (*value < low || *value > high)
                return "'" + text + "' is out of range; give " + range;
            return {};
        },
        range);
}

// A check for a whole number from 0 to `high`.
CLI::Validator countUpTo(double high, const std::string& range) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::optional<double> value = wholeNumber(text);
            // The character test refuses 1e3 and 5.0, whose values are whole, and also a minus
            // sign, so -5 is reported as not a whole number. 2147483648 passes here and is then
            // out of range for --frames.
            const bool whole = value && std::isfinite(*value) && std::floor(*value) == *value &&
                               text.find_first_not_of("+0123456789") == std::string::npos;
            if (!whole) return "'" + text + "' is not a whole number; give " + range;
            if (*value < 0 || *value > high) return "'" + text + "' is out of range; give " + range;
            return {};
        },
        range);
}

}  // namespace

std::optional<int> AppOptions::parse(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Ragbox: a first-person ragdoll physics sandbox", "ragbox"};
    cli.footer(kHelpFooter);
    int frames = 0;
    double seconds = 0;
    float dt = 0;
    auto* sceneOption = cli.add_option("--scene", out.scene,
                                       "start scene, by name (assets/scenes/NAME.json) or by path");
    cli.add_flag("--headless", out.headless, "no window and no audio device");
    auto* framesOption = cli.add_option("--frames", frames, "stop after N frames")
                             ->check(countUpTo(INT_MAX, "a whole number from 0 to 2147483647"));
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "stop after S seconds of frame time")
            ->check(finiteBetween(0, DBL_MAX, "a finite number of seconds, 0 or more"));
    auto* dtOption =
        cli.add_option("--dt", dt, "fixed frame time in seconds (default 1/60 headless)")
            ->check(finiteBetween(1e-5, 1.0, "a number of seconds from 0.00001 to 1"));
    cli.add_option("--seed", out.seed, "random seed");
    auto* inputOption =
        cli.add_option("--input", out.input, "scripted input file (docs/input-script.md)");
    cli.add_option("--settings", out.settings, "settings database path (:memory: allowed)");
    cli.add_option("--screenshot", out.screenshot, "render the last frame to a PNG");
    cli.add_option("--dump-state", out.dumpState, "write every object's state as JSON at exit");
    cli.add_option("--log", out.log, "copy of the debug log");
    cli.add_flag("--timings", out.timings,
                 "headless: print the median frame and physics step times at the end");
    cli.add_flag("--demo", out.demo,
                 "attract demo: the sandbox played by a script for about half a minute; in a "
                 "window the player then takes over")
        ->excludes(sceneOption)
        ->excludes(inputOption);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a ParseError, so its handler must stay first; otherwise --help
        // would end with the error text and code 2. exit prints the help and returns 0.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ragbox: " << e.what() << "\n(run ragbox --help for the options)\n";
        return 2;
    }
    // An option converts to true only when it was on the command line. So --frames 0 stores a
    // limit of 0 and a headless run ends before its first frame, whereas leaving it out sets no
    // frame limit.
    if (*framesOption) out.frames = frames;
    if (*secondsOption) out.seconds = seconds;
    if (*dtOption) out.dt = dt;
    return std::nullopt;
}

}  // namespace ragbox

/*
 * Turns script text into a list of timed input events, or into the first error found. The text is
 * cut into lines, and each line left after comments and blanks are removed goes through three
 * steps: its leading moment is read, that moment is checked against the last one on the same
 * clock, and the rest goes to the handler its first word selects. Handlers fill in only the event;
 * the moment, line number and origin are added afterwards. A step gives up by throwing; the catch
 * in the line loop then drops the events gathered so far.
 */
#include "platform/input/InputScriptParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/NumberChars.h"

namespace ragbox {
namespace {

using Type = InputEvent::Type;
using Events = std::vector<InputEvent>;
using Words = std::vector<std::string_view>;

// Thrown inside the parser only; parse() turns it into "FILE:LINE: message".
struct ScriptError {
    std::string message;
};

[[noreturn]] void fail(std::string message) {
    throw ScriptError{std::move(message)};
}

// An object rather than a function: argument-dependent lookup then never brings in
// std::quoted, which would win for std::string arguments wherever <iomanip> has been read.
const auto quoted = [](std::string_view text) { return "\"" + std::string(text) + "\""; };

// '\r' counts as blank, so the one left at the end of a line by "\r\n" text is trimmed away.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A '#' starts a comment unless it is escaped as "\#" (text events may type one).
std::string_view stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped whatever it is, so in "\\#" the pair is
        // consumed and the '#' does start a comment. The escapes stay in the line; unescapeText
        // resolves them later.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '#')
            return line.substr(0, i);
    }
    return line;
}

Words splitWords(std::string_view text) {
    Words words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// What follows the first word, spacing kept (the text of a "text" event).
std::string_view afterFirstWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !isSpace(text[i])) ++i;
    // parseLine uses this to drop the moment and textEvents to drop "text": "0.5s text  a  b"
    // becomes "text  a  b", then "a  b".
    return trim(text.substr(i));
}

// Names such as "left shift" and "Mouse X" take several words; they are joined by one space.
std::string joinWords(const Words& words, std::size_t first, std::size_t end) {
    std::string joined;
    for (std::size_t i = first; i < end; ++i) {
        if (!joined.empty()) joined += ' ';
        joined += words[i];
    }
    return joined;
}

float parseFloat(std::string_view token) {
    float value = 0;
    const auto [end, ec] = fromChars(token.data(), token.data() + token.size(), value);
    if (ec == std::errc::result_out_of_range) fail("number " + quoted(token) + " is out of range");
    // A number must fill the whole token: for "1.5x" the read stops at the 'x' and end falls
    // short.
    if (ec != std::errc() || end != token.data() + token.size())
        fail("bad number " + quoted(token));
    if (!std::isfinite(value)) fail(quoted(token) + " is not a finite number");
    return value;
}

// A whole number 0 or more, or nothing.
std::optional<int> parseCount(std::string_view token) {
    int value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // "-1" is read without error and refused by the sign test; "10x" fails the end test, and a
    // value too large for int sets ec.
    if (ec != std::errc() || end != token.data() + token.size() || value < 0) return std::nullopt;
    return value;
}

// Needs words[first + 1] to exist, so each caller checks the word count before calling.
Vector2 parseVector(const Words& words, std::size_t first) {
    return {parseFloat(words[first]), parseFloat(words[first + 1])};
}

void expectWords(const Words& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) fail("expected " + quoted(usage));
}

void expectAtLeast(const Words& words, std::size_t count, std::string_view usage) {
    if (words.size() < count) fail("expected " + quoted(usage));
}

// "down", "up" or "tap" (a down and an up at the same moment; Input shows the up a frame
// later).
Events pressEvents(std::string_view action, InputEvent down, InputEvent up) {
    if (action == "down") return {std::move(down)};
    if (action == "up") return {std::move(up)};
    if (action == "tap") return {std::move(down), std::move(up)};
    fail("unknown action " + quoted(action) + "; expected down, up or tap");
}

Events keyEvents(const Words& words, std::string_view) {
    expectAtLeast(words, 3, "key down|up|tap NAME");
    // Every word after the action belongs to the name: "key tap left shift" looks up "left shift".
    const std::string name = joinWords(words, 2, words.size());
    const auto key = keyFromName(name);
    if (!key) fail("unknown key name " + quoted(name));
    return pressEvents(words[1], {.type = Type::KeyDown, .key = *key},
                       {.type = Type::KeyUp, .key = *key});
}

Events buttonEvents(const Words& words, std::string_view) {
    expectAtLeast(words, 3, "button down|up|tap NAME");
    const std::string name = joinWords(words, 2, words.size());
    return pressEvents(words[1], {.type = Type::ButtonDown, .name = name},
                       {.type = Type::ButtonUp, .name = name});
}

Events pointerButtonEvents(const Words& words) {
    expectWords(words, 3, "pointer down|up|tap BUTTON");
    const auto button = parseCount(words[2]);
    // "x" gives no count and 3 gives no key, so both end in the one message below.
    const auto key = button ? mouseButtonKey(*button) : std::nullopt;
    if (!key) fail("pointer button " + quoted(words[2]) + " does not exist; use 0, 1 or 2");
    return pressEvents(words[1], {.type = Type::KeyDown, .key = *key},
                       {.type = Type::KeyUp, .key = *key});
}

Events pointerEvents(const Words& words, std::string_view) {
    expectAtLeast(words, 2, "pointer move|delta|down|up|tap ...");
    if (words[1] == "move") {
        expectWords(words, 4, "pointer move X Y");
        return {{.type = Type::PointerTo, .vector = parseVector(words, 2)}};
    }
    if (words[1] == "delta") {
        expectWords(words, 4, "pointer delta DX DY");
        return {{.type = Type::PointerBy, .vector = parseVector(words, 2)}};
    }
    return pointerButtonEvents(words);
}

Events axisEvents(const Words& words, std::string_view) {
    expectAtLeast(words, 3, "axis NAME VALUE");
    // The last word is the value and all between it and "axis" is the name, so "axis Mouse X 0.5"
    // sets "Mouse X" to 0.5.
    const std::string name = joinWords(words, 1, words.size() - 1);
    return {{.type = Type::Axis, .name = name, .value = parseFloat(words.back())}};
}

Events scrollEvents(const Words& words, std::string_view) {
    expectWords(words, 3, "scroll DX DY");
    return {{.type = Type::Scroll, .vector = parseVector(words, 1)}};
}

Type touchType(std::string_view action) {
    if (action == "begin") return Type::TouchBegin;
    if (action == "move") return Type::TouchMove;
    if (action == "end") return Type::TouchEnd;
    if (action == "cancel") return Type::TouchCancel;
    fail("unknown touch action " + quoted(action) + "; expected begin, move, end or cancel");
}

Events touchEvents(const Words& words, std::string_view) {
    expectAtLeast(words, 2, "touch begin|move|end|cancel FINGER X Y");
    // The action is checked before the word count, so that the usage message can repeat an action
    // known to exist.
    const Type type = touchType(words[1]);
    expectWords(words, 5, "touch " + std::string(words[1]) + " FINGER X Y");
    const auto finger = parseCount(words[2]);
    if (!finger) fail("bad finger id " + quoted(words[2]) + "; use a whole number 0 or more");
    return {{.type = type, .vector = parseVector(words, 3), .fingerId = *finger}};
}

char unescape(char code) {
    switch (code) {
        case 'n':
            return '\n';
        case 'b':
            return '\b';
        case 's':
            return ' ';
        case '#':
            return '#';
        case '\\':
            return '\\';
        default:
            fail("unknown escape " + quoted(std::string("\\") + code) +
                 " in text; use \\n, \\b, \\s, \\# or \\\\");
    }
}

std::string unescapeText(std::string_view raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        if (i + 1 == raw.size()) fail("text ends with a lone \\; write \\\\ for a backslash");
        // Stepping over the code keeps it from being read again: "\\n" gives a backslash and an
        // 'n', not a line break.
        text += unescape(raw[++i]);
    }
    return text;
}

Events textEvents(const Words&, std::string_view event) {
    // Reads the raw event, because splitting into words loses the spacing. Blanks at either end
    // are trimmed even so; a script writes them as \s there.
    const std::string_view raw = afterFirstWord(event);
    if (raw.empty()) fail("expected \"text WORDS\"");
    return {{.type = Type::Text, .name = unescapeText(raw)}};
}

Events focusEvents(const Words& words, std::string_view) {
    if (words.size() != 2 || words[1] != "lost") fail("expected \"focus lost\"");
    return {{.type = Type::FocusLost}};
}

struct EventKind {
    std::string_view word;
    // Both forms of the event are passed so that one signature fits all handlers; only textEvents
    // needs the unsplit text.
    Events (*parse)(const Words& words, std::string_view event);
};

// A new kind needs a row here, a larger array size and its word in the message of parseEvent,
// which is written out by hand.
constexpr std::array<EventKind, 8> kEventKinds = {{
    {"key", keyEvents},
    {"button", buttonEvents},
    {"pointer", pointerEvents},
    {"axis", axisEvents},
    {"scroll", scrollEvents},
    {"touch", touchEvents},
    {"text", textEvents},
    {"focus", focusEvents},
}};

Events parseEvent(std::string_view event) {
    const Words words = splitWords(event);
    for (const EventKind& kind : kEventKinds) {
        // words[0] exists because parseLine refuses an empty event first and passes a trimmed one.
        if (words[0] == kind.word) return kind.parse(words, event);
    }
    fail("unknown event " + quoted(words[0]) +
         "; expected key, button, pointer, axis, scroll, touch, text or focus");
}

struct When {
    ScriptedEvent::Clock clock;
    double at;
};

When parseFrame(std::string_view token) {
    // substr(1) drops the '@'; a bare "@" leaves an empty token, which parseCount refuses.
    const auto frame = parseCount(token.substr(1));
    if (!frame) fail("bad frame " + quoted(token) + "; write @ and a whole number such as @10");
    return {ScriptedEvent::Clock::Frame, static_cast<double>(*frame)};
}

// Nothing means the token is not a time at all, and parseWhen then gives its general message. A
// number that was read but cannot be used, as in "-1s", fails here with its own message.
std::optional<When> parseSeconds(std::string_view token) {
    if (token.size() < 2 || token.back() != 's') return std::nullopt;
    const std::string_view number = token.substr(0, token.size() - 1);
    double seconds = 0;
    const auto [end, ec] = fromChars(number.data(), number.data() + number.size(), seconds);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    if (!std::isfinite(seconds)) fail("time " + quoted(token) + " is not a finite number");
    if (seconds < 0) fail("time " + quoted(token) + " is before the start");
    return When{ScriptedEvent::Clock::Seconds, seconds};
}

When parseWhen(std::string_view token) {
    if (token.front() == '@') return parseFrame(token);
    if (const auto when = parseSeconds(token)) return *when;
    fail("a line starts with a frame (@10) or a time (0.5s), not " + quoted(token));
}

// The last moment seen on one clock.
struct LastMoment {
    double at = 0;
    std::string token;
    int line = 0;  // 0: none yet
};

// Each clock must run forwards on its own; the two kinds of line may interleave.
struct Clocks {
    LastMoment frame;
    LastMoment seconds;
};

std::string backwards(const When& when, std::string_view token, const LastMoment& last) {
    const bool frames = when.clock == ScriptedEvent::Clock::Frame;
    return std::string(frames ? "frame " : "time ") + std::string(token) + " is earlier than " +
           last.token + " on line " + std::to_string(last.line) +
           (frames ? "; frame-numbered" : "; timed") + " lines must not go backwards";
}

void checkOrder(const When& when, std::string_view token, int line, Clocks& clocks) {
    LastMoment& last = when.clock == ScriptedEvent::Clock::Frame ? clocks.frame : clocks.seconds;
    // Equal moments pass, so several lines may share one. After "@10" and "0.5s", another "@10" is
    // accepted, while "@5" fails against frame 10; the 0.5s between them is on the other clock and
    // plays no part.
    if (last.line > 0 && when.at < last.at) fail(backwards(when, token, last));
    last = {when.at, std::string(token), line};
}

void parseLine(std::string_view content, int line, std::string_view fileName, Clocks& clocks,
               std::vector<ScriptedEvent>& out) {
    // With no blank in the line, find_first_of returns npos and the whole line is the token; the
    // empty event is then refused below.
    const std::string_view token = content.substr(0, content.find_first_of(" \t"));
    const When when = parseWhen(token);
    checkOrder(when, token, line, clocks);
    const std::string_view event = afterFirstWord(content);
    if (event.empty()) fail("expected an event after " + quoted(token));
    const std::string origin = std::string(fileName) + ":" + std::to_string(line);
    // A tap yields two events, which get the same origin, moment and line and keep their order,
    // down first.
    for (InputEvent& e : parseEvent(event)) {
        e.origin = origin;
        out.push_back({when.clock, when.at, line, std::move(e)});
    }
}

}  // namespace

InputScriptParser::Result InputScriptParser::parse(std::string_view text,
                                                   std::string_view fileName) {
    Result result;
    Clocks clocks;
    int line = 0;
    // Blank lines raise the count too, so reported numbers match the file. start passes
    // text.size() only after the last line, which ends the loop; text ending in a newline gives
    // one more, empty line, which is skipped.
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = trim(stripComment(text.substr(start, end - start)));
        start = end + 1;
        if (content.empty()) continue;
        try {
            parseLine(content, line + 1, fileName, clocks, result.events);
        } catch (const ScriptError& error) {
            const std::string place = std::string(fileName) + ":" + std::to_string(line + 1);
            return {{}, place + ": " + error.message};
        }
    }
    return result;
}

}  // namespace ragbox

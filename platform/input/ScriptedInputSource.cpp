/*
 * Loads a script of input events and plays it into the frames it is polled with. Loading goes from
 * file to text to parsed events, and a failure on the way comes back as a null source with a
 * message that has also been logged. The constructor splits the events by clock into two queues of
 * indices. Each poll advances one cursor per queue and merges what fell due; cursors never move
 * back, so an event is delivered once.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>
#include <utility>

#include "platform/core/ContentFile.h"
#include "platform/core/LoadError.h"
#include "platform/input/InputScriptParser.h"

namespace ragbox {
namespace {

// Summed frame times can land a hair short of a round number (30 × 1/60 s); an event due
// within a microsecond of the frame's time counts as due.
constexpr double kTimeTolerance = 1e-6;

ScriptedInputSource::Loaded failure(std::string error, Log& log) {
    // Logged first, because the move below may empty the string.
    log.error(error);
    return {nullptr, std::move(error)};
}

}  // namespace

ScriptedInputSource::Loaded ScriptedInputSource::load(const std::string& path, Log& log) {
    std::string text;
    try {
        text = ContentFile::read(path, kMaxFileBytes);
    } catch (const LoadError& e) {
        // "PATH: why" from ContentFile, told as the script it was meant to be.
        const std::string why = std::string(e.what()).substr(path.size() + 2);
        return failure(path + ": cannot open input script: " + why, log);
    }
    return fromString(text, path, log);
}

ScriptedInputSource::Loaded ScriptedInputSource::fromString(std::string_view text,
                                                            std::string_view name, Log& log) {
    InputScriptParser::Result parsed = InputScriptParser::parse(text, name);
    if (!parsed.error.empty()) return failure(std::move(parsed.error), log);
    return {std::make_unique<ScriptedInputSource>(std::move(parsed.events)), ""};
}

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedEvent> events)
    : events_(std::move(events)) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const bool byFrame = events_[i].clock == ScriptedEvent::Clock::Frame;
        (byFrame ? frameQueue_ : timeQueue_).push_back(i);
    }
}

void ScriptedInputSource::poll(InputFrame& frame) {
    std::vector<std::size_t> due;
    collectDue(frameQueue_, nextFrameEvent_, frame, due);
    collectDue(timeQueue_, nextTimeEvent_, frame, due);
    // With event 2 due by frame and event 0 by time, the list is {2, 0} here; sorting the indices
    // restores file order.
    std::sort(due.begin(), due.end());
    for (const std::size_t index : due) frame.add(events_[index].event);
}

bool ScriptedInputSource::finished() const {
    return nextFrameEvent_ == frameQueue_.size() && nextTimeEvent_ == timeQueue_.size();
}

// An event for frame 3 still arrives if polling goes from frame 2 straight to frame 5.
bool ScriptedInputSource::isDue(const ScriptedEvent& event, const InputFrame& frame) const {
    if (event.clock == ScriptedEvent::Clock::Frame) return event.at <= frame.frameIndex();
    return event.at <= frame.unscaledTime() + kTimeTolerance;
}

// Stops at the first event not yet due, so an entry with an earlier moment further back waits
// behind it.
void ScriptedInputSource::collectDue(const std::vector<std::size_t>& queue, std::size_t& next,
                                     const InputFrame& frame, std::vector<std::size_t>& due) const {
    while (next < queue.size() && isDue(events_[queue[next]], frame)) due.push_back(queue[next++]);
}

}  // namespace ragbox

#pragma once
// A timed script of input events (docs/input-script.md) for tests and demos.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedEvent.h"

namespace ragbox {

/// Delivers each event in the first frame at or after its moment: a frame-numbered event in
/// the frame with that index, a timed one in the first frame whose unscaled time has reached
/// it. Events due in the same frame arrive in file order. The same script and the same frame
/// sequence always give the same input.
class ScriptedInputSource : public InputSource {
public:
    /// Largest script read, in bytes: far beyond any hand-written or recorded session.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    /// A loaded script, or the reason it could not be loaded ("FILE:LINE: what is wrong").
    struct Loaded {
        std::unique_ptr<ScriptedInputSource> source;
        std::string error;
    };

    /// Loads the script at `path`; a fault is also written to `log` as an error.
    static Loaded load(const std::string& path, Log& log);
    /// Parses script text; `name` stands for the file in messages.
    static Loaded fromString(std::string_view text, std::string_view name, Log& log);
    /// A source that plays `events`, which are in file order.
    explicit ScriptedInputSource(std::vector<ScriptedEvent> events);

    /// Adds every event that has fallen due by this frame, in file order.
    void poll(InputFrame& frame) override;
    /// True once every event has been delivered.
    bool finished() const;
    /// The number of events in the script (a tap counts as two).
    std::size_t eventCount() const { return events_.size(); }

private:
    bool isDue(const ScriptedEvent& event, const InputFrame& frame) const;
    void collectDue(const std::vector<std::size_t>& queue, std::size_t& next,
                    const InputFrame& frame, std::vector<std::size_t>& due) const;

    std::vector<ScriptedEvent> events_;
    // Each clock's events in file order; both clocks run forwards on their own, so one
    // cursor per clock finds the due events.
    std::vector<std::size_t> frameQueue_;
    std::vector<std::size_t> timeQueue_;
    std::size_t nextFrameEvent_ = 0;
    std::size_t nextTimeEvent_ = 0;
};

}  // namespace ragbox

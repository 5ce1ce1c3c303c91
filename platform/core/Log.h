#pragma once
// The debug log: every line goes to standard error, to an optional copy file, and to an
// in-memory capture that tests read. A line that repeats the one before it is not echoed or
// copied again; "… repeated N times" follows once the run ends, so a fault that logs every
// frame cannot fill a disk.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ragbox {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
        /// The scene object the line is about ("" for none), kept apart from the text so
        /// that fixed lines stay exactly as written.
        std::string context;
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);
    /// As above, about the scene object at path `context` (echoed after the text).
    void write(Level level, std::string_view text, std::string_view context);
    void error(std::string_view text, std::string_view context) {
        write(Level::Error, text, context);
    }

    /// Also appends every line to `path`; returns false (and logs why) if it cannot be opened.
    bool copyTo(const std::string& path);
    /// Whether lines are echoed to standard error (tests turn this off to keep output quiet).
    void setEcho(bool echo) { echo_ = echo; }

    const std::vector<Line>& lines() const { return lines_; }
    /// True if some captured line equals `text` exactly.
    bool contains(std::string_view text) const;
    /// Number of captured lines equal to `text`.
    int count(std::string_view text) const;
    /// True if some captured line has `fragment` in it.
    bool containsFragment(std::string_view fragment) const;
    int errorCount() const;
    void clear() { lines_.clear(); }
    /// Writes the pending "… repeated N times" line, if any (the destructor does it too).
    void flushRepeats();

    /// A run this long is reported even while it goes on, so a tail of the log shows it.
    static constexpr long kRepeatReportInterval = 100000;

private:
    void emit(std::string_view shown);

    // The capture keeps at most this many lines so a long session cannot grow without bound.
    static constexpr size_t kMaxCapturedLines = 100000;

    std::vector<Line> lines_;
    std::ofstream copy_;
    bool echo_ = true;
    /// The last line echoed or copied, with its level prefix, and how often it came again.
    std::string lastShown_;
    long repeats_ = 0;
};

}  // namespace ragbox

/*
 * Captures each line and, unless it repeats the line before, sends it to whichever outputs are on.
 * write compares the decorated line with lastShown_ and counts repeats; flushRepeats turns that
 * count into a note, and emit does the output. Repeats are still captured one by one, so they add
 * to count and errorCount.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>

namespace ragbox {
namespace {

const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

Log::~Log() {
    // copy_ is still open here, since members are destroyed after this body.
    flushRepeats();
}

void Log::write(Level level, std::string_view text) {
    write(level, text, {});
}

void Log::write(Level level, std::string_view text, std::string_view context) {
    std::string shown = prefix(level) + std::string(text);
    if (!context.empty()) shown += " (on '" + std::string(context) + "')";
    // The level prefix and context take part, so the same text about another object starts a new
    // run.
    if (shown == lastShown_) {
        if (++repeats_ >= kRepeatReportInterval) flushRepeats();
    } else {
        // Five equal lines in a row show once; the next different line first writes the note with
        // 4.
        flushRepeats();
        emit(shown);
        lastShown_ = std::move(shown);
    }
    // Dropping 1000 old lines at once spares shifting the whole vector on each later write.
    if (lines_.size() >= kMaxCapturedLines) lines_.erase(lines_.begin(), lines_.begin() + 1000);
    lines_.push_back({level, std::string(text), std::string(context)});
}

void Log::flushRepeats() {
    if (repeats_ == 0) return;
    const std::string note = "… repeated " + std::to_string(repeats_) + " times";
    repeats_ = 0;
    emit(note);
}

void Log::emit(std::string_view shown) {
    if (echo_) std::cerr << shown << '\n';
    if (copy_.is_open()) {
        copy_ << shown << '\n';
        copy_.flush();
    }
}

bool Log::copyTo(const std::string& path) {
    copy_.open(path, std::ios::out | std::ios::trunc);
    if (!copy_.is_open()) {
        error("cannot open log file " + path + " for writing");
        return false;
    }
    return true;
}

bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

int Log::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

bool Log::containsFragment(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int Log::errorCount() const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const Line& l) { return l.level == Level::Error; }));
}

}  // namespace ragbox

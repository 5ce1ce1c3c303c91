/*
 * Sends each line to standard error, an optional copy file and an in-memory capture, and answers
 * queries on that capture. The context is joined to the text only for the two streams; the capture
 * stores it apart, so the search methods compare against the bare text.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>

namespace ragbox {
namespace {

const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::write(Level level, std::string_view text) { write(level, text, {}); }

void Log::write(Level level, std::string_view text, std::string_view context) {
    std::string shown(text);
    if (!context.empty()) shown += " (on '" + std::string(context) + "')";
    if (echo_) std::cerr << prefix(level) << shown << '\n';
    if (copy_.is_open()) {
        copy_ << prefix(level) << shown << '\n';
        // Flushing per line keeps the copy current even if the process ends abruptly.
        copy_.flush();
    }
    // Dropping the oldest 1000 at once spares a shift of the whole vector on every write at the
    // limit: 100000 lines become 99000, then 99001 after the push.
    if (lines_.size() >= kMaxCapturedLines) lines_.erase(lines_.begin(), lines_.begin() + 1000);
    lines_.push_back({level, std::string(text), std::string(context)});
}

bool Log::copyTo(const std::string& path) {
    copy_.open(path, std::ios::out | std::ios::trunc);
    if (!copy_.is_open()) {
        error("cannot open log file " + path + " for writing");
        return false;
    }
    return true;
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

int Log::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

bool Log::containsFragment(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

int Log::errorCount() const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const Line& l) { return l.level == Level::Error; }));
}

}  // namespace ragbox

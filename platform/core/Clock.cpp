/*
 * Answers what the date and time are, from the system clock in local time or from a fixed value
 * that set() stores and advance() moves. Fixed values pass through the C library's calendar as if
 * they were UTC, so no time zone or daylight-saving jump disturbs their arithmetic.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace ragbox {
namespace {

LocalDateTime fromTm(const std::tm& t, int millisecond) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,   t.tm_hour,
            t.tm_min,         t.tm_sec,     millisecond, t.tm_wday};
}

// Milliseconds have no place in std::tm, so callers carry them separately.
std::tm toTm(const LocalDateTime& v) {
    std::tm t{};
    t.tm_year = v.year - 1900;
    t.tm_mon = v.month - 1;
    t.tm_mday = v.day;
    t.tm_hour = v.hour;
    t.tm_min = v.minute;
    t.tm_sec = v.second;
    t.tm_isdst = -1;
    return t;
}

}  // namespace

LocalDateTime Clock::now() const {
    if (fixed_) return *fixed_;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fromTm(local, ms);
}

void Clock::set(const LocalDateTime& value) {
    // Normalise (e.g. minute 61) and fill in the weekday through the C library.
    std::tm t = toTm(value);
    std::time_t seconds = timegm(&t);
    std::tm normal{};
    gmtime_r(&seconds, &normal);
    fixed_ = fromTm(normal, value.millisecond);
    fixedFraction_ = 0;
}

void Clock::advance(double seconds) {
    if (!fixed_ || seconds <= 0) return;
    // Stored milliseconds, carried fraction and step are summed, then split again: 999 ms plus
    // 0.0025 s gives 1001.5, so one second is carried, 1 ms is stored and 0.5 waits for the next
    // call.
    double totalMs = fixed_->millisecond + fixedFraction_ + seconds * 1000.0;
    long long wholeMs = static_cast<long long>(totalMs);
    fixedFraction_ = totalMs - static_cast<double>(wholeMs);
    std::tm t = toTm(*fixed_);
    std::time_t base = timegm(&t) + static_cast<std::time_t>(wholeMs / 1000);
    std::tm normal{};
    gmtime_r(&base, &normal);
    fixed_ = fromTm(normal, static_cast<int>(wholeMs % 1000));
}

}  // namespace ragbox

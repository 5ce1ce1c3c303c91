#pragma once
// The device's local date and time. Tests and deterministic runs set it; otherwise it reads
// the system clock.
#include <optional>

namespace ragbox {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 6;  // 0 = Sunday
};

class Clock {
public:
    /// The local date and time now: the fixed value if one is set, else the system's.
    LocalDateTime now() const;
    /// Fixes the clock (tests, reproducible runs); it then advances with advance().
    void set(const LocalDateTime& value);
    /// Returns to the system clock.
    void useSystem() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }
    /// Moves a fixed clock forward by `seconds` (the engine calls it with real frame time).
    void advance(double seconds);

private:
    std::optional<LocalDateTime> fixed_;
    double fixedFraction_ = 0;  // sub-millisecond remainder carried between advances
};

}  // namespace ragbox

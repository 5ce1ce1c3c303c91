#pragma once
// The processor time of the calling thread as a std::chrono clock. The headless figures are
// single-threaded work, and on a shared machine wall time also counts the time the thread
// waited for a processor: its own processor time is what a change to the code changes. On an
// idle machine the two agree.
#include <time.h>

#include <chrono>

namespace ragbox::bench {

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

}  // namespace ragbox::bench

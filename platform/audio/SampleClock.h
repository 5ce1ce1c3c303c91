#pragma once
// Turns frame times into whole output frames, carrying the fraction over so that the mixed
// audio never drifts from the clock that drives it: the sum of frames() over any run equals
// floor(total seconds x rate).
namespace ragbox {

class SampleClock {
public:
    /// Longest time one call mixes; a longer gap (a suspended machine) plays as this long.
    static constexpr double kMaxSeconds = 10.0;

    explicit SampleClock(int sampleRate) : sampleRate_(sampleRate) {}

    /// Frames due for `seconds` more of time (0 for negative or non-finite times).
    int advance(double seconds);
    int sampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    double carried_ = 0;  // fraction of a frame owed from earlier calls, in [0, 1)
};

}  // namespace ragbox

#pragma once
// The fingers currently on the screen and their phases.
#include <vector>

#include "platform/input/Touch.h"

namespace ragbox {

/// Keeps the touches in the order in which they began. A finger makes at most one change of
/// life per frame: an end reported in the frame the finger began shows as Began now and Ended
/// in the next frame, so a quick tap is never lost.
class TouchSet {
public:
    /// What became of a reported finger event.
    enum class Outcome {
        Applied,    ///< The touch changed.
        Deferred,   ///< It must wait for the next frame; the caller carries it over.
        Unknown,    ///< Move or end of a finger that is not down: a faulty source.
        Duplicate,  ///< Begin of a finger that is already down: a faulty source.
    };

    /// Drops the touches that ended last frame and makes the others Stationary.
    void beginFrame();
    /// Lifts every finger without an Ended phase (focus lost).
    void reset() { entries_.clear(); }

    /// A finger touched down at `position`.
    Outcome began(int fingerId, Vector2 position);
    /// A finger moved to `position`.
    Outcome moved(int fingerId, Vector2 position);
    /// A finger left at `position`: `endPhase` is Ended, or Canceled when the system took it.
    Outcome ended(int fingerId, Vector2 position, TouchPhase endPhase);

    /// The number of touches this frame, ended ones included.
    int count() const { return static_cast<int>(entries_.size()); }
    /// The touch at `index` in [0, count()), in the order in which the touches began.
    const Touch& at(int index) const { return entries_[static_cast<size_t>(index)].touch; }
    /// The touch of `fingerId`, or null when that finger is not down.
    const Touch* find(int fingerId) const;

private:
    struct Entry {
        Touch touch;
        Vector2 positionAtFrameStart{0, 0};
        bool blocked = false;  // something was deferred: later events of the finger wait too
    };

    Entry* entry(int fingerId);
    static bool hasEnded(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace ragbox

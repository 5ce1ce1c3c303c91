/*
 * Tracks fingers as entries in a vector, looked up by finger id. beginFrame() must run before a
 * frame's events, since it removes ended touches and sets the base for the movement deltas. A
 * report that would be a second change of life marks its entry blocked, and the finger's later
 * reports are then deferred too until the next frame.
 */
#include "platform/input/TouchSet.h"

#include <algorithm>

namespace ragbox {

void TouchSet::beginFrame() {
    // Ended touches stay listed until here, so their last phase can be read for the rest of the
    // frame in which they ended.
    std::erase_if(entries_, [](const Entry& e) { return hasEnded(e); });
    for (Entry& e : entries_) {
        e.touch.phase = TouchPhase::Stationary;
        e.touch.deltaPosition = {0, 0};
        e.positionAtFrameStart = e.touch.position;
        e.blocked = false;
    }
}

TouchSet::Outcome TouchSet::began(int fingerId, Vector2 position) {
    Entry* e = entry(fingerId);
    if (e == nullptr) {
        entries_.push_back({Touch{fingerId, position, {0, 0}, TouchPhase::Began}, position});
        return Outcome::Applied;
    }
    // An ended entry still holds the id, so a new touch with the same id waits until beginFrame()
    // has removed the old one.
    if (!e->blocked && !hasEnded(*e)) return Outcome::Duplicate;
    e->blocked = true;
    return Outcome::Deferred;
}

TouchSet::Outcome TouchSet::moved(int fingerId, Vector2 position) {
    Entry* e = entry(fingerId);
    if (e != nullptr && e->blocked) return Outcome::Deferred;
    if (e == nullptr || hasEnded(*e)) return Outcome::Unknown;
    e->touch.position = position;
    // Measured from the start of the frame, not from the last move: from x = 10, moves to 14 and
    // then 17 give a delta of 7.
    e->touch.deltaPosition = position - e->positionAtFrameStart;
    // Began outlasts moves in the same frame, so readers do not miss the start of the touch.
    if (e->touch.phase != TouchPhase::Began) {
        const bool still = e->touch.deltaPosition == Vector2{0, 0};
        e->touch.phase = still ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return Outcome::Applied;
}

TouchSet::Outcome TouchSet::ended(int fingerId, Vector2 position, TouchPhase endPhase) {
    Entry* e = entry(fingerId);
    // Blocked is tested before the unknown case, so an end that follows a deferred begin is kept
    // for later instead of being rejected.
    if (e != nullptr && (e->blocked || e->touch.phase == TouchPhase::Began)) {
        e->blocked = true;
        return Outcome::Deferred;
    }
    if (e == nullptr || hasEnded(*e)) return Outcome::Unknown;
    e->touch.position = position;
    e->touch.deltaPosition = position - e->positionAtFrameStart;
    e->touch.phase = endPhase;
    return Outcome::Applied;
}

const Touch* TouchSet::find(int fingerId) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.touch.fingerId == fingerId; });
    return it == entries_.end() ? nullptr : &it->touch;
}

TouchSet::Entry* TouchSet::entry(int fingerId) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.touch.fingerId == fingerId; });
    return it == entries_.end() ? nullptr : &*it;
}

bool TouchSet::hasEnded(const Entry& entry) {
    return entry.touch.phase == TouchPhase::Ended || entry.touch.phase == TouchPhase::Canceled;
}

}  // namespace ragbox

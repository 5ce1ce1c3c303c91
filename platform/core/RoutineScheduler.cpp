#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ragbox {

// Runs inside the parent's resume, so the child's first step is nested in the parent's. Returning
// true leaves the parent suspended until the child's entry is stopped or gone.
bool RoutinePromise::ChildAwaiter::await_suspend(Handle parent) {
    uint64_t childId = promise.scheduler->startChild(parent.promise().id, Routine(child));
    if (childId == 0) return false;  // finished at once: carry on without suspending
    promise.wait = {WaitState::Kind::Child, 0, {}, childId};
    return true;
}

// Entries hold plain handles that free nothing by themselves, so the frames still waiting are
// destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

uint64_t RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    return adopt(owner.id(), std::move(name), std::move(routine));
}

uint64_t RoutineScheduler::startChild(uint64_t parentId, Routine child) {
    const Entry* parent = find(parentId);
    if (!parent) return 0;
    return adopt(parent->owner, parent->name, std::move(child), parentId);
}

uint64_t RoutineScheduler::adopt(ObjectId owner, std::string name, Routine routine,
                                 uint64_t parent) {
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    uint64_t id = nextId_++;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries_.push_back({id, owner, std::move(name), handle, 0, 0, false, parent});
    bool alive = step(entries_.size() - 1);
    return alive ? id : 0;
}

bool RoutineScheduler::step(size_t index) {
    uint64_t id = entries_[index].id;
    uint64_t outer = running_;
    running_ = id;
    Routine::Handle handle = entries_[index].handle;
    handle.promise().wait = {};
    handle.resume();
    running_ = outer;
    // Resuming may have started other routines and grown the vector: look the entry up again.
    Entry* entry = find(id);
    if (handle.promise().exception) {
        try {
            std::rethrow_exception(handle.promise().exception);
        } catch (const std::exception& e) {
            log_.error("routine '" + entry->name + "' failed: " + e.what());
        } catch (...) {
            log_.error("routine '" + entry->name + "' failed with an unknown exception");
        }
        entry->stopped = true;
    }
    if (handle.done()) entry->stopped = true;
    if (!entry->stopped) {
        markWaitStart(*entry);
        return true;
    }
    resumeParent(entry->parent, id);
    return false;
}

// Waiting for the next routine step instead would put the parent a frame behind every
// nested routine it awaits.
void RoutineScheduler::resumeParent(uint64_t parentId, uint64_t childId) {
    Entry* parent = find(parentId);
    if (!parent || parent->stopped || !ObjectTable::instance().lookup(parent->owner)) return;
    const WaitState& wait = parent->handle.promise().wait;
    // A child that ends inside its starting call finds its parent not yet suspended on it;
    // the awaiter then simply carries on.
    if (wait.kind != WaitState::Kind::Child || wait.child != childId) return;
    step(static_cast<size_t>(parent - entries_.data()));
}

void RoutineScheduler::markWaitStart(Entry& entry) {
    const WaitState& wait = entry.handle.promise().wait;
    entry.waitFrame = time_.frameCount();
    entry.waitStart = wait.kind == WaitState::Kind::RealSeconds ? time_.unscaledTimeAsDouble()
                                                                : time_.timeAsDouble();
}

bool RoutineScheduler::due(const Entry& entry, Phase phase) const {
    const WaitState& wait = entry.handle.promise().wait;
    using Kind = WaitState::Kind;
    if (phase == Phase::EndOfFrame) return wait.kind == Kind::EndOfFrame;
    if (phase == Phase::PhysicsTick) return wait.kind == Kind::PhysicsTick;
    // Frame-phase waits never end in the frame they began in.
    if (entry.waitFrame >= time_.frameCount()) return false;
    switch (wait.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::Seconds:
            return time_.timeAsDouble() >= entry.waitStart + wait.duration;
        case Kind::RealSeconds:
            return time_.unscaledTimeAsDouble() >= entry.waitStart + wait.duration;
        case Kind::Until:
            return wait.condition && wait.condition();
        case Kind::Child:
            return !isRunning(wait.child);
        default:
            return false;
    }
}

void RoutineScheduler::resumeDue(Phase phase) {
    // Routines started while resuming are appended and already ran to their first wait, so
    // only the entries present at the start are visited.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // A destroyed owner no longer resolves, so its routines are marked here and never resumed.
        if (entries_[i].stopped || !ObjectTable::instance().lookup(entries_[i].owner)) {
            entries_[i].stopped = true;
            continue;
        }
        if (due(entries_[i], phase)) step(i);
    }
    removeFinished();
}

void RoutineScheduler::removeFinished() {
    if (running_ != 0) return;  // never free a frame while a routine is executing
    auto finished = [](const Entry& e) { return e.stopped; };
    // Frames are destroyed before the entries are erased, since erasing an entry would drop the
    // last handle to its frame.
    for (Entry& e : entries_) {
        if (e.stopped && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    std::erase_if(entries_, finished);
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.owner == owner.id() && e.name == name) e.stopped = true;
    }
    removeFinished();
}

// Stops this one routine only. A parent waiting on it sees it as no longer running and carries on,
// while a child it was waiting on keeps running.
void RoutineScheduler::stop(uint64_t id) {
    if (Entry* e = find(id)) e->stopped = true;
    removeFinished();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner.id()) e.stopped = true;
    }
    removeFinished();
}

bool RoutineScheduler::isRunning(uint64_t id) const {
    const Entry* e = find(id);
    // A stopped entry can linger until removeFinished runs, so presence alone is not enough.
    return e && !e->stopped;
}

int RoutineScheduler::countFor(const Component& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == owner.id() && !e.stopped;
    }));
}

RoutineScheduler::Entry* RoutineScheduler::find(uint64_t id) {
    // Entries are appended with increasing ids and removed in place, so they stay sorted.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t wanted) { return e.id < wanted; });
    // The pointer holds only until entries_ next grows or shrinks.
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::find(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->find(id);
}

}  // namespace ragbox

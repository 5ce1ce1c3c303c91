#pragma once
// Runs timed routines. Each routine is keyed by its owner component; stopping, deactivating
// or destroying the owner destroys its frames, so a routine never outlives its behaviour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ragbox {

class Component;
class Log;
class Time;

class RoutineScheduler {
public:
    /// The phases of the frame at which waits can end.
    enum class Phase { Frame, EndOfFrame, PhysicsTick };

    RoutineScheduler(Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine and runs it at once up to its first wait; returns its id (0 if it
    /// already finished).
    uint64_t start(Component& owner, std::string name, Routine routine);
    /// Stops the owner's routines of that name.
    void stop(const Component& owner, std::string_view name);
    void stop(uint64_t id);
    void stopAll(const Component& owner);
    bool isRunning(uint64_t id) const;
    int countFor(const Component& owner) const;
    size_t size() const { return entries_.size(); }

    /// Resumes every routine whose wait ends at `phase` (and, for Phase::Frame, whose wait
    /// began in an earlier frame).
    void resumeDue(Phase phase);

    /// Called by a parent's `co_await child` (see Routine.h).
    uint64_t startChild(uint64_t parentId, Routine child);

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        std::string name;
        Routine::Handle handle;
        double waitStart;  // game or real time at which the current wait began
        int waitFrame;     // frame in which the current wait began
        bool stopped = false;
        uint64_t parent = 0;  // the routine that awaits this one, if any
    };

    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    uint64_t adopt(ObjectId owner, std::string name, Routine routine, uint64_t parent = 0);
    /// Resumes one entry; returns false once it is finished or was stopped.
    bool step(size_t index);
    /// Resumes the routine awaiting `childId` right away, as a plain call would return.
    void resumeParent(uint64_t parentId, uint64_t childId);
    bool due(const Entry& entry, Phase phase) const;
    void markWaitStart(Entry& entry);
    void removeFinished();

    Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    uint64_t running_ = 0;  // id of the routine being resumed, if any
};

}  // namespace ragbox

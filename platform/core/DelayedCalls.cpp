/*
 * Keeps a list of named operations to call on components at a given game time. Entries hold the
 * owner's id rather than a pointer, so an owner that has gone is noticed at lookup. Cancelling
 * only marks an entry; runDue() picks the due entries, runs them in order and removes the dead
 * ones at the end. That keeps list positions valid while operations schedule or cancel calls.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace ragbox {

void DelayedCalls::schedule(Component& owner, std::string operation, float delay, float interval) {
    if (!owner.type().findOperation(operation)) {
        log_.error("delayed call: " + owner.type().name() + " on '" + owner.gameObject().path() +
                   "' has no operation '" + operation + "'");
        return;
    }
    // A negative delay counts as zero, which makes the call due at the next runDue().
    double due = time_.timeAsDouble() + std::max(0.0f, delay);
    calls_.push_back({owner.id(), std::move(operation), due, interval, nextOrder_++});
}

void DelayedCalls::cancel(const Component& owner, std::string_view operation) {
    // Marks every matching entry, as the same operation may be scheduled several times.
    for (Call& c : calls_) {
        if (c.owner == owner.id() && c.operation == operation) c.cancelled = true;
    }
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (Call& c : calls_) {
        if (c.owner == owner.id()) c.cancelled = true;
    }
}

bool DelayedCalls::isScheduled(const Component& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == owner.id() && c.operation == operation;
    });
}

bool DelayedCalls::isScheduled(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner.id(); });
}

void DelayedCalls::runDue() {
    double now = time_.timeAsDouble();
    std::vector<size_t> dueIndices;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].cancelled && calls_[i].due <= now) dueIndices.push_back(i);
    }
    // std::sort does not keep equal elements in place, so the scheduling order settles ties on the
    // due time.
    std::sort(dueIndices.begin(), dueIndices.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    // Copy out what to run: an operation may schedule new calls and grow the list.
    struct Pending {
        ObjectId owner;
        std::string operation;
        size_t index;
    };
    std::vector<Pending> pending;
    for (size_t i : dueIndices) pending.push_back({calls_[i].owner, calls_[i].operation, i});
    for (const Pending& p : pending) {
        Call& call = calls_[p.index];
        // An operation that ran earlier in this same pass may have cancelled this one.
        if (call.cancelled) continue;
        // The entry is updated before the operation runs, because scheduling from inside it may
        // reallocate calls_ and leave this reference dangling. It also means a one-shot call no
        // longer counts as scheduled while it runs.
        if (call.interval > 0) {
            call.due += call.interval;
            // With due 10.0 and interval 0.5, a pass at 10.2 sets 10.5. A pass at 11.0 would also
            // get 10.5, already past, so the next call moves to 11.5.
            if (call.due <= now) call.due = now + call.interval;  // never pile up catch-up calls
        } else {
            call.cancelled = true;
        }
        auto* owner = static_cast<Component*>(ObjectTable::instance().lookup(p.owner));
        if (!owner) continue;
        const OperationInfo* op = owner->type().findOperation(p.operation);
        std::string error;
        // Delayed calls run outside the tick guard; a refused spawn or other failure of
        // one operation must not end the frame.
        try {
            error = op->call(*owner, Arg{});
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) log_.error("delayed call " + p.operation + ": " + error);
    }
    // Removal waits until here because pending refers to entries by index.
    std::erase_if(calls_, [](const Call& c) {
        return c.cancelled || !ObjectTable::instance().lookup(c.owner);
    });
}

}  // namespace ragbox

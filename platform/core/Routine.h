#pragma once
// Timed routines are C++20 coroutines returning Routine. A behaviour starts one with
// startRoutine(); it runs at once up to its first co_await, then the scheduler resumes it
// when its wait is over. Frames are owned by the scheduler and die with their owner.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace ragbox {

class RoutineScheduler;

/// What a suspended routine waits for.
struct WaitState {
    enum class Kind {
        None,
        Seconds,
        RealSeconds,
        NextFrame,
        EndOfFrame,
        PhysicsTick,
        Until,
        Child
    };
    Kind kind = Kind::None;
    double duration = 0;  // Seconds / RealSeconds: how long, from the moment of the wait
    std::function<bool()> condition;  // Until
    uint64_t child = 0;               // Child: id of the routine waited on
};

/// An awaitable wait; build one with the functions of namespace `wait`.
struct Wait {
    WaitState state;
};

namespace wait {
/// Seconds of game (scaled) time; frozen while the time scale is 0.
inline Wait seconds(float s) {
    return {{WaitState::Kind::Seconds, s, {}, 0}};
}
/// Seconds of real (unscaled) time.
inline Wait realSeconds(float s) {
    return {{WaitState::Kind::RealSeconds, s, {}, 0}};
}
/// Until the routines step of the next frame.
inline Wait nextFrame() {
    return {{WaitState::Kind::NextFrame, 0, {}, 0}};
}
/// Until the end of this frame, after rendering and the GUI pass.
inline Wait endOfFrame() {
    return {{WaitState::Kind::EndOfFrame, 0, {}, 0}};
}
/// Until after the next physics tick.
inline Wait physicsTick() {
    return {{WaitState::Kind::PhysicsTick, 0, {}, 0}};
}
/// Until `condition` is true, checked once per frame from the next frame on.
inline Wait until(std::function<bool()> condition) {
    return {{WaitState::Kind::Until, 0, std::move(condition), 0}};
}
/// While `condition` stays true.
inline Wait whileTrue(std::function<bool()> condition) {
    return until([c = std::move(condition)] { return !c(); });
}
}  // namespace wait

class Routine;

/// The coroutine promise of Routine: holds the current wait for the scheduler.
struct RoutinePromise {
    using Handle = coro::coroutine_handle<RoutinePromise>;

    WaitState wait;
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    std::exception_ptr exception;

    Routine get_return_object();
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct WaitAwaiter {
        RoutinePromise& promise;
        WaitState state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) { promise.wait = std::move(state); }
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(Wait w) { return {*this, std::move(w.state)}; }

    /// `co_await otherRoutine();` runs the other routine under the same owner and resumes
    /// when it has finished.
    struct ChildAwaiter {
        RoutinePromise& promise;
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);
};

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = RoutinePromise::Handle;

    Routine() = default;
    /// Takes ownership of a coroutine frame.
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    /// Hands the coroutine frame to the caller (the scheduler).
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

inline RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine&& child) {
    return {*this, child.release()};
}

}  // namespace ragbox

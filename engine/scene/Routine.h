#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine
{

/// What a routine waits for before its next step.
struct Wait
{
    enum class Kind
    {
        NextFrame,   ///< The routines step of the next frame.
        EndOfFrame,  ///< The end of this frame, after drawing.
        PhysicsStep, ///< The next physics step.
        Seconds,     ///< Seconds of game time, scaled by the time scale.
        RealSeconds, ///< Seconds of real time.
    };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait NextFrame()
{
    return {Wait::Kind::NextFrame, 0};
}
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait NextPhysicsStep()
{
    return {Wait::Kind::PhysicsStep, 0};
}
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

/// A frame-stepped routine: a C++20 coroutine that yields what it waits for (`co_yield NextFrame();`).
/// It does nothing until it is stepped. A component starts it with `StartRoutine`, which runs its first step
/// at once and the next ones at its waits; it can also be stepped by hand, one step per `Step`.
/// Coroutines take their parameters by value; a capturing lambda must not itself be a routine.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) noexcept
        {
            wait = next;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Runs the routine to its next wait. Returns true while it has more steps. A failure inside the
    /// routine ends it and is thrown from here.
    bool Step()
    {
        if (Done())
            return false;
        handle.resume();
        if (handle.promise().failure)
            std::rethrow_exception(std::exchange(handle.promise().failure, {}));
        return !handle.done();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    /// What the routine waits for after its last step.
    Wait CurrentWait() const { return handle ? handle.promise().wait : Wait{}; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    void Reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }

    std::coroutine_handle<promise_type> handle;
};

/// Names a routine started on a component, to stop it later. Null when it names nothing.
struct RoutineHandle
{
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine

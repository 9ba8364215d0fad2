#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>

namespace engine
{

class RoutineScheduler;

// A timed routine: a coroutine owned by a component, started with Component::StartRoutine.
// Inside it, `co_await NextFrame{}`, `co_await EndOfFrame{}` or `co_await WaitSeconds{s}` hand
// control back to the frame loop. The routine stops for good (its frame is freed without being
// resumed) when its object is destroyed or deactivated, also when that happens inside itself.
class Routine
{
public:
    struct promise_type
    {
        ObjectRef owner;
        unsigned epoch = 0;
        RoutineScheduler* scheduler = nullptr;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release()
    {
        Handle released = handle;
        handle = {};
        return released;
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// Waits until the next frame's routine pass.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits until the end of this frame (after rendering).
struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits for a number of seconds of game time.
struct WaitSeconds
{
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace engine

/*
 * Ties a coroutine to the scheduler that resumes it. Each awaiter finds the scheduler in the
 * promise of the suspending routine and files the handle there, so the promise's scheduler must be
 * set before the first co_await.
 */
#include "engine/time/Routine.h"

#include "engine/core/ErrorText.h"
#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace engine
{

void Routine::promise_type::unhandled_exception()
{
    try
    {
        // Rethrown only so that its type picks the log text; the coroutine then goes on to its
        // final suspend.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("A timed routine stopped with an error: " + ErrorText::Of(error));
    }
    catch (...)
    {
        Log::Error("A timed routine stopped with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        // The frame held so far has no other owner, so it is freed before the handle is
        // overwritten.
        if (handle)
            handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    handle.promise().scheduler->WaitNextFrame(handle);
}

void EndOfFrame::await_suspend(Routine::Handle handle) const
{
    handle.promise().scheduler->WaitEndOfFrame(handle);
}

void WaitSeconds::await_suspend(Routine::Handle handle) const
{
    RoutineScheduler* scheduler = handle.promise().scheduler;
    // The due time is absolute: 0.5 seconds asked for at game time 10 give 10.5.
    scheduler->WaitUntil(handle, scheduler->Now() + seconds);
}

} // namespace engine

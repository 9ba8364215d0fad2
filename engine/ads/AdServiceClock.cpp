/*
 * Delays a call with a routine whose by-value parameters keep the action alive until the wait
 * ends.
 */
#include "engine/ads/AdServiceClock.h"

namespace engine
{

void AdServiceClock::After(double seconds, std::function<void()> action)
{
    StartRoutine(Wait(seconds, std::move(action)));
}

Routine AdServiceClock::Wait(double seconds, std::function<void()> action)
{
    co_await WaitSeconds{static_cast<float>(seconds)};
    action();
}

} // namespace engine

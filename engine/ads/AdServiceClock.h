#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <functional>

namespace engine
{

// The ad service's timers: a component on the service's own hidden object, kept across screen
// loads, so that its waits are ordinary timed routines of game time (the headless clock included).
class AdServiceClock : public Cloneable<AdServiceClock>
{
public:
    AdServiceClock() = default;
    AdServiceClock(const AdServiceClock&) = default;

    // Runs the action after `seconds` of game time.
    void After(double seconds, std::function<void()> action);

private:
    Routine Wait(double seconds, std::function<void()> action);
};

} // namespace engine

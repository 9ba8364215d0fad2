#include "engine/core/Component.h"

#include "engine/app/Runtime.h"
#include "engine/time/RoutineScheduler.h"

namespace engine
{

void Component::StartRoutine(Routine routine)
{
    Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::Invoke(const std::string& operation, float seconds)
{
    RoutineScheduler& scheduler = Runtime::Current().Routines();
    scheduler.CallLater(*this, operation, scheduler.Now() + seconds);
}

bool Component::Perform(const std::string&)
{
    return false;
}

} // namespace engine

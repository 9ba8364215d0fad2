/*
 * Brings a component to life and passes its timed work to the current Runtime's scheduler.
 * RunCreate needs the owner already set, since it takes the scene's hook index and the object's
 * creation order from it.
 */
#include "engine/core/Component.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/RoutineScheduler.h"

namespace engine
{

void Component::RunCreate()
{
    created = true;
    HookIndex& hooks = owner->OwnerScene().Hooks();
    const int index = owner->IndexOf(this);
    // Must be set before the tests below: a class overriding only OnFrame yields NO_START |
    // NO_FIXED_STEP, so it is listed for Frame alone.
    unusedHooks = HooksNotOverridden();
    // Nothing to start: a big board's walls and boxes never wait in the start list.
    if ((unusedHooks & NO_START) == 0)
        hooks.Add(HookIndex::Hook::Start, *this, owner->CreationOrder(), index);
    else
    {
        started = true;
        hooks.NoteUnlistedStart();
    }
    if ((unusedHooks & NO_FIXED_STEP) == 0)
        hooks.Add(HookIndex::Hook::FixedStep, *this, owner->CreationOrder(), index);
    if ((unusedHooks & NO_FRAME) == 0)
        hooks.Add(HookIndex::Hook::Frame, *this, owner->CreationOrder(), index);
    OnCreate();
    OnResume();
}

void Component::StartRoutine(Routine routine)
{
    Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::Invoke(const std::string& operation, float seconds)
{
    RoutineScheduler& scheduler = Runtime::Current().Routines();
    // The scheduler is given a due time, not a delay: 2.5 s asked for at 10 s falls due at 12.5.
    scheduler.CallLater(*this, operation, scheduler.Now() + seconds);
}

bool Component::Perform(const std::string&)
{
    return false;
}

} // namespace engine

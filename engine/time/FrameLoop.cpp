/*
 * Runs the game one frame at a time in a fixed order: pending scene load, input, starts, fixed
 * steps with physics, UI, frame hooks, routines, drawing, and last the removal of destroyed
 * objects. Per-frame hooks go through the world's hook lists, while pause, resume and quit walk
 * every object. Between frames, WantsNextFrame and NextDueTime report whether another frame is
 * needed at once or by a certain time, from requests left during the last frame and from waiting
 * routines, loads and starts.
 */
#include "engine/time/FrameLoop.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine
{

template <class Hook> void FrameLoop::ForEachActive(Hook hook)
{
    // Hooks may create or destroy objects: walk a snapshot and re-check each component.
    for (GameObject* object : runtime.World().Objects())
    {
        if (!object->ActiveInHierarchy())
            continue;
        const auto count = object->Components().size();
        // Components that a hook adds past the first `count` are left out of this walk, and the
        // second test ends it early if a hook shortened the list.
        for (std::size_t i = 0; i < count && i < object->Components().size(); ++i)
        {
            Component& component = *object->Components()[i];
            if (component.created && component.started && object->ActiveInHierarchy())
                hook(component);
        }
    }
}

template <class Call>
void FrameLoop::ForEachWithHook(HookIndex::Hook hook, unsigned char unusedFlag, Call call)
{
    runtime.World().Hooks().Walk(hook,
                                 [&](Component& component)
                                 {
                                     GameObject& object = component.Object();
                                     if (object.IsDestroyed())
                                         return false;
                                     // An inactive or unstarted component is skipped but stays
                                     // listed. The flag below is read after the call, so a bit set
                                     // during the call counts at once.
                                     if (component.started && object.ActiveInHierarchy())
                                         call(component);
                                     // A component whose hook is the empty default is not asked again.
                                     return (component.unusedHooks & unusedFlag) == 0;
                                 });
}

void FrameLoop::RunFrame(double frameSeconds, int maxFixedSteps)
{
    // Both are cleared before anything runs, so what is set during this frame is still there when
    // the caller asks about the next one.
    frameRequested = false;
    wakeBy.reset();
    Time& time = runtime.GetTime();
    time.frameTime = frameSeconds;
    time.now += frameSeconds;
    ++time.frameCount;

    runtime.Routines().BeginFrame(time.frameCount);
    // Comes before StartPending, so that the components of a new scene can start in this same
    // frame.
    runtime.Scenes().ApplyPendingLoad();
    runtime.GetInput().BeginFrame();
    // Read once per frame: a modal opened later in the frame withholds input only from the next
    // one.
    runtime.GetInput().SetWithheld(runtime.Ui().ModalActive());
    StartPending();
    FixedSteps(maxFixedSteps);
    runtime.Ui().ApplyLayouts();
    runtime.Ui().DispatchPointer();
    runtime.Ui().DispatchActions();
    FrameHooks();
    runtime.Routines().RunFrameRoutines(time.now, time.frameCount);
    if (renderer)
        renderer();
    runtime.Routines().RunEndOfFrameRoutines();
    // Destroyed objects stay in the world until here, which is why the walks above test
    // IsDestroyed.
    runtime.World().RemoveDestroyed();
}

void FrameLoop::StartPending()
{
    // A start may create objects (a level build makes its crates); they start in the next pass.
    for (int pass = 0; pass < 16; ++pass)
    {
        runtime.World().Hooks().StartPassBegun();
        bool startedAny = false;
        runtime.World().Hooks().Walk(HookIndex::Hook::Start,
                                     [&](Component& component)
                                     {
                                         GameObject& object = component.Object();
                                         if (object.IsDestroyed() || component.started)
                                             return false;
                                         // Waits for its object to become active.
                                         if (!object.ActiveInHierarchy())
                                             return true;
                                         // Set before the call, so that a walk begun from inside
                                         // OnStart would not start the component twice.
                                         component.started = true;
                                         startedAny = true;
                                         component.OnStart();
                                         return false;
                                     });
        if (!startedAny)
            return;
    }
}

void FrameLoop::FixedSteps(int maxSteps)
{
    Time& time = runtime.GetTime();
    accumulator += time.frameTime;
    int steps = 0;
    // The small tolerance keeps a step from slipping to the next frame when rounding leaves the
    // sum a hair short. With maxSteps 5, a frame worth 5.4 steps runs five and carries 0.4 over;
    // one worth 12 runs five and drops the other seven.
    while (accumulator >= Time::FIXED_STEP - 1e-9 && steps < maxSteps)
    {
        accumulator -= Time::FIXED_STEP;
        ++steps;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        ForEachWithHook(HookIndex::Hook::FixedStep, Component::NO_FIXED_STEP,
                        [](Component& component) { component.OnFixedStep(); });
        // Physics steps after the hooks, so it works with what they have just changed, and still
        // counts as inside the fixed step.
        runtime.Physics().Step();
        time.inFixedStep = false;
    }
    // A long stall does not turn into a burst of catch-up steps.
    if (steps == maxSteps && accumulator > Time::FIXED_STEP)
        accumulator = 0;
}

bool FrameLoop::WantsNextFrame() const
{
    if (frameRequested || runtime.Routines().HasFrameWaits() || runtime.Scenes().HasPendingLoad())
        return true;
    // Objects made late in a frame start in the next one. Only components yet to start are
    // looked at, never the whole world.
    if (runtime.World().Hooks().UnlistedStartWaiting())
        return true;
    return runtime.World().Hooks().Any(HookIndex::Hook::Start,
                                       [](const Component& component)
                                       {
                                           // An inactive object does not count, or one waiting
                                           // start would keep frames running for as long as its
                                           // object is switched off.
                                           const GameObject& object = component.Object();
                                           return !object.IsDestroyed() && component.IsCreated() &&
                                                  !component.IsStarted() && object.ActiveInHierarchy();
                                       });
}

std::optional<double> FrameLoop::NextDueTime() const
{
    const std::optional<double> routines = runtime.Routines().NextDueTime();
    if (routines && wakeBy)
        return std::min(*routines, *wakeBy);
    // At most one of the two is set here, so this gives that one, or nothing when neither is.
    // RunFrame clears wakeBy, so a wake-up time lasts only until the next frame.
    return routines ? routines : wakeBy;
}

void FrameLoop::FrameHooks()
{
    // Called once per frame, after the fixed steps and UI dispatch and before the frame routines,
    // however many fixed steps ran.
    ForEachWithHook(HookIndex::Hook::Frame, Component::NO_FRAME,
                    [](Component& component) { component.OnFrame(); });
}

void FrameLoop::NotifyPause()
{
    ForEachActive([](Component& component) { component.OnPause(); });
}

void FrameLoop::NotifyResume()
{
    ForEachActive([](Component& component) { component.OnResume(); });
}

void FrameLoop::NotifyQuit()
{
    // Components that are inactive or have not started are not told, so clean-up that must happen
    // for them cannot rely on OnQuit.
    ForEachActive([](Component& component) { component.OnQuit(); });
}

} // namespace engine

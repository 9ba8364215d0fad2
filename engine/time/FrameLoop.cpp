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
        for (std::size_t i = 0; i < count && i < object->Components().size(); ++i)
        {
            Component& component = *object->Components()[i];
            if (component.created && component.started && object->ActiveInHierarchy())
                hook(component);
        }
    }
}

void FrameLoop::RunFrame(double frameSeconds)
{
    Time& time = runtime.GetTime();
    time.frameTime = frameSeconds;
    time.now += frameSeconds;
    ++time.frameCount;

    runtime.Routines().BeginFrame(time.frameCount);
    runtime.Scenes().ApplyPendingLoad();
    runtime.GetInput().BeginFrame();
    StartPending();
    FixedSteps();
    runtime.Ui().DispatchPointer();
    FrameHooks();
    runtime.Routines().RunFrameRoutines(time.now, time.frameCount);
    if (renderer)
        renderer();
    runtime.Routines().RunEndOfFrameRoutines();
    runtime.World().RemoveDestroyed();
}

void FrameLoop::StartPending()
{
    // A start may create objects (a level build makes its crates); they start in the same pass.
    for (int pass = 0; pass < 16; ++pass)
    {
        bool startedAny = false;
        for (GameObject* object : runtime.World().Objects())
        {
            for (std::size_t i = 0; i < object->Components().size(); ++i)
            {
                Component& component = *object->Components()[i];
                if (component.created && !component.started && object->ActiveInHierarchy())
                {
                    component.started = true;
                    startedAny = true;
                    component.OnStart();
                }
            }
        }
        if (!startedAny)
            return;
    }
}

void FrameLoop::FixedSteps()
{
    Time& time = runtime.GetTime();
    accumulator += time.frameTime;
    int steps = 0;
    while (accumulator >= Time::FIXED_STEP - 1e-9 && steps < MAX_FIXED_STEPS_PER_FRAME)
    {
        accumulator -= Time::FIXED_STEP;
        ++steps;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        ForEachActive([](Component& component) { component.OnFixedStep(); });
        runtime.Physics().Step();
        time.inFixedStep = false;
    }
    // A long stall does not turn into a burst of catch-up steps.
    if (steps == MAX_FIXED_STEPS_PER_FRAME && accumulator > Time::FIXED_STEP)
        accumulator = 0;
}

void FrameLoop::FrameHooks()
{
    ForEachActive([](Component& component) { component.OnFrame(); });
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
    ForEachActive([](Component& component) { component.OnQuit(); });
}

} // namespace engine

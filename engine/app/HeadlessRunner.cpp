/*
 * Drives the runtime's frame loop by hand with a constant frame time and adds up the simulated
 * seconds. Input calls only pass events on; they need a following Step for a frame to run with
 * them, which the tap and key helpers do themselves.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/Runtime.h"
#include "engine/time/FrameLoop.h"

namespace engine
{

HeadlessRunner::HeadlessRunner(Runtime& runtime, double frameSeconds)
    : runtime(runtime), frameSeconds(frameSeconds)
{
}

void HeadlessRunner::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        runtime.Loop().RunFrame(frameSeconds);
        simulated += frameSeconds;
    }
}

void HeadlessRunner::StepSeconds(double seconds)
{
    // The tiny allowance keeps rounding in the running sum from costing an extra frame. Part
    // frames round up: 0.02 seconds at 1/60 takes two.
    double end = simulated + seconds - 1e-9;
    while (simulated < end)
        Step();
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& condition, double maxSeconds)
{
    double end = simulated + maxSeconds;
    // The condition is tested before the time limit, so it still counts when the last allowed
    // frame fulfils it.
    while (!condition())
    {
        if (simulated >= end)
            return false;
        Step();
    }
    return true;
}

void HeadlessRunner::Tap(Vec2 canvasPoint)
{
    FingerDown(canvasPoint);
    Step();
    FingerUp(canvasPoint);
    Step();
}

void HeadlessRunner::FingerDown(Vec2 canvasPoint, int finger)
{
    runtime.GetInput().FingerDown(finger, canvasPoint);
}
void HeadlessRunner::FingerMove(Vec2 canvasPoint, int finger)
{
    runtime.GetInput().FingerMove(finger, canvasPoint);
}
void HeadlessRunner::FingerUp(Vec2 canvasPoint, int finger)
{
    runtime.GetInput().FingerUp(finger, canvasPoint);
}

void HeadlessRunner::PressAndReleaseKey(Key key)
{
    runtime.GetInput().KeyDown(key);
    Step();
    runtime.GetInput().KeyUp(key);
    Step();
}

} // namespace engine

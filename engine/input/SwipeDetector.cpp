#include "engine/input/SwipeDetector.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine
{

void SwipeDetector::OnFrame()
{
    const Input& input = Runtime::Current().GetInput();
    for (const Touch& touch : input.Touches())
    {
        if (touch.fingerId != 0)
            continue;
        if (touch.phase == TouchPhase::Began)
            Begin(touch.position);
        else
            Follow(touch.position);
        if (touch.phase == TouchPhase::Ended)
            tracking = false;
        return;
    }
    // The finger left between frames without an end being seen (a screen load ate the frame).
    tracking = false;
}

void SwipeDetector::Begin(Vec2 position)
{
    tracking = !Runtime::Current().Ui().IsPointerOverWidget(position);
    start = position;
    startTime = Runtime::Current().GetTime().Now();
}

void SwipeDetector::Follow(Vec2 position)
{
    if (!tracking)
        return;
    if (Runtime::Current().GetTime().Now() - startTime > maxSeconds + 1e-6)
    {
        // Too slow to be a swipe: the rest of this touch is a slow drag, not a gesture.
        tracking = false;
        return;
    }
    const Vec2 moved = position - start;
    const float across = std::fabs(moved.x);
    const float along = std::fabs(moved.y);
    if (across < minDistance && along < minDistance)
        return;
    tracking = false;
    // Canvas y grows downwards, so a finger moving up the screen has a negative y.
    if (across >= along)
        Raise(moved.x > 0 ? rightHandlers : leftHandlers);
    else
        Raise(moved.y < 0 ? upHandlers : downHandlers);
}

void SwipeDetector::Raise(const std::vector<Handler>& handlers)
{
    // A handler may load a screen or bind more handlers; work on a copy.
    auto copy = handlers;
    for (auto& handler : copy)
        if (handler)
            handler();
}

} // namespace engine

#include "screens/controls/BoardTaps.h"

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeDetector.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"
#include "rules/Player.h"
#include "screens/controls/Clickable.h"

#include <cmath>

void BoardTaps::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    bool seen = false;
    for (const engine::Touch& touch : runtime.GetInput().Touches())
    {
        if (touch.fingerId != 0)
            continue;
        seen = true;
        if (touch.phase == engine::TouchPhase::Began)
            Begin(touch.position);
        else
            Follow(touch.position);
        if (touch.phase == engine::TouchPhase::Ended)
            End(touch.position);
        break;
    }
    // The finger left unseen (a screen load ate the frame): no tap.
    if (!seen)
        tracking = false;
    Player* walker = player.Get();
    if (!walker || !walker->IsWalkingToTap())
        return;
    // A dialog or panel that comes up over the board ends the walk beneath it.
    if (runtime.Ui().IsCanvasCovered())
        walker->CancelWalk();
    // The walker takes its next step at a fixed step; the desktop loop would otherwise sleep.
    else
        runtime.Loop().RequestFrame();
}

void BoardTaps::Begin(engine::Vec2 position)
{
    if (Player* walker = player.Get())
        walker->CancelWalk();
    tracking = !engine::Runtime::Current().Ui().IsPointerOverWidget(position);
    start = position;
}

void BoardTaps::Follow(engine::Vec2 position)
{
    if (!tracking)
        return;
    const float reach = swipes ? swipes->minDistance : engine::SwipeDetector::DEFAULT_MIN_DISTANCE;
    const engine::Vec2 moved = position - start;
    if (std::fabs(moved.x) >= reach || std::fabs(moved.y) >= reach)
        tracking = false;
}

void BoardTaps::End(engine::Vec2 position)
{
    if (!tracking)
        return;
    tracking = false;
    Player* walker = player.Get();
    if (!walker)
        return;
    if (auto cell = Clickable::CellUnder(position))
        walker->Tap(*cell);
}

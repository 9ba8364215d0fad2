#include "screens/controls/ActionSteering.h"

#include "engine/app/Runtime.h"
#include "engine/input/Action.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "rules/Walker.h"

#include <algorithm>
#include <array>

using engine::Action;
using engine::Direction;

namespace
{
long FixedSteps()
{
    return engine::Runtime::Current().GetTime().FixedStepCount();
}

constexpr std::array<Action, 4> BUTTON_ACTIONS = {Action::Undo, Action::Redo, Action::Restart, Action::Hint};
} // namespace

bool ActionSteering::AnyActionActs(const engine::Input& input) const
{
    if (!held.empty() || stopPending)
        return true;
    for (const Action action : BUTTON_ACTIONS)
        if (input.ActionPressed(action))
            return true;
    for (const Action action : engine::DIRECTION_ACTIONS)
        if (input.ActionPressed(action) || input.ActionReleased(action))
            return true;
    return false;
}

void ActionSteering::OnFrame()
{
    engine::Input& input = engine::Runtime::Current().GetInput();
    if (ScreenActions(input))
        return;
    // Asked only when an action could act, so that an idle frame does not walk the widgets.
    if (AnyActionActs(input) && engine::Runtime::Current().Ui().IsCanvasCovered())
    {
        LetGo();
        return;
    }
    const bool pressed = PressButtons(input);
    Walker* walker = Steered();
    if (!walker)
        return;
    // With a button in the focus the directions are the focus's, even where it finds none that way.
    if (engine::Runtime::Current().Ui().GetFocus().Focused())
    {
        LetGo();
        return;
    }
    // Undo, redo and the rest are new inputs too: a walk to a tapped cell ends with them.
    if (pressed)
        walker->CancelWalk();
    if (IsSwipeScheme())
    {
        for (const Direction direction : engine::DIRECTIONS)
            if (input.TakeAction(engine::ActionOf(direction)))
                walker->Swipe(direction);
        held.clear();
        return;
    }
    HeldDirections(*walker, input);
}

bool ActionSteering::PressButtons(engine::Input& input)
{
    bool any = false;
    for (const Action action : BUTTON_ACTIONS)
    {
        if (!input.TakeAction(action))
            continue;
        any = true;
        const engine::Ref<engine::Button>* target = nullptr;
        switch (action)
        {
        case Action::Undo:
            target = &undoButton;
            break;
        case Action::Redo:
            target = &redoButton;
            break;
        case Action::Restart:
            target = RestartActs() ? &reloadButton : nullptr;
            break;
        default:
            target = &hintButton;
            break;
        }
        if (engine::Button* button = target ? target->Get() : nullptr)
            button->Click();
    }
    return any;
}

void ActionSteering::LetGo()
{
    const bool walking = !held.empty() || stopPending;
    held.clear();
    stopPending = false;
    // Pressing again after the panel closes counts as a new press.
    if (Walker* walker = Steered(); walker && walking)
        walker->Stop();
}

void ActionSteering::HeldDirections(Walker& walker, engine::Input& input)
{
    bool changed = false;
    for (const Direction direction : engine::DIRECTIONS)
    {
        const Action action = engine::ActionOf(direction);
        if (input.TakeAction(action))
        {
            held.push_back(direction);
            // Held at once, even when it is let go again in this frame.
            HoldFromNow(walker, direction);
            changed = true;
        }
        if (input.ActionReleased(action))
        {
            auto it = std::find(held.begin(), held.end(), direction);
            if (it != held.end())
            {
                held.erase(it);
                changed = true;
            }
        }
    }
    if (changed)
    {
        stopPending = held.empty();
        // The direction taken up last wins, as on a pad where the newest finger counts.
        if (!held.empty())
            HoldFromNow(walker, held.back());
    }
    // The walker reads its held direction at fixed steps only: a stop waits until one has seen it.
    if (stopPending && FixedSteps() > holdStartedAtStep)
    {
        walker.Stop();
        stopPending = false;
    }
}

void ActionSteering::HoldFromNow(Walker& walker, Direction direction)
{
    holdStartedAtStep = FixedSteps();
    walker.Hold(direction);
}

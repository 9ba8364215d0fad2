#include "screens/controls/KeyboardSteering.h"

#include "engine/app/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "rules/Walker.h"

#include <algorithm>

using engine::Direction;

namespace
{
long FixedSteps()
{
    return engine::Runtime::Current().GetTime().FixedStepCount();
}
} // namespace

const std::array<KeyboardSteering::Binding, 8> KeyboardSteering::BINDINGS = {
    {{engine::Key::Up, Direction::Up},
     {engine::Key::W, Direction::Up},
     {engine::Key::Down, Direction::Down},
     {engine::Key::S, Direction::Down},
     {engine::Key::Left, Direction::Left},
     {engine::Key::A, Direction::Left},
     {engine::Key::Right, Direction::Right},
     {engine::Key::D, Direction::Right}}};

bool KeyboardSteering::AnyKeyActs(const engine::Input& input) const
{
    if (!held.empty() || stopPending || input.KeyPressed(engine::Key::Z) ||
        input.KeyPressed(engine::Key::Y) || input.KeyPressed(engine::Key::R))
        return true;
    for (const Binding& binding : BINDINGS)
        if (input.KeyPressed(binding.key) || input.KeyReleased(binding.key))
            return true;
    return false;
}

void KeyboardSteering::OnFrame()
{
    const engine::Input& input = engine::Runtime::Current().GetInput();
    if (ScreenKeys(input))
        return;
    // Asked only when a key could act, so that an idle frame does not walk the widgets.
    if (AnyKeyActs(input) && engine::Runtime::Current().Ui().IsCanvasCovered())
    {
        LetGo();
        return;
    }
    const bool chord = input.KeyHeld(engine::Key::Ctrl) && input.KeyHeld(engine::Key::Shift);
    if (input.KeyPressed(engine::Key::Y) || (chord && input.KeyPressed(engine::Key::Z)))
    {
        if (auto* redo = redoButton.Get())
            redo->Click();
    }
    else if (input.KeyPressed(engine::Key::Z))
    {
        if (auto* undo = undoButton.Get())
            undo->Click();
    }
    else if (input.KeyPressed(engine::Key::R) && ReloadKeyActs())
        if (auto* reload = reloadButton.Get())
            reload->Click();
    Walker* walker = Steered();
    if (!walker)
        return;
    // Undo and redo are new inputs too: a walk to a tapped cell ends with them.
    if (input.KeyPressed(engine::Key::Z) || input.KeyPressed(engine::Key::Y) ||
        input.KeyPressed(engine::Key::R))
        walker->CancelWalk();
    if (IsSwipeScheme())
    {
        for (const Binding& binding : BINDINGS)
            if (input.KeyPressed(binding.key))
                walker->Swipe(binding.direction);
        held.clear();
        return;
    }
    HeldKeys(*walker, input);
}

void KeyboardSteering::LetGo()
{
    const bool walking = !held.empty() || stopPending;
    held.clear();
    stopPending = false;
    // Pressing again after the panel closes counts as a new press.
    if (Walker* walker = Steered(); walker && walking)
        walker->Stop();
}

void KeyboardSteering::HeldKeys(Walker& walker, const engine::Input& input)
{
    bool changed = false;
    for (const Binding& binding : BINDINGS)
    {
        if (input.KeyPressed(binding.key))
        {
            held.push_back(binding.direction);
            // Held at once, even when the key is already up again in this frame.
            HoldFromNow(walker, binding.direction);
            changed = true;
        }
        if (input.KeyReleased(binding.key))
        {
            auto it = std::find(held.begin(), held.end(), binding.direction);
            if (it != held.end())
                held.erase(it);
            changed = true;
        }
    }
    if (changed)
    {
        stopPending = held.empty();
        // The key pressed last wins, as on a pad where the newest finger counts.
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

void KeyboardSteering::HoldFromNow(Walker& walker, Direction direction)
{
    holdStartedAtStep = FixedSteps();
    walker.Hold(direction);
}

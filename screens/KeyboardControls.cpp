#include "screens/KeyboardControls.h"

#include "engine/app/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "rules/Player.h"

#include <algorithm>
#include <array>

using engine::Direction;

namespace
{
long FixedSteps()
{
    return engine::Runtime::Current().GetTime().FixedStepCount();
}
} // namespace

const std::array<KeyboardControls::Binding, 8> KeyboardControls::BINDINGS = {
    {{engine::Key::Up, Direction::Up},
     {engine::Key::W, Direction::Up},
     {engine::Key::Down, Direction::Down},
     {engine::Key::S, Direction::Down},
     {engine::Key::Left, Direction::Left},
     {engine::Key::A, Direction::Left},
     {engine::Key::Right, Direction::Right},
     {engine::Key::D, Direction::Right}}};

void KeyboardControls::OnFrame()
{
    const engine::Input& input = engine::Runtime::Current().GetInput();
    if (input.KeyPressed(engine::Key::Z))
        if (auto* undo = undoButton.Get())
            undo->Click();
    Player* walker = player.Get();
    if (!walker)
        return;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsSwipeControl())
    {
        for (const Binding& binding : BINDINGS)
            if (input.KeyPressed(binding.key))
                walker->Swipe(binding.direction);
        held.clear();
        return;
    }
    HeldKeys(*walker, input);
}

void KeyboardControls::HeldKeys(Player& walker, const engine::Input& input)
{
    bool changed = false;
    for (const Binding& binding : BINDINGS)
    {
        if (input.KeyPressed(binding.key))
        {
            held.push_back(binding.direction);
            // Held at once, even when the key is already up again in this frame.
            Hold(walker, binding.direction);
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
            Hold(walker, held.back());
    }
    // The player reads its held direction at fixed steps only: a stop waits until one has seen it.
    if (stopPending && FixedSteps() > holdStartedAtStep)
    {
        walker.Stop();
        stopPending = false;
    }
}

void KeyboardControls::Hold(Player& walker, Direction direction)
{
    holdStartedAtStep = FixedSteps();
    walker.Hold(direction);
}

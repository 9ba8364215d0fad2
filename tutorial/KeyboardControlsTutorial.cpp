#include "tutorial/KeyboardControlsTutorial.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "screens/BackKey.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

#include <algorithm>

namespace Tutorial
{

namespace
{
long FixedSteps()
{
    return engine::Runtime::Current().GetTime().FixedStepCount();
}

} // namespace

const std::array<KeyboardControlsTutorial::Binding, 8> KeyboardControlsTutorial::BINDINGS = {
    {{engine::Key::Up, Direction::Up},
     {engine::Key::W, Direction::Up},
     {engine::Key::Down, Direction::Down},
     {engine::Key::S, Direction::Down},
     {engine::Key::Left, Direction::Left},
     {engine::Key::A, Direction::Left},
     {engine::Key::Right, Direction::Right},
     {engine::Key::D, Direction::Right}}};

void KeyboardControlsTutorial::OnFrame()
{
    const engine::Input& input = engine::Runtime::Current().GetInput();
    TutorialUI* ui = TutorialUI::Instance();
    if (input.KeyReleased(engine::Key::Escape))
    {
        engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
        if (auto target = BackKey::TargetOf(scenes.CurrentIndex()))
            scenes.Load(*target);
        return;
    }
    PlayerTutorial* walker = player.Get();
    // Under a window or the success panel nothing beneath can be touched, so no key acts there.
    // Asked only when a key could act, so that an idle frame does not walk the widgets.
    if (AnyKeyActs(input) && engine::Runtime::Current().Ui().IsCanvasCovered())
    {
        if (walker)
            Release(*walker);
        return;
    }
    if (input.KeyPressed(engine::Key::Z))
        if (auto* undo = undoButton.Get())
            undo->Click();
    if (!walker)
        return;
    if (ui && ui->IsSwipeControl())
    {
        for (const Binding& binding : BINDINGS)
            if (input.KeyPressed(binding.key))
                Swipe(*walker, binding.direction);
        held.clear();
        return;
    }
    HeldKeys(*walker, input);
}

bool KeyboardControlsTutorial::AnyKeyActs(const engine::Input& input) const
{
    if (!held.empty() || stopPending || input.KeyPressed(engine::Key::Z))
        return true;
    for (const Binding& binding : BINDINGS)
        if (input.KeyPressed(binding.key) || input.KeyReleased(binding.key))
            return true;
    return false;
}

void KeyboardControlsTutorial::Release(PlayerTutorial& walker)
{
    // Keys held when a panel came up let go of the player; pressing again after it closes counts.
    if (!held.empty())
        walker.Stop();
    held.clear();
    stopPending = false;
}

void KeyboardControlsTutorial::HeldKeys(PlayerTutorial& walker, const engine::Input& input)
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

void KeyboardControlsTutorial::Hold(PlayerTutorial& walker, Direction direction)
{
    holdStartedAtStep = FixedSteps();
    switch (direction)
    {
    case Direction::Up:
        walker.MoveUp();
        break;
    case Direction::Down:
        walker.MoveDown();
        break;
    case Direction::Left:
        walker.MoveLeft();
        break;
    case Direction::Right:
        walker.MoveRight();
        break;
    }
}

void KeyboardControlsTutorial::Swipe(PlayerTutorial& walker, Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        walker.SwipeUp();
        break;
    case Direction::Down:
        walker.SwipeDown();
        break;
    case Direction::Left:
        walker.SwipeLeft();
        break;
    case Direction::Right:
        walker.SwipeRight();
        break;
    }
}

} // namespace Tutorial

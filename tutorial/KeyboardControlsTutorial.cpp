#include "tutorial/KeyboardControlsTutorial.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "screens/BackKey.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

bool KeyboardControlsTutorial::ScreenKeys(const engine::Input& input)
{
    if (!input.KeyReleased(engine::Key::Escape))
        return false;
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    if (auto target = BackKey::TargetOf(scenes.CurrentIndex()))
        scenes.Load(*target);
    return true;
}

bool KeyboardControlsTutorial::HasWalker() const
{
    return player.Get() != nullptr;
}

bool KeyboardControlsTutorial::IsSwipeScheme() const
{
    TutorialUI* ui = TutorialUI::Instance();
    return ui && ui->IsSwipeControl();
}

void KeyboardControlsTutorial::Swipe(engine::Direction direction)
{
    if (PlayerTutorial* walker = player.Get())
        walker->Swipe(direction);
}

void KeyboardControlsTutorial::Hold(engine::Direction direction)
{
    if (PlayerTutorial* walker = player.Get())
        walker->Hold(direction);
}

void KeyboardControlsTutorial::Stop()
{
    if (PlayerTutorial* walker = player.Get())
        walker->Stop();
}

} // namespace Tutorial

/*
 * Answers the tutorial screen's own keys and tells the shared steering whom to move, under which
 * scheme, and whether the reload key counts. ScreenKeys tries the default button, then the restart
 * question, then the scene change, and stops at the first that applies.
 */
#include "tutorial/KeyboardControlsTutorial.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "screens/controller/BackKey.h"
#include "screens/panels/DefaultButton.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

bool KeyboardControlsTutorial::ScreenKeys(const engine::Input& input)
{
    if (DefaultButton::AnswerKeys(input))
        return true;
    if (!input.KeyReleased(engine::Key::Escape))
        return false;
    // As on a level, the back key takes back a restart not yet confirmed.
    if (TutorialUI* ui = TutorialUI::Instance(); ui && ui->CloseRestartDialog())
        return true;
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    if (auto target = BackKey::TargetOf(scenes.CurrentIndex()))
        scenes.Load(*target);
    // The key counts as handled even when there is no target scene to load.
    return true;
}

Walker* KeyboardControlsTutorial::Steered() const
{
    return player.Get();
}

bool KeyboardControlsTutorial::IsSwipeScheme() const
{
    TutorialUI* ui = TutorialUI::Instance();
    return ui && ui->IsSwipeControl();
}

bool KeyboardControlsTutorial::ReloadKeyActs() const
{
    // The script's lock on the player also gates the reload key; without a player the key does
    // nothing.
    const PlayerTutorial* walker = player.Get();
    return walker && walker->IsMoveable();
}

} // namespace Tutorial

/*
 * Answers the back action on the tutorial screen and tells the shared steering which walker,
 * scheme and restart rule apply. Back closes an open restart question first and changes the scene
 * only when there was none.
 */
#include "tutorial/TutorialSteering.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "screens/controller/BackKey.h"
#include "tutorial/PlayerTutorial.h"
#include "tutorial/TutorialUI.h"

namespace Tutorial
{

bool TutorialSteering::ScreenActions(engine::Input& input)
{
    if (!input.TakeAction(engine::Action::Back))
        return false;
    // As on a level, back takes back a restart not yet confirmed.
    if (TutorialUI* ui = TutorialUI::Instance(); ui && ui->CloseRestartDialog())
        return true;
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    if (auto target = BackKey::TargetOf(scenes.CurrentIndex()))
        scenes.Load(*target);
    // The action has already been taken from the input, so it is reported as handled even without
    // a target scene.
    return true;
}

Walker* TutorialSteering::Steered() const
{
    return player.Get();
}

bool TutorialSteering::IsSwipeScheme() const
{
    TutorialUI* ui = TutorialUI::Instance();
    return ui && ui->IsSwipeControl();
}

bool TutorialSteering::RestartActs() const
{
    // Restart follows the script's lock on the player and is refused when there is no player.
    const PlayerTutorial* walker = player.Get();
    return walker && walker->IsMoveable();
}

} // namespace Tutorial

/*
 * Holds the tutorial's shared state and carries out what its buttons, player and crate ask for.
 * The push count feeds both the stars and the restart question, and the undo press set here is
 * cleared by the player once answered. Nothing here sets the push count or the completed flag
 * back; a restart loads the current scene again instead.
 */
#include "tutorial/TutorialUI.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"
#include "game/StarScore.h"
#include "screens/controller/GameUI.h"
#include "screens/kept/AudioManager.h"
#include "screens/panels/WindowHandler.h"
#include "tutorial/WindowHandlerTutorial.h"

engine::Ref<TutorialUI> TutorialUI::instance;

void TutorialUI::OnCreate()
{
    // The controller of a visit that ended reads as absent, so each visit's controller takes over.
    if (!instance)
        instance = this;
}

void TutorialUI::OnStart()
{
    // Without an audio manager the picture for music on is shown.
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->IsMuted())
        MusicOff();
    else
        MusicOn();
    // These equal the fields' initial values, so a component that starts earlier reads the same
    // scheme unless it was set otherwise.
    onscreenControl = true;
    swipeControl = false;
}

void TutorialUI::SetIsBackMovementButtonEnabled(bool value)
{
    if (auto* undo = backMovementButton.Get())
        undo->SetInteractable(value);
}

WindowHandlerTutorial* TutorialUI::Window(int index) const
{
    // With eight windows, 0 to 7 pass while -1 and 8 are logged. An entry in range can still be
    // empty, so callers test the result.
    if (index < 0 || index >= static_cast<int>(tutorialWindows.size()))
    {
        engine::Log::Error("The tutorial has no window " + std::to_string(index));
        return nullptr;
    }
    return tutorialWindows[static_cast<std::size_t>(index)].Get();
}

void TutorialUI::ShowTutorial(int index)
{
    if (WindowHandlerTutorial* window = Window(index))
        window->Show();
}

void TutorialUI::ShowTutorialWithDelay(int index, float delay)
{
    if (WindowHandlerTutorial* window = Window(index))
        window->ShowWithDelay(delay);
}

void TutorialUI::AddPushesCounter()
{
    // The count rises only inside this test. Without the counter it stays at 0, so a restart never
    // asks and the stars are worked out for 0 pushes.
    if (auto* token = pushesCounter.Get())
        token->SetValue(++pushCount);
}

void TutorialUI::SubtractPushesCounter()
{
    // The same test as in AddPushesCounter, so only pushes that could be counted are taken off.
    if (auto* token = pushesCounter.Get())
        token->SetValue(--pushCount);
}

int TutorialUI::GetStarCount() const
{
    // Pushes taken back are already subtracted, so undoing one can improve the result.
    return StarScore{moveCountFor3Stars, moveCountFor2Stars, moveCountFor1Star}.StarsFor(pushCount);
}

void TutorialUI::Completed()
{
    // From here on ReloadButtonClicked restarts without asking. The last push is already in the
    // star count, since the player counts it when the crate sets off, not when it arrives.
    completed = true;
    PlayEvents::TutorialFinished();
    ScoreDisplay::RevealSucceedPanel(*this, succeedPanel.Get(), stars, GetStarCount());
}

void TutorialUI::BackMovementButtonClicked()
{
    if (!clickEnabled)
        return;
    // This must be set before the undo runs, because PlayerTutorial::MoveBack reads it during that
    // call. If the undo is refused it stays set, and the end of the player's next movement answers
    // it.
    backMovementClicked = true;
    if (GameManager* manager = GameManager::Instance())
        manager->BackMovementTutorial();
}

void TutorialUI::LoadScene(int buildIndex)
{
    engine::Runtime::Current().Scenes().Load(buildIndex);
}

void TutorialUI::ReloadButtonClicked()
{
    WindowHandler* dialog = restartDialog.Get();
    // As on a level: nothing is lost before the first push, nor once the crate is home.
    if (dialog && pushCount > 0 && !completed)
    {
        // Pressing again while the question is open neither reopens it nor restarts.
        if (!dialog->IsActive())
            dialog->Show();
        return;
    }
    RestartConfirmedButtonClicked();
}

bool TutorialUI::CloseRestartDialog()
{
    WindowHandler* dialog = restartDialog.Get();
    // False tells the back key's handlers that nothing was closed, so they go on to change the
    // scene.
    if (!dialog || !dialog->IsActive())
        return false;
    dialog->Hide();
    return true;
}

void TutorialUI::RestartConfirmedButtonClicked()
{
    LoadScene(engine::Runtime::Current().Scenes().CurrentIndex());
}

void TutorialUI::LevelSelectButtonClicked()
{
    // Of the ways out handled here, only this one writes the setting; restarting or going to the
    // main menu leaves it as it was.
    engine::Runtime::Current().Store().SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
    LoadScene(GameUI::LEVEL_SELECT);
}

void TutorialUI::BackToMainMenuButtonClicked()
{
    LoadScene(GameUI::MAIN_MENU);
}

void TutorialUI::MuteMusic()
{
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    audio->MuteMusic();
    // The picture follows the state read after the call, so it shows what the manager really did.
    audio->IsMuted() ? MusicOff() : MusicOn();
}

void TutorialUI::MusicOn()
{
    if (auto* image = musicImage.Get())
        image->SetPicture(musicOn);
}

void TutorialUI::MusicOff()
{
    if (auto* image = musicImage.Get())
        image->SetPicture(musicOff);
}

void TutorialUI::ChangeToOnscreen()
{
    // Both flags change together so that exactly one scheme is on; the separate setters change
    // only one of them.
    onscreenControl = true;
    swipeControl = false;
}

void TutorialUI::ChangeToSwipe()
{
    onscreenControl = false;
    swipeControl = true;
}

void TutorialUI::AnimButton(engine::Animator& anim)
{
    anim.SetBool(SHINE, true);
}

void TutorialUI::StopAnimButton(engine::Animator& anim)
{
    anim.SetBool(SHINE, false);
}

void TutorialUI::HandleAnimButton(engine::Animator& anim)
{
    // The flag belongs to the controller, not to the animator: after the first call, a request for
    // a different button is ignored too.
    if (!shineOnce)
        return;
    shineOnce = false;
    AnimButton(anim);
}

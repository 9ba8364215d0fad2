/*
 * Answers a screen's buttons, the back key and the events of play, and moves between screens by
 * loading build indices. What counts as "the levels" or "the next level" depends on where the
 * level came from: a test from the editor is asked about first, then a collection, then the
 * shipped levels. Starting another level goes through CountTowardsAdvertAndLoadLevel, which
 * expects the level to have been chosen already. Dialogs and widgets are looked up through their
 * references at the moment of use, and an absent one is skipped.
 */
#include "screens/controller/GameUI.h"

#include "ads/Core/SpotwellManager.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PlayEvents.h"
#include "game/SettingsKeys.h"
#include "level/LevelInPlay.h"
#include "screens/aids/FirstMeetings.h"
#include "screens/collections/CollectionPlay.h"
#include "screens/controller/BackKey.h"
#include "screens/editor/EditorScreen.h"
#include "screens/kept/AudioManager.h"
#include "screens/kept/GameRateManager.h"
#include "screens/panels/WindowHandler.h"

engine::Ref<GameUI> GameUI::instance;

namespace
{
engine::SettingsStore& Store()
{
    return engine::Runtime::Current().Store();
}

// Whether this screen plays a solution rather than the player (the watch begins at its start).
bool SolutionWatched()
{
    const GameManager* manager = GameManager::Instance();
    return manager && (manager->Watching() || manager->WatchRequested());
}
} // namespace

void GameUI::OnCreate()
{
    // A controller of a screen that was left reads as absent, so each screen's controller takes over.
    if (!instance)
    {
        // Taking the instance and listening to play go together: a controller created while
        // another is present does neither.
        instance = this;
        PlayEvents::Listen(*this);
    }
}

void GameUI::OnStart()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->IsMuted() ? MusicOff() : MusicOn();
    if (GameManager* manager = GameManager::Instance())
    {
        manager->SetPushCount(0);
        manager->ResetMoves();
    }
    ShowLevelStart();
    // With nothing stored the flag keeps its value, and stored text that cannot be read counts as
    // true.
    if (Store().HasKey(SettingsKeys::TUTORIAL))
        showTutorial = SettingsKeys::ParseBool(Store().GetString(SettingsKeys::TUTORIAL)).value_or(true);
    if (auto* title = levelTitle.Get())
        if (GameManager* manager = GameManager::Instance())
            title->SetValue(manager->CurrentLevel());
    ShowCollectionLevel();
    // A prompt waits for the end of a watched solution: the watch plays on behind a dialog, and the
    // key that answered it would pause the watch too.
    if (GameRateManager* rate = GameRateManager::Instance();
        rate && rate->CanShowRate() && !SolutionWatched())
    {
        ShowGameRateDialog();
        // Cleared once asked, so that the next screen to start does not ask again.
        rate->SetCanShowRate(false);
    }
    // Picks up the count that CountTowardsAdvertAndLoadLevel saves before it loads a screen.
    advertCounter.Load(defaultAdsCount);
}

void GameUI::OnFrame()
{
    // Comes before the early return below, so the buttons are kept up to date on every frame and
    // not only when back is pressed.
    UpdateHistoryButtons();
    if (!engine::Runtime::Current().GetInput().TakeAction(engine::Action::Back))
        return;
    // The back key takes back a restart not yet confirmed, rather than leaving the level.
    if (WindowHandler* restart = restartDialog.Get(); restart && restart->IsActive())
    {
        restart->Hide();
        return;
    }
    // A first-meeting card is closed by the back key like a tap; the level stays.
    if (FirstMeetings* cards = FirstMeetings::Instance(); cards && cards->IsOpen())
    {
        cards->Close();
        return;
    }
    const int screen = engine::Runtime::Current().Scenes().CurrentIndex();
    // The level screen does not use BackKey's answer, which knows nothing of collections:
    // LevelsScreen can also lead back to the collection.
    if (screen == LEVEL)
        LoadScene(LevelsScreen());
    else if (std::optional<int> target = BackKey::TargetOf(screen))
        LoadScene(*target);
    else
        QuitGame();
}

void GameUI::LoadScene(int buildIndex)
{
    engine::Runtime::Current().Scenes().Load(buildIndex);
}

void GameUI::OnLevelBuilt(const StarScore& levelScore)
{
    ShowLimits(levelScore);
}

void GameUI::OnMovesChanged(int moveCount)
{
    ShowMoves(moveCount);
}

void GameUI::OnLevelBroken(const std::string& message)
{
    // Remembered so that closing the alert leaves the screen; other alerts only close.
    levelBroken = true;
    ShowAlert(message);
}

void GameUI::AlertOkButtonClicked()
{
    if (auto* dialog = alertDialog.Get())
        dialog->Hide();
    // A level that could not be built leaves nothing to play: back to choosing another.
    if (levelBroken)
        LoadScene(LevelsScreen());
}

void GameUI::OnPushesChanged(int)
{
    ShowPushes();
}

std::optional<int> GameUI::StarsFor(int pushCount) const
{
    return GetStarCount(pushCount);
}

void GameUI::OnStarsWon(int stars)
{
    EnableStars(stars);
}

void GameUI::OnLevelFinished()
{
    ShowFinish(*this);
    // Asked again after the finish, because the record may only now be solved, which brings up the
    // button that copies the solution.
    ShowCollectionLevel();
}

void GameUI::ShowSucceedPanel()
{
    ShowSucceedPanelOn(*this);
}

void GameUI::ShowTutorialDialog()
{
    // Does nothing while the dialog is up. Otherwise a player still to be asked about the tutorial
    // gets the dialog, and one already asked goes straight to the collections.
    WindowHandler* dialog = tutorialDialog.Get();
    if (dialog && dialog->IsActive())
        return;
    if (showTutorial)
    {
        if (dialog)
            dialog->Show();
    }
    else
        LoadScene(COLLECTIONS);
}

int GameUI::LevelsScreen()
{
    // The test comes first, so a level being tried out leads back to the editor whatever else is
    // in play.
    if (EditorScreen::TestPlaying())
        return EDITOR;
    return CollectionPlay::InPlay() ? COLLECTION : LEVEL_SELECT;
}

void GameUI::PlayChosenLevel()
{
    CountTowardsAdvertAndLoadLevel();
}

void GameUI::ShowCollectionLevel()
{
    const auto level = TileTool::Data::LevelInPlay::Current();
    const bool collection = level && level->From() == TileTool::Data::LevelInPlay::Origin::Collection;
    if (auto* text = levelTitleText.Get(); text && collection)
    {
        // Place 3 of "Boxes" reads "Boxes 3", or "Boxes 3: Corner" when the level has a title of
        // its own.
        std::string title = level->CollectionTitle() + " " + std::to_string(level->Place());
        if (!level->Title().empty())
            title += ": " + level->Title();
        text->SetText(title);
    }
    const GameManager* manager = GameManager::Instance();
    // Offered only for a collection's level with a solved record. This runs at the start of the
    // screen and again at the finish.
    if (auto* copy = copySolutionButton.Get())
        copy->Object().SetActive(collection && manager && manager->RecordInPlay() &&
                                 manager->RecordInPlay()->Solved());
}

void GameUI::CopySolutionButtonClicked()
{
    const GameManager* manager = GameManager::Instance();
    const LevelRecords::Record* record = manager ? manager->RecordInPlay() : nullptr;
    // The record is checked here as well, so a click without a solution leaves the clipboard as it
    // was.
    if (!record || !record->Solved())
        return;
    engine::Runtime::Current().GetPlatform().SetClipboardText(record->solution);
}

void GameUI::LevelSelectButtonClicked(int level)
{
    GameManager* manager = GameManager::Instance();
    if (!manager || level > manager->LevelCount())
        return;
    // Set before the load, so that the level screen starts with the new number.
    manager->SetCurrentLevel(level);
    CountTowardsAdvertAndLoadLevel();
}

void GameUI::NextLevelButtonClicked()
{
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    // A level played to test it has no next level: its maker goes back to drawing it.
    if (EditorScreen::TestPlaying())
    {
        LoadScene(EDITOR);
        return;
    }
    // A collection's level leads to the next of its collection, and after the last back to them all.
    if (CollectionPlay::InPlay())
    {
        // ChooseNext has already put the next level in play when it returns true, so only the load
        // is left to do.
        if (CollectionPlay::ChooseNext())
            CountTowardsAdvertAndLoadLevel();
        else
            LoadScene(COLLECTION);
        return;
    }
    // On level 40 of 40, 41 is past the end: the congratulations take the place of the success
    // panel, and nothing is loaded or counted towards an advert.
    if (manager->CurrentLevel() + 1 > manager->LevelCount())
    {
        if (auto* panel = succeedPanel.Get())
            panel->Hide();
        if (auto* panel = congratulationsPanel.Get())
            panel->Show();
        return;
    }
    manager->SetCurrentLevel(manager->CurrentLevel() + 1);
    CountTowardsAdvertAndLoadLevel();
}

void GameUI::CountTowardsAdvertAndLoadLevel()
{
    // An advert that falls due is asked for before the level is loaded. The count is saved either
    // way, because the next screen's OnStart loads it again.
    if (advertCounter.CountLevel(defaultAdsCount))
        if (auto* ads = Spotwell::Core::SpotwellManager::Instance())
            ads->Display();
    advertCounter.Save();
    LoadLevel();
}

void GameUI::LoadLevel()
{
    LoadScene(LEVEL);
}

void GameUI::ReloadButtonClicked()
{
    const GameManager* manager = GameManager::Instance();
    WindowHandler* dialog = restartDialog.Get();
    // Nothing is lost before the first push, nor once the level is won and stored.
    if (dialog && manager && manager->PushCount() > 0 && !StarsWon())
    {
        // A second press while the question is open leaves it open.
        if (!dialog->IsActive())
            dialog->Show();
        return;
    }
    RestartConfirmedButtonClicked();
}

void GameUI::RestartConfirmedButtonClicked()
{
    // Restarting is loading the current screen again, so OnStart clears the pushes and moves.
    LoadScene(engine::Runtime::Current().Scenes().CurrentIndex());
}
void GameUI::LevelSelectButtonClicked()
{
    LoadScene(LevelsScreen());
}

void GameUI::EditorButtonClicked()
{
    LoadScene(EDITOR);
}

void GameUI::BackMovementButtonClicked()
{
    if (GameManager* manager = GameManager::Instance())
        manager->BackMovement();
}

void GameUI::RedoButtonClicked()
{
    // Once the level is won there is nothing to redo, even if this is called while the button
    // still looks usable.
    if (GameManager* manager = GameManager::Instance(); manager && !StarsWon())
        manager->Redo();
}

void GameUI::UpdateHistoryButtons()
{
    const GameManager* manager = GameManager::Instance();
    const bool playing = manager && !StarsWon();
    // Called for two buttons on every frame, so it touches a button only when its state differs.
    auto offer = [](const engine::Ref<engine::Button>& ref, bool usable)
    {
        if (engine::Button* button = ref.Get(); button && button->Interactable() != usable)
            button->SetInteractable(usable);
    };
    // The history is the run's: what an earlier level left in it is nothing to undo here.
    offer(backMovementButton, playing && manager->MoveCount() > 0);
    // The test of playing comes first and also covers the missing manager.
    offer(redoButton, playing && manager->CanRedo());
}

void GameUI::BackToMainMenuButtonClicked()
{
    LoadScene(MAIN_MENU);
}

void GameUI::MuteMusicButtonClicked()
{
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    audio->MuteMusic();
    // Read after the change, so the picture shows the new state.
    audio->IsMuted() ? MusicOff() : MusicOn();
}

void GameUI::TutorialButtonClicked()
{
    WindowHandler* dialog = tutorialDialog.Get();
    if (dialog && dialog->IsActive())
        return;
    // Cleared before the dialog shows: this is how ConfirmNoButtonClicked knows that the player
    // opened it with the button and only wants it closed.
    showTutorial = false;
    Store().SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
    if (dialog)
        dialog->Show();
}

void GameUI::ConfirmYesButtonClicked()
{
    showTutorial = false;
    // Either answer stores that the question was settled, so later starts do not ask again.
    Store().SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
    LoadScene(LEVEL_TUTORIAL);
}

void GameUI::ConfirmNoButtonClicked()
{
    // The flag tells two uses of the dialog apart. Opened by the tutorial button, it is false and
    // "no" just closes the dialog; opened on the way to playing, it is true and "no" goes on to
    // the collections.
    if (!showTutorial)
    {
        if (auto* dialog = tutorialDialog.Get())
            dialog->Hide();
        return;
    }
    Store().SetString(SettingsKeys::TUTORIAL, SettingsKeys::FALSE_TEXT);
    LoadScene(COLLECTIONS);
}

void GameUI::GameRateYesButtonClicked()
{
    // The page is opened even without a rate manager; only the bookkeeping after it needs one.
    const bool opened = engine::Runtime::Current().GetPlatform().OpenAddress(GameRateManager::StorePage());
    GameRateManager* rate = GameRateManager::Instance();
    if (!rate)
        return;
    // A page that did not open was not a rating: ask again later, as "maybe later" does.
    if (opened)
        rate->DisableRate();
    else
        rate->RestartCountdown();
}

void GameUI::GameRateMaybeButtonClicked()
{
    if (GameRateManager* rate = GameRateManager::Instance())
        rate->RestartCountdown();
}

void GameUI::GameRateNoButtonClicked()
{
    if (GameRateManager* rate = GameRateManager::Instance())
        rate->DisableRate();
}

void GameUI::QuitGame()
{
    engine::Runtime::Current().GetPlatform().Quit();
}

void GameUI::ShowAlert(const std::string& msg)
{
    ShowAlert();
    SetAlertText(msg, {});
}

void GameUI::ShowAlert()
{
    // An alert already open is left as it is, and the new text joins it.
    if (auto* dialog = alertDialog.Get(); dialog && !dialog->IsActive())
        dialog->Show();
}

void GameUI::SetAlertText(const std::string& text, const std::vector<std::string>& args)
{
    auto formatted = engine::FormatComposite(text, args);
    // A text that does not fit its arguments is logged, and the alert's text stays unchanged.
    if (!formatted)
    {
        engine::Log::Error("Alert text \"" + text + "\" is not a valid format for its " +
                           std::to_string(args.size()) + " argument(s)");
        return;
    }
    // Adds to what is there instead of replacing it: "A" and then "B" read as two lines, so
    // several messages can share one alert.
    if (auto* widget = alertText.Get())
        widget->SetText(widget->PlainText() + *formatted + "\n");
}

void GameUI::ShowGameRateDialog()
{
    if (auto* dialog = gameRateDialog.Get())
        dialog->Show();
}

void GameUI::MusicOn()
{
    if (auto* image = musicImage.Get())
        image->SetPicture(musicOn);
}

void GameUI::MusicOff()
{
    if (auto* image = musicImage.Get())
        image->SetPicture(musicOff);
}

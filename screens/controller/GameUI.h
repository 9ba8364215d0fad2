#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "game/AdvertCounter.h"
#include "game/PlayListener.h"
#include "game/StarScore.h"
#include "screens/controller/ScoreDisplay.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Text;
class Button;
class LocalisationToken;
} // namespace engine

class WindowHandler;

// The controller behind the buttons, panels and counters of the screens around play: the main
// menu asks it to start the game, level buttons to open a level, and on the level screen it shows
// the push limits, the push counter, the stars won and the success panel (its ScoreDisplay). Every
// screen change of the menus goes through it: opening a level counts towards the next advert
// (AdvertCounter), and the back key goes where BackKey says; StarScore scores the finish. Each
// screen has its own copy with only the widgets that screen shows; absent widgets are skipped. The
// screen's controller listens to PlayEvents: the level loader, the game state and the rules reach
// it only through them.
class GameUI : public engine::Cloneable<GameUI>, public PlayListener, public ScoreDisplay
{
public:
    GameUI() = default;
    GameUI(const GameUI&) = default;

    static constexpr int MAIN_MENU = 0;
    static constexpr int LEVEL_TUTORIAL = 1;
    static constexpr int LEVEL_SELECT = 2;
    static constexpr int LEVEL = 3;
    static constexpr int EDITOR = 4;
    // The collections (ours first, then the player's) and the levels of the one chosen.
    static constexpr int COLLECTIONS = 5;
    static constexpr int COLLECTION = 6;

    static GameUI* Instance() { return instance.Get(); }

    // Set by the screen layout.
    int defaultAdsCount = 4;
    engine::Ref<engine::Image> musicImage;
    engine::PictureRef musicOn, musicOff;
    engine::Ref<WindowHandler> congratulationsPanel;
    engine::Ref<WindowHandler> tutorialDialog;
    engine::Ref<WindowHandler> gameRateDialog;
    engine::Ref<WindowHandler> alertDialog;
    // Optional: asks before a restart throws away the pushes made.
    engine::Ref<WindowHandler> restartDialog;
    engine::Ref<engine::Text> alertText;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::LocalisationToken> levelTitle;
    // The level's title on the level screen; a collection's level shows its own there.
    engine::Ref<engine::Text> levelTitleText;
    // Optional: copies the best solution of a collection's level to the clipboard.
    engine::Ref<engine::Button> copySolutionButton;

    // Score display: the widgets and operations of ScoreDisplay. Shows the success panel with the
    // stars won and takes undo away.
    void ShowSucceedPanel();

    // Called by other screens' components.
    void ShowTutorialDialog();
    void LevelSelectButtonClicked(int level);
    // Plays the level in play chosen (LevelInPlay::Choose), counting towards the next advert.
    void PlayChosenLevel();
    // Where the levels of the level in play are chosen: level selection, its collection's screen, or
    // the editor for a level played to test it.
    static int LevelsScreen();

    // Bound to buttons.
    // Restarts the screen; on a level with pushes made and not yet won, asks first (restartDialog).
    void ReloadButtonClicked();
    // The restart dialog's yes: restarts without asking again.
    void RestartConfirmedButtonClicked();
    void LevelSelectButtonClicked();
    void NextLevelButtonClicked();
    // Puts the best solution of the collection's level in play on the clipboard, as move letters.
    void CopySolutionButtonClicked();
    void BackMovementButtonClicked();
    void RedoButtonClicked();
    void BackToMainMenuButtonClicked();
    void MuteMusicButtonClicked();
    void TutorialButtonClicked();
    // The main menu's "Make a level": the editor, where it was left.
    void EditorButtonClicked();
    void ConfirmYesButtonClicked();
    void ConfirmNoButtonClicked();
    void GameRateYesButtonClicked();
    void GameRateMaybeButtonClicked();
    void GameRateNoButtonClicked();
    void QuitGame();
    // Closes the alert; after the alert of a level that could not be built, opens level selection.
    void AlertOkButtonClicked();
    void ShowAlert(const std::string& msg);
    void ShowAlert();
    // Appends `text` with {0}, {1}... filled from `args`, then a line break. A malformed format
    // is logged and appends nothing.
    void SetAlertText(const std::string& text, const std::vector<std::string>& args);
    void ShowGameRateDialog();

    int AdsCount() const { return advertCounter.Left(); }
    bool ShowTutorial() const { return showTutorial; }

    // What the level in play announces.
    void OnLevelBuilt(const StarScore& levelScore) override;
    void OnLevelBroken(const std::string& message) override;
    void OnPushesChanged(int pushCount) override;
    void OnMovesChanged(int moveCount) override;
    std::optional<int> StarsFor(int pushCount) const override;
    void OnStarsWon(int stars) override;
    void OnLevelFinished() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // Undo and redo are offered only while there is something on this level to take back or to
    // make again, and the level is not won.
    void UpdateHistoryButtons();
    void CountTowardsAdvertAndLoadLevel();
    // A collection's level shows its collection's and its own title, and offers its best solution.
    void ShowCollectionLevel();
    void LoadLevel();
    void MusicOn();
    void MusicOff();
    static void LoadScene(int buildIndex);

    static engine::Ref<GameUI> instance;
    AdvertCounter advertCounter;
    bool showTutorial = true;
    bool levelBroken = false;
};

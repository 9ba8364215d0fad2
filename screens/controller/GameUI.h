#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "game/AdvertCounter.h"
#include "game/PlayListener.h"
#include "game/StarScore.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Routine;
class Image;
class Text;
class Button;
class LocalisationToken;
} // namespace engine

class WindowHandler;

// The controller behind the buttons, panels and counters of the screens around play: the main
// menu asks it to start the game, level buttons to open a level, and on the level screen it shows
// the push limits, the push counter, the stars won and the success panel. Every screen change of
// the menus goes through it: opening a level counts towards the next advert (AdvertCounter), and
// the back key goes where BackKey says; StarScore scores the finish. Each screen has its own copy with
// only the widgets that screen shows; absent widgets are skipped. The screen's controller listens to
// PlayEvents: the level loader, the game state and the rules reach it only through them.
class GameUI : public engine::Cloneable<GameUI>, public PlayListener
{
public:
    GameUI() = default;
    GameUI(const GameUI&) = default;

    static constexpr int MAIN_MENU = 0;
    static constexpr int LEVEL_TUTORIAL = 1;
    static constexpr int LEVEL_SELECT = 2;
    static constexpr int LEVEL = 3;
    // Seconds between the success panel's stars arriving, one after another, each with its sound.
    static constexpr float STAR_INTERVAL_SECONDS = 0.35f;
    // Seconds from the win to the success panel showing (at once with reduced motion); the win
    // itself, its score and its storage do not wait.
    static constexpr float SUCCEED_PANEL_PAUSE_SECONDS = 0.4f;

    static GameUI* Instance() { return instance.Get(); }

    // Set by the screen layout.
    int defaultAdsCount = 4;
    engine::Ref<engine::Image> musicImage;
    engine::PictureRef musicOn, musicOff;
    engine::Ref<WindowHandler> succeedPanel;
    engine::Ref<WindowHandler> congratulationsPanel;
    engine::Ref<WindowHandler> tutorialDialog;
    engine::Ref<WindowHandler> gameRateDialog;
    engine::Ref<WindowHandler> alertDialog;
    // Optional: asks before a restart throws away the pushes made.
    engine::Ref<WindowHandler> restartDialog;
    engine::Ref<engine::Text> alertText;
    engine::Ref<engine::Button> backMovementButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::LocalisationToken> levelTitle;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::LocalisationToken> pushesCounter;
    engine::Ref<engine::Text> star3Text, star2Text, star1Text;
    // The small stars of each limit, by the stars it earns less one.
    std::array<std::vector<engine::Ref<engine::Image>>, 3> limitStars;
    engine::Ref<engine::LocalisationToken> movesCounter;
    engine::Ref<engine::LocalisationToken> bestCounter;
    // On the success panel, shown only when the finish beat the level's best.
    engine::Ref<engine::Text> newBestText;

    // Score display.
    void SetMoveCountFor3Stars(int value) { score.threeStars = value; }
    void SetMoveCountFor2Stars(int value) { score.twoStars = value; }
    void SetMoveCountFor1Star(int value) { score.oneStar = value; }
    void UpdateMoveText();
    void UpdatePushesCounterText();
    // The stars the push count so far still earns, and whether one more push loses one of them.
    int StarsStillEarned() const;
    bool NextPushLosesAStar() const;
    int GetStarCount(int moveCount) const;
    // Keeps the stars won; the success panel shows them.
    void EnableStars(int starCount);
    // Shows the success panel with the stars won (RevealSucceedPanel) and takes undo away.
    void ShowSucceedPanel();
    // Shows a success panel as a win does, the level's and the tutorial's alike: it covers the board
    // at once and appears SUCCEED_PANEL_PAUSE_SECONDS later; its first `starCount` stars then arrive
    // one by one, STAR_INTERVAL_SECONDS apart, each with its sound (all at once, with no pause, under
    // reduced motion). The stars' routine runs on `owner`, the screen's controller.
    static void RevealSucceedPanel(engine::Component& owner, WindowHandler* panel,
                                   const std::vector<engine::Ref<engine::Image>>& stars, int starCount);

    // Called by other screens' components.
    void ShowTutorialDialog();
    void LevelSelectButtonClicked(int level);

    // Bound to buttons.
    // Restarts the screen; on a level with pushes made and not yet won, asks first (restartDialog).
    void ReloadButtonClicked();
    // The restart dialog's yes: restarts without asking again.
    void RestartConfirmedButtonClicked();
    void LevelSelectButtonClicked();
    void NextLevelButtonClicked();
    void BackMovementButtonClicked();
    void RedoButtonClicked();
    void BackToMainMenuButtonClicked();
    void MuteMusicButtonClicked();
    void TutorialButtonClicked();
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
    // The stars that level completion showed on this screen, if it ran.
    std::optional<int> StarsWon() const { return starsWon; }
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
    static engine::Routine StarsArrive(std::vector<engine::Ref<engine::Image>> stars, int starCount,
                                       float pause, bool still);
    // Redo is offered only while there is something to make again and the level is not won.
    void UpdateRedoButton();
    // Limits no longer within reach fade; the one the next push would lose turns to the warning colour.
    void UpdateStarLimits();
    void UpdateBestText();
    void CountTowardsAdvertAndLoadLevel();
    void LoadLevel();
    void MusicOn();
    void MusicOff();
    static void LoadScene(int buildIndex);

    static engine::Ref<GameUI> instance;
    AdvertCounter advertCounter;
    StarScore score;
    bool showTutorial = true;
    bool levelBroken = false;
    std::optional<int> starsWon;
};

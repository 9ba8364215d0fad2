#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

#include <vector>

namespace engine
{
class Animator;
class Button;
class Image;
class LocalisationToken;
} // namespace engine

class WindowHandler;
class WindowHandlerTutorial;

// The controller of the tutorial screen: its numbered windows, its own push counter and stars, the
// music and undo buttons, the buttons that leave or restart the tutorial, and the tutorial's own
// choice of control scheme. The scheme starts as the on-screen pad at every visit and is never
// stored; finishing the tutorial stores and unlocks nothing. The player and the crate show the
// windows of the script's fixed moments through it; the layout wires everything else (which
// window follows which button, when the player is unlocked, which button shines).
class TutorialUI : public engine::Cloneable<TutorialUI>
{
public:
    TutorialUI() = default;
    TutorialUI(const TutorialUI&) = default;

    static constexpr const char* SHINE = "Shine";
    static constexpr float DEFAULT_WINDOW_DELAY = 0.5f;

    // The script's windows, by their index in tutorialWindows. The player and the crate show four of
    // them at the script's fixed moments; the layout chains the others through the windows' buttons.
    static constexpr int WALK_WINDOW = 0;
    // The player's first movement of the visit has ended.
    static constexpr int WALKED_WINDOW = 1;
    static constexpr int PUSH_WINDOW = 2;
    // The crate's first movement of the visit has ended.
    static constexpr int PUSHED_WINDOW = 3;
    static constexpr int GOAL_WINDOW = 4;
    static constexpr int SWIPE_WINDOW = 5;
    // The first movement that ended after the swipe lesson: undo opens.
    static constexpr int UNDO_WINDOW = 6;
    // An undo press has reached the player (shown UNDONE_WINDOW_DELAY later), or a movement ended
    // with one still unanswered.
    static constexpr int UNDONE_WINDOW = 7;
    // Seconds from an undo that reaches the player to UNDONE_WINDOW.
    static constexpr float UNDONE_WINDOW_DELAY = 0.5f;

    // The controller of the tutorial on show, or nothing.
    static TutorialUI* Instance() { return instance.Get(); }

    // Set by the layout.
    engine::Ref<engine::Image> musicImage;
    engine::PictureRef musicOn, musicOff;
    engine::Ref<WindowHandler> succeedPanel;
    // Optional: asks before a restart throws pushes away; without it a restart is at once.
    engine::Ref<WindowHandler> restartDialog;
    engine::Ref<engine::Button> backMovementButton;
    // Addressed by index (WALK_WINDOW ... UNDONE_WINDOW); the player and the crate show
    // WALKED_WINDOW, PUSHED_WINDOW, UNDO_WINDOW and UNDONE_WINDOW.
    std::vector<engine::Ref<WindowHandlerTutorial>> tutorialWindows;
    // Optional: without it no push is counted.
    engine::Ref<engine::LocalisationToken> pushesCounter;
    std::vector<engine::Ref<engine::Image>> stars;
    int moveCountFor3Stars = 0;
    int moveCountFor2Stars = 0;
    int moveCountFor1Star = 0;

    bool IsOnscreenControl() const { return onscreenControl; }
    void SetIsOnscreenControl(bool value) { onscreenControl = value; }
    bool IsSwipeControl() const { return swipeControl; }
    void SetIsSwipeControl(bool value) { swipeControl = value; }
    // Undo presses are honoured only while this is set; only the layout sets it.
    bool IsClickEnabled() const { return clickEnabled; }
    void SetIsClickEnabled(bool value) { clickEnabled = value; }
    // An undo press not yet answered by UNDONE_WINDOW.
    bool IsBackMovementButtonClicked() const { return backMovementClicked; }
    void SetIsBackMovementButtonClicked(bool value) { backMovementClicked = value; }
    // The undo button's interactable flag.
    void SetIsBackMovementButtonEnabled(bool value);

    int PushCount() const { return pushCount; }

    void ShowTutorial(int index);
    void ShowTutorialWithDelay(int index, float delay = DEFAULT_WINDOW_DELAY);
    // The crate is on its switch: the won sound and the success panel, which covers the board at
    // once and appears after ScoreDisplay::SUCCEED_PANEL_PAUSE_SECONDS (see PanelReveal); then the stars
    // for the push count arrive as on a level (ScoreDisplay::RevealSucceedPanel).
    void Completed();
    void AddPushesCounter();
    void SubtractPushesCounter();
    // 3, 2, 1 or 0 stars for the pushes made, against the thresholds (inclusive).
    int GetStarCount() const;

    // Bound to buttons.
    void BackMovementButtonClicked();
    // Restarts the tutorial; with pushes made and the crate not yet home, asks first (restartDialog).
    void ReloadButtonClicked();
    void RestartConfirmedButtonClicked();
    // Hides the restart question if it shows; true when it did.
    bool CloseRestartDialog();
    void LevelSelectButtonClicked();
    void BackToMainMenuButtonClicked();
    void MuteMusic();
    void ChangeToOnscreen();
    void ChangeToSwipe();

    // The "Shine" highlight of a button's animator: on, off, and on only the first time asked.
    void AnimButton(engine::Animator& anim);
    void StopAnimButton(engine::Animator& anim);
    void HandleAnimButton(engine::Animator& anim);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void MusicOn();
    void MusicOff();
    WindowHandlerTutorial* Window(int index) const;
    static void LoadScene(int buildIndex);

    static engine::Ref<TutorialUI> instance;
    int pushCount = 0;
    bool shineOnce = true;
    bool onscreenControl = true;
    bool swipeControl = false;
    bool clickEnabled = false;
    bool backMovementClicked = false;
    bool completed = false;
};

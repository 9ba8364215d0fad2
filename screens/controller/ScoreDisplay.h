#pragma once

#include "engine/core/Ref.h"
#include "game/StarScore.h"

#include <array>
#include <optional>
#include <vector>

namespace engine
{
class Component;
class Routine;
class Image;
class Text;
class Button;
class LocalisationToken;
} // namespace engine

class WindowHandler;

// The level screen's score display, a part of the screens' controller (GameUI derives from it, so
// the layouts set its widgets on the controller): the push limits for three, two and one star, the
// stars the pushes so far still earn and the one the next push would lose, the push and move
// counters and the level's best, and at the win the stars won on the success panel with undo taken
// away. Absent widgets are skipped.
class ScoreDisplay
{
public:
    // Seconds between the success panel's stars arriving, one after another, each with its sound.
    static constexpr float STAR_INTERVAL_SECONDS = 0.35f;
    // Seconds from the win to the success panel showing (at once with reduced motion); the win
    // itself, its score and its storage do not wait.
    static constexpr float SUCCEED_PANEL_PAUSE_SECONDS = 0.4f;
    // Localisation key of the best of a collection's level after "best": its fewest pushes ({0})
    // and its fewest moves ({1}).
    static constexpr const char* BEST_PUSHES_AND_MOVES_TEXT = "best_pushes_moves";

    // Set by the screen layout.
    engine::Ref<WindowHandler> succeedPanel;
    engine::Ref<engine::Button> backMovementButton;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::LocalisationToken> pushesCounter;
    engine::Ref<engine::Text> star3Text, star2Text, star1Text;
    // The small stars of each limit, by the stars it earns less one.
    std::array<std::vector<engine::Ref<engine::Image>>, 3> limitStars;
    engine::Ref<engine::LocalisationToken> movesCounter;
    engine::Ref<engine::LocalisationToken> bestCounter;
    // On the success panel, shown only when the finish beat the level's best.
    engine::Ref<engine::Text> newBestText;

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
    // The stars that level completion showed on this screen, if it ran.
    std::optional<int> StarsWon() const { return starsWon; }

    // Shows a success panel as a win does, the level's and the tutorial's alike: it covers the board
    // at once and appears SUCCEED_PANEL_PAUSE_SECONDS later; its first `starCount` stars then arrive
    // one by one, STAR_INTERVAL_SECONDS apart, each with its sound (all at once, with no pause, under
    // reduced motion). The stars' routine runs on `owner`, the screen's controller.
    static void RevealSucceedPanel(engine::Component& owner, WindowHandler* panel,
                                   const std::vector<engine::Ref<engine::Image>>& stars, int starCount);

protected:
    // A level starts: the counters at nothing yet, the level's best, no "New best!".
    void ShowLevelStart();
    // The level was built with `levelScore`'s limits.
    void ShowLimits(const StarScore& levelScore);
    // The push count changed, and with it the stars still earned.
    void ShowPushes();
    void ShowMoves(int moveCount);
    // The level is won and stored: the best, then the success panel (on `owner`'s routine) with undo
    // taken away.
    void ShowFinish(engine::Component& owner);
    void ShowSucceedPanelOn(engine::Component& owner);

private:
    static engine::Routine StarsArrive(std::vector<engine::Ref<engine::Image>> stars, int starCount,
                                       float pause, bool still);
    // Limits no longer within reach fade; the one the next push would lose turns to the warning colour.
    void UpdateStarLimits();
    void UpdateBestText();

    StarScore score;
    std::optional<int> starsWon;
};

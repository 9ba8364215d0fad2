#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/PlayListener.h"

#include <array>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Button;
class Text;
} // namespace engine
class WindowHandler;

// Watching the solution on the level screen. A watch button (on the level screen of a level already
// finished, and on the success panel) asks the game manager to watch and loads the level afresh; the
// new screen's watch finds the request, hides the play controls behind its own panel and has the
// installed SolutionProvider solve the level from its start on a worker thread ("Thinking..."
// meanwhile). Then it plays the moves one at a time, each as soon as the board has come to rest,
// through the player's own step (Player::StepAgain, as a redo does), so what is shown is what play
// does; the speed scales the pieces' step times. The level screen's watch button is offered only
// while no move stands on the board, so a tap on it never throws away a game in progress. Paused, Step makes
// exactly one move. While the watch runs the game manager is watching, so the win it reaches scores, stores
// and shows nothing; "Play it yourself" loads the level afresh for play. With no button of the watch
// focused, confirm (Space, Enter, the controller's A) pauses and resumes, right steps, up and down change
// the speed. Without a provider, or on a board built from the two-file form,
// no watch button is offered.
class SolutionWatch : public engine::Cloneable<SolutionWatch>, public PlayListener
{
public:
    SolutionWatch() = default;
    SolutionWatch(const SolutionWatch&);

    enum class Stage
    {
        Off,      // the level is played, not watched
        Thinking, // the solution is being found
        Playing,
        Paused,
        Done,  // the solution has won the level
        Failed // no solution, or a move the board refused
    };

    static constexpr std::array<float, 4> SPEEDS = {0.5f, 1, 2, 4};
    static constexpr std::size_t NORMAL_SPEED = 1;
    // Seconds of calm, at normal speed, between one move coming to rest and the next.
    static constexpr float PAUSE_BETWEEN_MOVES = 0.1f;
    // Seconds of calm before the first move, at any speed, so the board is seen as it starts.
    static constexpr float PAUSE_BEFORE_FIRST = 0.6f;

    // Set by the layout.
    // The component that built the board (a BuiltBoard).
    engine::Ref<engine::Component> builder;
    engine::Ref<WindowHandler> panel;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> pauseLabel;
    engine::Ref<engine::Button> stepButton;
    engine::Ref<engine::Text> speedLabel;
    // Offered on a finished level's screen before any move, hidden while watching.
    engine::Ref<engine::Button> watchButton;
    // On the success panel.
    engine::Ref<engine::Button> succeedWatchButton;
    // The controls of play, hidden while watching.
    std::vector<engine::ObjectRef> playControls;

    // Whether a solution can be watched on this screen at all.
    bool Offered() const;

    // Bound to buttons.
    void WatchButtonClicked();
    void PauseButtonClicked();
    void StepButtonClicked();
    void SpeedButtonClicked();
    void PlayButtonClicked();

    Stage CurrentStage() const { return stage; }
    float Speed() const { return SPEEDS[speedIndex]; }
    void SetSpeedIndex(std::size_t index);
    // Moves of the solution made so far, and in all.
    std::size_t MovesMade() const { return next; }
    std::size_t MovesInAll() const { return moves.size(); }
    // Blocks until the running solve has answered and takes its answer in, as the next frame would
    // (tests wait this way instead of on the clock).
    void FinishThinking();

    void OnMovesChanged(int moveCount) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Begin();
    void StartSolving();
    void TakeSolution();
    void ReadActions();
    void Advance();
    bool AnythingMoves() const;
    // The pieces' step times at the chosen speed.
    void ApplySpeed();
    void Show();
    void OfferWatchButton(bool offered);

    bool levelFinishedBefore = false;

    Stage stage = Stage::Off;
    std::future<std::optional<std::string>> solving;
    std::string moves;
    std::size_t next = 0;
    std::size_t speedIndex = NORMAL_SPEED;
    float calmSeconds = 0;
    // Moves Step has asked for while paused and not yet made.
    int stepsWanted = 0;
    // Paused before the solution came.
    bool startPaused = false;
    // The step times the pieces had before any speed was applied.
    struct BaseTimes
    {
        float moveTime;
        float moveTimeOverArrows;
    };
    std::optional<float> playerBase;
    std::vector<BaseTimes> crateBase;
};

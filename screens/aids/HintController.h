#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HintProvider.h"
#include "game/PlayListener.h"

#include <array>
#include <future>
#include <optional>

namespace engine
{
class SpriteDisplay;
}

// The hint button's work on the level screen: it takes the board as it stands, has the installed
// HintProvider search on a worker thread, and when the answer comes (and the board has not changed
// meanwhile) marks the crate to push and the way to push it, or tells the player that the position
// cannot be won any more. While the search runs, the layout's thinking sign is on show, so a slow
// answer never looks like a press that went unheard. Any move clears the marks. Hints are not limited and do
// not touch the score: the stars count pushes, whoever thought of them. One search at a time; presses
// meanwhile are ignored.
class HintController : public engine::Cloneable<HintController>, public PlayListener
{
public:
    HintController() = default;
    HintController(const HintController&);

    // Set by the layout.
    // The component that built the board (a BuiltBoard).
    engine::Ref<engine::Component> builder;
    engine::Ref<engine::SpriteDisplay> crateMark;
    // By direction, in the order of engine::DIRECTIONS.
    std::array<engine::Ref<engine::SpriteDisplay>, 4> wayMarks;
    // Shown from the press until the answer is taken in ("Thinking...").
    engine::ObjectRef thinking;

    // Bound to the hint button. Refused while a piece moves, while a search runs, after the finish
    // and when no provider is installed.
    void RequestHint();
    bool Searching() const { return search.valid(); }
    // Blocks until the running search has answered and takes its answer in, as the next frame would
    // (tests wait this way instead of on the clock).
    void FinishSearch();
    // The hint on show, if any.
    const std::optional<Hint>& Shown() const { return shown; }

    // The board in play as a hint sees it; nothing while a piece moves or without a board.
    std::optional<BoardPosition> TakePosition() const;

    void OnMovesChanged(int moveCount) override;
    void OnLevelFinished() override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeAnswer();
    void Show(const Hint& hint);
    void Clear();
    void ShowThinking(bool shown);

    std::future<Hint> search;
    BoardPosition asked;
    std::optional<Hint> shown;
    bool finished = false;
};

#pragma once

#include "engine/core/Vector.h"
#include "rules/MovingHistory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Player;
class Crate;

// The undo history of the run: every record (MovingHistory) not yet taken back, oldest first,
// shared by the levels and the tutorial and never emptied, and the level's records undone since
// its last new move, for redo. The game manager keeps the one history of the run and reaches it
// by the names of its own (GameManager::AddToHistory, BackMovement, Redo ...).
class UndoHistory
{
public:
    // A step of the level's player, or a push of a crate: the pieces and the cells they leave.
    // `direction` is the reverse of the step. Any record that is not a redo empties the redo list.
    void Add(Player& player, engine::Vec2 direction);
    void Add(Player& player, Crate& crate, engine::Vec2 direction);
    // A record the tutorial made of its own pieces; it counts no move and leaves the redo list.
    void Add(const MovingHistory& record);

    // The level's undo: takes back the newest record; a record whose pieces are still moving stays
    // for a later press.
    void Back();
    // Takes back the newest record with `back` (MovingHistory::Back, or the tutorial's own), which
    // says whether it could: the record taken back, or nothing when there was none or it stays.
    std::optional<MovingHistory> TakeBack(bool (MovingHistory::*back)());
    const std::vector<MovingHistory>& Records() const { return records; }

    // Redo: every level record undone since the last new move, newest last. Redo makes the newest
    // one's step again through the player's own step (so floors act as they did); it is refused
    // while any piece of the board moves, and a step that cannot start keeps the record for a
    // later press.
    bool CanRedo() const { return !redoRecords.empty(); }
    bool Redo();
    std::size_t RedoCount() const { return redoRecords.size(); }
    // The moves (steps and pushes) made on this level and not taken back.
    int MoveCount() const { return moveCount; }
    // Those moves as letters, oldest first: u d l r for a step, upper case for a push.
    std::string MovesText() const;
    // A level starts: no moves yet, nothing to redo.
    void ResetMoves();

private:
    void AddLevelRecord(const MovingHistory& record);

    std::vector<MovingHistory> records;
    std::vector<MovingHistory> redoRecords;
    bool redoing = false;
    int moveCount = 0;
};

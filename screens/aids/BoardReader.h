#pragma once

#include "game/BoardPosition.h"

#include <optional>

class BuiltBoard;

// Reads the board a level's builder made, as the player aids see it: the level text, the player's
// cell and every crate with its state.
class BoardReader
{
public:
    // The board now; nothing while any piece moves or before the board is built.
    static std::optional<BoardPosition> AtRest(const BuiltBoard& board);
};

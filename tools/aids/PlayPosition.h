#pragma once

#include "game/BoardPosition.h"
#include "tools/solver/Board.h"
#include "tools/solver/Position.h"

#include <optional>
#include <string>

namespace Solver
{

// The solver's position for a board in play, on the solver's board of the same level text;
// nothing when a piece stands where that board has no room for it or a crate has no colour.
std::optional<Position> PlayPosition(const Board& board, const BoardPosition& position);

// The board in play for a position of the solver's on `board`, built from `levelText`: its free
// crates, and a locked crate on every switch it covers. Filled holes are left out, since a position
// does not keep the colours of the crates that fell.
BoardPosition InPlay(const Board& board, const std::string& levelText, const Position& position);

} // namespace Solver

#pragma once

#include "game/BoardPosition.h"
#include "tools/solver/Board.h"
#include "tools/solver/Position.h"

#include <optional>

namespace Solver
{

// The solver's position for a board in play, on the solver's board of the same level text;
// nothing when a piece stands where that board has no room for it or a crate has no colour.
std::optional<Position> PlayPosition(const Board& board, const BoardPosition& position);

} // namespace Solver

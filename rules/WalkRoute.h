#pragma once

#include "engine/tiles/Cell.h"
#include "engine/tiles/Direction.h"

#include <vector>

class Player;

// The shortest way the player can walk to a cell without pushing anything, planned on the board
// as it stands: a breadth-first search over the cells a plain step could enter now, each tested
// with the step's own blocking test (walls, crates, open holes, a cell another piece's step has
// claimed) and the player's refusal of arrow floors. (The solver's walks between the pushes of a
// solution are planned on its own tables instead: tools/solver/WalkPlanner.)
class WalkRoute
{
public:
    // Cells a search looks at before it gives up, so that a board without walls round it cannot
    // run it away; far more than any level holds.
    static constexpr int MAX_CELLS = 1 << 18;

    // The steps from the player's cell to `goal`, in walking order; empty when the goal is the
    // player's own cell or cannot be reached.
    static std::vector<engine::Direction> Find(const Player& player, engine::Cell goal);
};

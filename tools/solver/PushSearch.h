#pragma once

#include "tools/solver/Deadline.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/SearchLimits.h"

#include <vector>

namespace Solver
{

// A* over positions between pushes, each push costing one: the player's whole reachable region
// stands for his place (normalised to its smallest cell), a transposition table keeps every
// position once, and PushDistances both bounds the pushes still needed (admissible and consistent,
// so the first won position taken from the open list has the fewest pushes) and drops dead
// positions, which are never filed. Ties on the bound go to the deepest position first. Once a
// share of its memory is taken, an expansion files only the positions as near the goal as the
// search has reached and comes back for the others later.
class PushSearch
{
public:
    struct Step
    {
        int crateCell;
        int direction;
    };
    struct Outcome
    {
        bool found = false;
        bool exhausted = false;   // every reachable position was searched (no solution when !found)
        bool outOfMemory = false; // stopped at its memory limit (else, unfinished, at its deadline)
        std::vector<Step> pushes;
        long nodes = 0;        // expansions (a position expanded in parts counts once a part)
        long stored = 0;       // positions kept in the transposition table
        std::size_t bytes = 0; // memory the search held at its end
    };

    // `maxBytes` bounds the memory of the positions a run keeps, and from `partialShare` of it the
    // run expands in parts (see SearchLimits).
    PushSearch(const PushRules& rules, const PushDistances& distances,
               std::size_t maxBytes = SearchLimits::DEFAULT_MAX_BYTES, Prunings prunings = {},
               double partialShare = SearchLimits::DEFAULT_PARTIAL_SHARE);

    // Searches until the deadline or the memory limit.
    Outcome Run(const Deadline& deadline);
    // The same from `from` instead of the level's start (a position in play, every crate at rest).
    Outcome Run(const Deadline& deadline, const Position& from);

private:
    const PushRules& rules;
    const PushDistances& distances;
    std::size_t maxBytes;
    Prunings prunings;
    double partialShare;
};

} // namespace Solver

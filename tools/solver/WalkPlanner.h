#pragma once

#include "tools/solver/PushRules.h"
#include "tools/solver/PushSearch.h"

#include <string>
#include <vector>

namespace Solver
{

// Turns a list of pushes into the replay's move string: the shortest walk to the cell behind each
// crate in lower case (u d l r), then the push in upper case. Walks are also safe however the moves
// are fed to the game: while a crate is still sliding or riding after a push, the player keeps off
// every cell of its way and makes no push, stepping to and fro where he must to let it come to rest.
// (The walk to a tapped cell on the board in play is the game's own: rules/WalkRoute.)
class WalkPlanner
{
public:
    struct Plan
    {
        std::string moves;
        int pushes = 0;
        // False when some walk could not wait safely for a moving crate (the moves are still the
        // solver's, but a replay that does not wait for crates to rest may differ).
        bool timingSafe = true;
    };

    explicit WalkPlanner(const PushRules& rules);

    // Throws std::logic_error if a push is not possible where the search put it.
    Plan Build(const std::vector<PushSearch::Step>& pushes) const;

    // Whole player steps before the next one may enter the crate's way or push, after a push whose
    // crate moves on for `extraSeconds` (0 when it stops with the push step).
    static int StepsToWait(double extraSeconds);

private:
    // Shortest walk from `from` to `to`; the first `guardSteps` - 1 steps keep off `guarded`.
    bool Walk(const Position& position, int to, int guardSteps, const std::vector<int>& guarded,
              std::string& letters) const;

    const PushRules& rules;
};

} // namespace Solver

#pragma once

#include "tools/solver/SearchLimits.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Solver
{

// What the solver found for one level.
struct Result
{
    // The fewest pushes that win the level, when a solution was found.
    std::optional<int> pushes;
    // True when every reachable position was searched: with no `pushes` the level cannot be won.
    bool exhausted = false;
    // Why the search stopped before it could tell (Solvable() is nothing): its time or its memory
    // ran out.
    enum class GaveUp
    {
        NO,
        TIME,
        MEMORY,
    };
    GaveUp gaveUp = GaveUp::NO;
    // The solution in replay notation: u d l r walk one cell, U D L R push (the replay treats the
    // cases alike); the walks between pushes are included. Empty without a solution.
    std::string moves;
    // Positions taken from the open list and expanded.
    long nodes = 0;
    // Positions kept in the search's transposition table, and the bytes the search held.
    long stored = 0;
    std::size_t bytes = 0;
    // Wall-clock seconds the whole solve took.
    double seconds = 0;
    // False when some walk of `moves` could not wait safely for a crate still moving (see
    // WalkPlanner); the push count is unaffected.
    bool timingSafe = true;

    // true, false, or nothing when the search stopped before it could tell.
    std::optional<bool> Solvable() const
    {
        if (pushes)
            return true;
        if (exhausted)
            return false;
        return std::nullopt;
    }
};

// Finds a solution with the fewest pushes of the level text `levelText` under the level's rules,
// searching within `limits` (wall-clock time and memory). Throws TileTool::Data::LevelFormatError
// for a text that is not a level and std::invalid_argument for a board the solver cannot model (see
// Board and PushRules).
Result Solve(const std::string& levelText, const SearchLimits& limits, Prunings prunings = {});
// The same within `maxSeconds` and the default memory limit.
Result Solve(const std::string& levelText, double maxSeconds);

} // namespace Solver

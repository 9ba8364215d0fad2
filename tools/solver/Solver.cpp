/*
 * Solves a level in stages that share one deadline: board and rules, distance tables, the push
 * search, then the walks that join the pushes into a full move string. The search yields only
 * pushes, so the planner runs only when a solution was found.
 */
#include "tools/solver/Solver.h"

#include "tools/solver/Board.h"
#include "tools/solver/Deadline.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/PushSearch.h"
#include "tools/solver/WalkPlanner.h"

#include <chrono>

namespace Solver
{

Result Solve(const std::string& levelText, double maxSeconds)
{
    return Solve(levelText, SearchLimits{.maxSeconds = maxSeconds});
}

Result Solve(const std::string& levelText, const SearchLimits& limits, Prunings prunings)
{
    const auto started = std::chrono::steady_clock::now();
    // Started before the board is read, so parsing and the distance tables use up the same time as
    // the search.
    const Deadline deadline(limits.maxSeconds, limits.stop);
    const Board board = Board::FromText(levelText);
    const PushRules rules(board);
    const PushDistances distances(board, deadline);
    PushSearch::Outcome outcome;
    // Without complete tables the search is skipped and outcome keeps its defaults, neither found
    // nor exhausted nor out of memory, which is reported below as TIME.
    if (distances.Complete())
        outcome = PushSearch(rules, distances, limits.maxBytes, prunings, limits.partialShare).Run(deadline);

    Result result;
    result.exhausted = outcome.exhausted;
    if (!outcome.found && !outcome.exhausted)
        result.gaveUp = outcome.outOfMemory ? Result::GaveUp::MEMORY : Result::GaveUp::TIME;
    result.nodes = outcome.nodes;
    result.stored = outcome.stored;
    result.bytes = outcome.bytes;
    if (outcome.found)
    {
        const WalkPlanner::Plan plan = WalkPlanner(rules).Build(outcome.pushes);
        result.pushes = plan.pushes;
        result.moves = plan.moves;
        result.timingSafe = plan.timingSafe;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

} // namespace Solver

/*
 * Runs the solver on a level text within time and memory limits and returns its moves, or nothing
 * when it finds no solution, the solution has no moves or the solver throws.
 */
#include "tools/aids/SolverSolutions.h"

#include "tools/solver/Solver.h"

#include <exception>

namespace Solver
{

SolverSolutions::SolverSolutions(double maxSeconds) : maxSeconds(maxSeconds) {}

std::optional<std::string> SolverSolutions::Solve(const std::string& levelText)
{
    try
    {
        const Result result =
            Solver::Solve(levelText, {.maxSeconds = maxSeconds, .maxBytes = SearchLimits::IN_GAME_MAX_BYTES});
        if (result.pushes && !result.moves.empty())
            return result.moves;
    }
    catch (const std::exception&)
    {
        // A board the solver cannot model has nothing to watch.
    }
    return std::nullopt;
}

} // namespace Solver

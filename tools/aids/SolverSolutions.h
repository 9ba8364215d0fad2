#pragma once

#include "game/SolutionProvider.h"

namespace Solver
{

// Solutions to watch, from the solver: its fewest-push solution with the walks between pushes
// (the shipped levels take well under half a second each), searched within the in-game memory
// limit (SearchLimits::IN_GAME_MAX_BYTES).
class SolverSolutions : public SolutionProvider
{
public:
    // `maxSeconds` bounds each solve's wall-clock time.
    explicit SolverSolutions(double maxSeconds = 10.0);

    std::optional<std::string> Solve(const std::string& levelText) override;

private:
    double maxSeconds;
};

} // namespace Solver

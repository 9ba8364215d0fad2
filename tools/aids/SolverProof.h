#pragma once

#include "game/ProofProvider.h"

namespace Solver
{

// The level editor's proofs, from the level checker: the same checks and the same search that
// check-levels runs, within MAX_SECONDS and the memory the game's searches keep to beside play
// (SearchLimits::IN_GAME_MAX_BYTES), the star limits taken from the fewest pushes found.
class SolverProof : public ProofProvider
{
public:
    static constexpr double MAX_SECONDS = 10;

    explicit SolverProof(double maxSeconds = MAX_SECONDS) : maxSeconds(maxSeconds) {}

    LevelProof Prove(const std::string& levelText, const std::atomic<bool>& stop) override;

private:
    double maxSeconds;
};

} // namespace Solver

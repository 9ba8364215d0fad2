#include "tools/aids/SolverProof.h"

#include "engine/core/ErrorText.h"
#include "tools/levels/LevelChecker.h"

#include <new>

namespace Solver
{

LevelProof SolverProof::Prove(const std::string& levelText, const std::atomic<bool>& stop)
{
    try
    {
        return LevelChecker::Prove(
            levelText,
            {.maxSeconds = maxSeconds, .maxBytes = SearchLimits::IN_GAME_MAX_BYTES, .stop = &stop});
    }
    // Nothing may leave the worker: a proof this machine had no memory for says so.
    catch (const std::bad_alloc& error)
    {
        LevelProof proof;
        proof.findings.push_back({LevelProof::Problem::TooMuchMemory, -1, engine::ErrorText::Of(error)});
        return proof;
    }
}

} // namespace Solver

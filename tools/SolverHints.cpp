/*
 * Gives the next push for a position in play by searching from it to a win and returning the first
 * step. The level's tables are reused while its text stays the same, but each call searches
 * afresh.
 */
#include "tools/SolverHints.h"

#include "tools/LevelTables.h"
#include "tools/PlayPosition.h"
#include "tools/PushSearch.h"

#include <exception>

namespace Solver
{

SolverHints::SolverHints(double maxSeconds) : maxSeconds(maxSeconds) {}

SolverHints::~SolverHints() = default;

void SolverHints::Prepare(const std::string& levelText)
{
    if (level && level->text == levelText)
        return;
    level.reset();
    level = std::make_unique<LevelTables>(levelText);
}

std::optional<Position> SolverHints::ToPosition(const BoardPosition& position) const
{
    if (!level)
        return std::nullopt;
    return PlayPosition(level->board, position);
}

Hint SolverHints::NextPush(const BoardPosition& position)
{
    Hint hint;
    try
    {
        Prepare(position.levelText);
        const std::optional<Position> start = ToPosition(position);
        if (!start)
            return hint;
        PushSearch search(level->rules, level->distances);
        const PushSearch::Outcome outcome = search.Run(Deadline(maxSeconds), *start);
        if (!outcome.found)
        {
            // Only a finished search proves there is no solution; one cut short returns the
            // default hint.
            if (outcome.exhausted)
                hint.kind = Hint::Kind::Unsolvable;
            return hint;
        }
        // No pushes means the position is already won, and front() needs at least one.
        if (outcome.pushes.empty())
            return hint;
        const PushSearch::Step& first = outcome.pushes.front();
        hint.kind = Hint::Kind::Push;
        hint.crate = {level->board.GridX(first.crateCell), level->board.GridY(first.crateCell)};
        // The solver's direction number indexes the engine's table directly, so both must keep the
        // same order.
        hint.direction = engine::DIRECTIONS[first.direction];
        hint.pushesLeft = static_cast<int>(outcome.pushes.size());
    }
    catch (const std::exception&)
    {
        // A board the solver cannot model gets no hint; the game plays on as ever.
        level.reset();
        // Clears whatever was filled in before the throw.
        hint = Hint{};
    }
    return hint;
}

} // namespace Solver

/*
 * Gives the next push from a remembered solution when the position lies on it, and searches
 * otherwise. `along` and `pushes` run in step: along[i] is the position before pushes[i], so an
 * index found in one serves the other. Both hold cells of the board in `level`, which is why
 * Prepare and the failure path of NextPush clear all three together.
 */
#include "tools/aids/SolverHints.h"

#include "tools/aids/PlayPosition.h"
#include "tools/solver/LevelTables.h"

#include <algorithm>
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
    along.clear();
    pushes.clear();
    level = std::make_unique<LevelTables>(levelText);
}

std::optional<Position> SolverHints::ToPosition(const BoardPosition& position) const
{
    if (!level)
        return std::nullopt;
    return PlayPosition(level->board, position);
}

Position SolverHints::Normalised(Position position) const
{
    std::vector<std::uint64_t> region;
    position.player = level->rules.Reach(position, region);
    return position;
}

void SolverHints::Remember(const Position& start, const std::vector<PushSearch::Step>& steps)
{
    // The starting position comes first and each push adds one more, so three pushes give four
    // positions.
    along.assign(1, Normalised(start));
    pushes = steps;
    std::vector<std::int16_t> occupancy;
    PushRules::Outcome outcome;
    for (const PushSearch::Step& step : steps)
    {
        Position position = along.back();
        level->rules.FillOccupancy(position, occupancy);
        // Push takes the crate's index, not its cell, and the occupancy supplies it. It is
        // refilled for each step because the push before has changed the position.
        level->rules.Push(position, occupancy, occupancy[step.crateCell], step.direction, outcome);
        along.push_back(Normalised(outcome.next));
    }
}

Hint SolverHints::HintAt(std::size_t index) const
{
    Hint hint;
    // The won position, last in `along`, has no push after it and gets the default hint. With
    // three pushes, index 1 leaves two to go.
    if (index >= pushes.size())
        return hint;
    const PushSearch::Step& next = pushes[index];
    hint.kind = Hint::Kind::Push;
    hint.crate = {level->board.GridX(next.crateCell), level->board.GridY(next.crateCell)};
    hint.direction = engine::DIRECTIONS[next.direction];
    hint.pushesLeft = static_cast<int>(pushes.size() - index);
    return hint;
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
        const Position here = Normalised(*start);
        const auto known = std::find(along.begin(), along.end(), here);
        if (known != along.end())
            return HintAt(static_cast<std::size_t>(known - along.begin()));

        PushSearch search(level->rules, level->distances, SearchLimits::IN_GAME_MAX_BYTES);
        const PushSearch::Outcome outcome = search.Run(Deadline(maxSeconds), *start);
        if (!outcome.found)
        {
            // Only an exhausted search may call the position unsolvable. Any other failure returns
            // the default hint and remembers nothing new, so asking again from here searches
            // again.
            if (outcome.exhausted)
                hint.kind = Hint::Kind::Unsolvable;
            return hint;
        }
        Remember(*start, outcome.pushes);
        hint = HintAt(0);
    }
    catch (const std::exception&)
    {
        // A board the solver cannot model gets no hint; the game plays on as ever.
        level.reset();
        along.clear();
        pushes.clear();
        hint = Hint{};
    }
    return hint;
}

} // namespace Solver

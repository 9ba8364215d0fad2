#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/PushRules.h"

#include <optional>
#include <string>
#include <vector>

// The fewest pushes of a level by plain breadth-first search over every position between pushes,
// with the solver's push rules and nothing else: no bound, no deadlock test, no pruning. The
// yardstick the solver is held to on small boards.
struct ExhaustiveResult
{
    std::optional<int> pushes; // nothing: cannot be won (when complete)
    bool complete = true;      // false when the search met `maxPositions` first
    long positions = 0;
};

inline ExhaustiveResult ExhaustivePushes(const std::string& levelText, long maxPositions = 4000000)
{
    const Solver::Board board = Solver::Board::FromText(levelText);
    const Solver::PushRules rules(board);
    ExhaustiveResult result;
    if (!rules.Winnable())
        return result;
    std::vector<std::uint64_t> region, childRegion;
    std::vector<std::int16_t> occupancy;
    std::vector<Solver::PushRules::Move> moves;
    Solver::PushRules::Outcome outcome;
    Solver::PositionTable seen(board);
    Solver::Position start = rules.Start(), position;
    start.player = rules.Reach(start, region);
    bool inserted = false;
    std::vector<int> layer{seen.FindOrInsert(start, inserted)}, next;
    for (int depth = 0; !layer.empty(); ++depth)
    {
        next.clear();
        for (int id : layer)
        {
            seen.Get(id, position);
            if (rules.IsWon(position))
            {
                result.pushes = depth;
                result.positions = seen.Size();
                return result;
            }
            rules.FillOccupancy(position, occupancy);
            rules.Reach(position, region);
            rules.PushesInReach(position, region, moves);
            for (const Solver::PushRules::Move& move : moves)
            {
                rules.Push(position, occupancy, move.crateIndex, move.direction, outcome);
                if (outcome.kind != Solver::PushRules::Kind::Moved)
                    continue;
                outcome.next.player = rules.Reach(outcome.next, childRegion);
                const int child = seen.FindOrInsert(outcome.next, inserted);
                if (inserted)
                    next.push_back(child);
            }
        }
        if (seen.Size() > maxPositions)
        {
            result.complete = false;
            break;
        }
        layer.swap(next);
    }
    result.positions = seen.Size();
    return result;
}

#pragma once

#include "tools/Board.h"
#include "tools/PushRules.h"

#include <optional>
#include <string>
#include <unordered_set>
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

inline ExhaustiveResult ExhaustivePushes(const std::string& levelText, long maxPositions = 2000000)
{
    const Solver::Board board = Solver::Board::FromText(levelText);
    const Solver::PushRules rules(board);
    ExhaustiveResult result;
    if (!rules.Winnable())
        return result;
    std::vector<std::uint64_t> region, childRegion;
    auto key = [](const Solver::Position& p)
    {
        std::string k(reinterpret_cast<const char*>(&p.player), sizeof p.player);
        k.append(reinterpret_cast<const char*>(&p.locked), sizeof p.locked);
        k.append(reinterpret_cast<const char*>(&p.filled), sizeof p.filled);
        k.append(reinterpret_cast<const char*>(p.crates.data()), p.crates.size() * sizeof p.crates[0]);
        return k;
    };
    Solver::Position start = rules.Start();
    start.player = rules.Reach(start, region);
    std::unordered_set<std::string> seen{key(start)};
    std::vector<Solver::Position> layer{start}, next;
    std::vector<std::int16_t> occupancy;
    Solver::PushRules::Outcome outcome;
    for (int depth = 0; !layer.empty(); ++depth)
    {
        next.clear();
        for (const Solver::Position& position : layer)
        {
            if (rules.IsWon(position))
            {
                result.pushes = depth;
                result.positions = static_cast<long>(seen.size());
                return result;
            }
            rules.FillOccupancy(position, occupancy);
            rules.Reach(position, region);
            for (std::size_t i = 0; i < position.crates.size(); ++i)
                for (int d = 0; d < Solver::DIRECTION_COUNT; ++d)
                {
                    const int cell = Solver::Position::CellOf(position.crates[i]);
                    if (!Solver::PushRules::InRegion(region, board.Step(cell, Solver::Opposite(d))))
                        continue;
                    rules.Push(position, occupancy, static_cast<int>(i), d, outcome);
                    if (outcome.kind != Solver::PushRules::Kind::Moved)
                        continue;
                    outcome.next.player = rules.Reach(outcome.next, childRegion);
                    if (seen.insert(key(outcome.next)).second)
                        next.push_back(outcome.next);
                }
        }
        if (static_cast<long>(seen.size()) > maxPositions)
        {
            result.complete = false;
            break;
        }
        layer.swap(next);
    }
    result.positions = static_cast<long>(seen.size());
    return result;
}

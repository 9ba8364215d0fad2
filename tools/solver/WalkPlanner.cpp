#include "tools/solver/WalkPlanner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Solver
{

namespace
{

// Extra seconds kept between a crate coming to rest and the player's next step into its way.
constexpr double SAFETY = 0.01;

} // namespace

WalkPlanner::WalkPlanner(const PushRules& rules) : rules(rules) {}

int WalkPlanner::StepsToWait(double extraSeconds)
{
    if (extraSeconds <= 0)
        return 1;
    // The push step ends together with the crate's first step, and each later player step starts
    // at least one step time after the one before, so step j starts no earlier than j step times
    // after the push began. (From the level start the same count holds with the crates' first
    // ride counted as extra time.)
    return 1 + static_cast<int>(std::ceil((extraSeconds + SAFETY) / PushRules::MOVE_TIME));
}

bool WalkPlanner::Walk(const Position& position, int to, int guardSteps, const std::vector<int>& guarded,
                       std::string& letters) const
{
    const Board& board = rules.GetBoard();
    std::vector<std::int16_t> occupancy;
    rules.FillOccupancy(position, occupancy);
    auto free = [&](int cell) { return rules.PlayerCanEnter(position, occupancy, cell); };
    auto isGuarded = [&](int cell)
    { return std::find(guarded.begin(), guarded.end(), cell) != guarded.end(); };

    // Guarded layers: where the player can be after each of the first guardSteps - 1 steps.
    struct Visit
    {
        int cell;
        int previous; // index into the previous layer's list
        int direction;
    };
    std::vector<std::vector<Visit>> layers(1, {{position.player, -1, NO_DIRECTION}});
    std::vector<int> seenInLayer(board.CellCount(), -1);
    for (int layer = 1; layer < guardSteps; ++layer)
    {
        std::vector<Visit> next;
        const auto& last = layers.back();
        for (std::size_t i = 0; i < last.size(); ++i)
            for (int dir = 0; dir < DIRECTION_COUNT; ++dir)
            {
                const int cell = board.Step(last[i].cell, dir);
                if (!free(cell) || isGuarded(cell) || seenInLayer[cell] == layer)
                    continue;
                seenInLayer[cell] = layer;
                next.push_back({cell, static_cast<int>(i), dir});
            }
        if (next.empty())
            return false;
        layers.push_back(std::move(next));
    }

    // Free walk from every cell of the last guarded layer. parent: -1 unseen, -(i + 2) source i.
    constexpr int UNSEEN = -1;
    std::vector<int> parent(board.CellCount(), UNSEEN), via(board.CellCount(), NO_DIRECTION);
    std::vector<int> queue;
    const auto& sources = layers.back();
    for (std::size_t i = 0; i < sources.size(); ++i)
    {
        parent[sources[i].cell] = -static_cast<int>(i) - 2;
        queue.push_back(sources[i].cell);
    }
    bool found = parent[to] != UNSEEN;
    for (std::size_t head = 0; head < queue.size() && !found; ++head)
        for (int dir = 0; dir < DIRECTION_COUNT && !found; ++dir)
        {
            const int cell = board.Step(queue[head], dir);
            if (parent[cell] != UNSEEN || !free(cell))
                continue;
            parent[cell] = queue[head];
            via[cell] = dir;
            queue.push_back(cell);
            found = cell == to;
        }
    if (!found)
        return false;

    std::string tail;
    int cell = to;
    while (parent[cell] >= 0)
    {
        tail.push_back(WALK_LETTERS[via[cell]]);
        cell = parent[cell];
    }
    int index = -parent[cell] - 2;
    for (int layer = static_cast<int>(layers.size()) - 1; layer > 0; --layer)
    {
        const Visit& visit = layers[layer][index];
        tail.push_back(WALK_LETTERS[visit.direction]);
        index = visit.previous;
    }
    letters.append(tail.rbegin(), tail.rend());
    return true;
}

WalkPlanner::Plan WalkPlanner::Build(const std::vector<PushSearch::Step>& pushes) const
{
    const Board& board = rules.GetBoard();
    Plan plan;
    Position position = rules.Start();
    int guardSteps = StepsToWait(rules.StartSeconds());
    std::vector<int> guarded = rules.StartPaths();
    std::vector<std::int16_t> occupancy;
    PushRules::Outcome outcome;
    for (const auto& step : pushes)
    {
        rules.FillOccupancy(position, occupancy);
        const int crateIndex = occupancy[step.crateCell];
        const int behind = board.Step(step.crateCell, Opposite(step.direction));
        if (crateIndex < 0)
            throw std::logic_error("no free crate at " + board.CellName(step.crateCell));
        if (!Walk(position, behind, guardSteps, guarded, plan.moves))
        {
            plan.timingSafe = false;
            if (!Walk(position, behind, 1, {}, plan.moves))
                throw std::logic_error("the player cannot reach " + board.CellName(behind));
        }
        rules.Push(position, occupancy, crateIndex, step.direction, outcome);
        if (outcome.kind != PushRules::Kind::Moved)
            throw std::logic_error("the push at " + board.CellName(step.crateCell) + " is not possible");
        plan.moves.push_back(PUSH_LETTERS[step.direction]);
        ++plan.pushes;
        position = outcome.next;
        guardSteps = StepsToWait(outcome.extraSeconds);
        guarded = outcome.path;
    }
    return plan;
}

} // namespace Solver

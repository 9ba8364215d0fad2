#include "tools/solver/CorralPruning.h"

namespace Solver
{

CorralPruning::CorralPruning(const PushRules& rules) : board(rules.GetBoard())
{
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
        spareSwitches[colour] = board.SwitchCount(colour) - board.CrateCount(colour);
}

void CorralPruning::Grow(int seed, int id, const std::vector<std::uint64_t>& reached)
{
    auto outside = [&](int cell) { return !board.At(cell).wall && !PushRules::InRegion(reached, cell); };
    queue.assign(1, seed);
    area[seed] = id;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(queue[head], d);
            if (area[next] < 0 && outside(next))
            {
                area[next] = id;
                queue.push_back(next);
            }
        }
}

bool CorralPruning::Judge(int id, const Position& position, const std::vector<std::int16_t>& occupancy)
{
    bool mustMove = false;
    found.clear();
    for (int cell : queue)
    {
        const Board::Cell& here = board.At(cell);
        const int crate = occupancy[cell];
        if (crate == PushRules::EMPTY)
        {
            // An empty switch that only a crate of a colour with none to spare can take.
            if (here.switchColour != NO_COLOUR && spareSwitches[here.switchColour] == 0)
                mustMove = true;
            continue;
        }
        if (here.switchColour != Position::ColourOf(position.crates[crate]))
            mustMove = true;
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int behind = board.Step(cell, Opposite(d)), ahead = board.Step(cell, d);
            // The player stands only on his own side: a cell beyond a wall or in the corral is out
            // of his reach until a crate of the corral has moved.
            if (board.At(behind).wall || area[behind] == id)
                continue;
            if (board.At(ahead).wall || occupancy[ahead] != PushRules::EMPTY)
                continue;
            if (area[ahead] != id)
                return false; // a push out to the player's side
            found.push_back({crate, d});
        }
    }
    return mustMove;
}

CorralPruning::Verdict CorralPruning::Examine(const Position& position,
                                              const std::vector<std::int16_t>& occupancy,
                                              const std::vector<std::uint64_t>& reached,
                                              std::vector<Push>& pushes)
{
    area.assign(board.CellCount(), -1);
    Verdict verdict = Verdict::None;
    int corrals = 0;
    for (int seed = 0; seed < board.CellCount(); ++seed)
    {
        // Every corral holds a free cell the player cannot reach: grow each from its first.
        const bool free = !board.At(seed).wall && occupancy[seed] == PushRules::EMPTY;
        if (area[seed] >= 0 || !free || PushRules::InRegion(reached, seed))
            continue;
        const int id = corrals++;
        Grow(seed, id, reached);
        if (!Judge(id, position, occupancy))
            continue;
        if (found.empty())
        {
            deadCorral.clear();
            for (int cell : queue)
                if (occupancy[cell] != PushRules::EMPTY)
                    deadCorral.push_back(occupancy[cell]);
            return Verdict::Dead;
        }
        if (verdict == Verdict::None || found.size() < pushes.size())
        {
            pushes = found;
            verdict = Verdict::Restrict;
        }
    }
    return verdict;
}

} // namespace Solver

#include "tools/solver/CorralPruning.h"

namespace Solver
{

CorralPruning::CorralPruning(const PushRules& rules) : rules(rules), board(rules.GetBoard()) {}

CorralPruning::Verdict CorralPruning::Examine(const Position& position,
                                              const std::vector<std::int16_t>& occupancy,
                                              const std::vector<std::uint64_t>& reached,
                                              std::vector<Push>& pushes)
{
    area.assign(board.CellCount(), -1);
    auto outside = [&](int cell) { return !board.At(cell).wall && !PushRules::InRegion(reached, cell); };
    std::vector<int> crateSpare(COLOUR_COUNT, 0);
    for (int colour = 0; colour < COLOUR_COUNT; ++colour)
        crateSpare[colour] = board.SwitchCount(colour) - board.CrateCount(colour);

    Verdict verdict = Verdict::None;
    int corrals = 0;
    for (int seed = 0; seed < board.CellCount(); ++seed)
    {
        if (area[seed] >= 0 || !outside(seed) || occupancy[seed] != PushRules::EMPTY)
            continue;
        // Grow the corral from a free cell over every cell the player cannot reach.
        const int id = corrals++;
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

        bool mustMove = false, inward = true;
        found.clear();
        for (std::size_t k = 0; k < queue.size() && inward; ++k)
        {
            const int cell = queue[k];
            const Board::Cell& here = board.At(cell);
            const int crate = occupancy[cell];
            if (crate == PushRules::EMPTY)
            {
                // An empty switch that only a crate of this colour with none to spare can take.
                if (here.switchColour != NO_COLOUR && crateSpare[here.switchColour] == 0)
                    mustMove = true;
                continue;
            }
            if (here.switchColour != Position::ColourOf(position.crates[crate]))
                mustMove = true;
            for (int d = 0; d < DIRECTION_COUNT; ++d)
            {
                const int behind = board.Step(cell, Opposite(d)), ahead = board.Step(cell, d);
                // The player stands only on his own side: a cell beyond a wall or in the corral is
                // out of his reach until a crate of the corral has moved.
                if (board.At(behind).wall || area[behind] == id)
                    continue;
                if (board.At(ahead).wall || occupancy[ahead] != PushRules::EMPTY)
                    continue;
                if (area[ahead] != id)
                {
                    inward = false; // a push out to the player's side
                    break;
                }
                found.push_back({crate, d});
            }
        }
        if (!inward || !mustMove)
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

#include "tools/solver/PushDistances.h"

#include "tools/solver/PushRules.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace Solver
{

namespace
{

// Relaxed-game nodes: a crate moving into a cell with a direction (0..3), or resting on it (4).
constexpr int RESTING = DIRECTION_COUNT;
constexpr int NODE_KINDS = DIRECTION_COUNT + 1;

} // namespace

static_assert(SideDistances::UNREACHABLE == PushDistances::UNREACHABLE);

PushDistances::PushDistances(const Board& board, const Deadline& deadline) : board(board)
{
    JudgeCratesAlone();
    const auto& switches = board.SwitchCells();
    toSwitch.assign(switches.size(), std::vector<std::uint16_t>(board.CellCount(), UNREACHABLE));
    std::vector<int> distance;
    for (int cell = 0; cell < board.CellCount(); ++cell)
    {
        if (board.At(cell).wall)
            continue;
        // One cell costs tens of microseconds on a large open board, thousands of cells seconds.
        if (deadline.Passed())
            return;
        ComputeFrom(cell, distance);
        for (std::size_t s = 0; s < switches.size(); ++s)
        {
            const int d = distance[switches[s] * NODE_KINDS + RESTING];
            if (d < UNREACHABLE)
                toSwitch[s][cell] = static_cast<std::uint16_t>(d);
        }
    }
    // Under our own rules the bound keeps to the plain distances, which the shipped levels'
    // searches were measured with.
    if (board.Classic() && SideDistances::Applies(board))
    {
        sides = std::make_unique<SideDistances>(board, deadline);
        if (!sides->Complete())
            return;
    }
    complete = true;
}

void PushDistances::ComputeFrom(int start, std::vector<int>& distance) const
{
    // 0-1 breadth-first search: pushes cost 1, slides, rides and stopping cost 0.
    const int nodes = board.CellCount() * NODE_KINDS;
    distance.assign(nodes, UNREACHABLE);
    std::deque<int> open;
    auto relax = [&](int node, int d, bool free)
    {
        if (d >= distance[node])
            return;
        distance[node] = d;
        if (free)
            open.push_front(node);
        else
            open.push_back(node);
    };
    relax(start * NODE_KINDS + RESTING, 0, true);
    while (!open.empty())
    {
        const int node = open.front();
        open.pop_front();
        const int cell = node / NODE_KINDS, kind = node % NODE_KINDS;
        const int d = distance[node];
        const Board::Cell& here = board.At(cell);
        if (kind == RESTING)
        {
            if (here.arrow != NO_DIRECTION)
            {
                // Not pushable; it can only ride on once its way opens.
                const int next = board.Step(cell, here.arrow);
                if (!board.At(next).wall)
                    relax(next * NODE_KINDS + here.arrow, d, true);
                continue;
            }
            for (int dir = 0; dir < DIRECTION_COUNT; ++dir)
            {
                const Board::Cell& behind = board.At(board.Step(cell, Opposite(dir)));
                const int next = board.Step(cell, dir);
                if (behind.wall || behind.arrow != NO_DIRECTION || board.At(next).wall)
                    continue;
                relax(next * NODE_KINDS + dir, d + 1, false);
            }
            continue;
        }
        relax(cell * NODE_KINDS + RESTING, d, true);
        if (here.ice)
        {
            const int next = board.Step(cell, kind);
            if (!board.At(next).wall)
                relax(next * NODE_KINDS + kind, d, true);
        }
        if (here.arrow != NO_DIRECTION)
        {
            const int next = board.Step(cell, here.arrow);
            if (!board.At(next).wall)
                relax(next * NODE_KINDS + here.arrow, d, true);
        }
    }
}

bool PushDistances::IsLiveCell(int cell, int colour) const
{
    const auto& switches = board.SwitchCells();
    for (std::size_t s = 0; s < switches.size(); ++s)
        if (board.At(switches[s]).switchColour == colour && toSwitch[s][cell] != UNREACHABLE)
            return true;
    return false;
}

bool PushDistances::IsFrozen(const Position& position, const std::vector<std::int16_t>& occupancy, int cell,
                             std::vector<int>& assumedWalls) const
{
    // While a crate is being judged it counts as a wall for its neighbours; if they are frozen
    // with it fixed, neither can ever move first.
    assumedWalls.push_back(cell);
    auto solid = [&](int c)
    {
        if (board.At(c).wall || occupancy[c] == PushRules::LOCKED)
            return true;
        if (occupancy[c] == PushRules::EMPTY)
            return false;
        if (std::find(assumedWalls.begin(), assumedWalls.end(), c) != assumedWalls.end())
            return true;
        return IsFrozen(position, occupancy, c, assumedWalls);
    };
    bool frozen = true;
    const int arrow = board.At(cell).arrow;
    if (arrow != NO_DIRECTION)
        frozen = solid(board.Step(cell, arrow));
    else
    {
        for (int axis = 0; axis < 2 && frozen; ++axis)
        {
            bool axisBlocked = true;
            for (int dir = axis * 2; dir < axis * 2 + 2 && axisBlocked; ++dir)
            {
                const int behind = board.Step(cell, Opposite(dir));
                const int ahead = board.Step(cell, dir);
                const bool playerCannotStand = board.At(behind).arrow != NO_DIRECTION || solid(behind);
                if (!playerCannotStand && !solid(ahead))
                    axisBlocked = false;
            }
            frozen = axisBlocked;
        }
    }
    assumedWalls.pop_back();
    return frozen;
}

bool PushDistances::IsFrozenCrate(const Position& position, const std::vector<std::int16_t>& occupancy,
                                  int cell) const
{
    // With no crate beside it only walls and arrows hold a crate: the answer of the bare board.
    bool alone = true;
    for (int d = 0; d < DIRECTION_COUNT; ++d)
        alone = alone && occupancy[board.Step(cell, d)] == PushRules::EMPTY;
    if (alone)
        return frozenAlone[cell] != 0;
    assumedWalls.clear();
    return IsFrozen(position, occupancy, cell, assumedWalls);
}

void PushDistances::JudgeCratesAlone()
{
    const std::vector<std::int16_t> bare(board.CellCount(), PushRules::EMPTY);
    const Position nothing;
    frozenAlone.assign(board.CellCount(), 0);
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (!board.At(cell).wall)
        {
            assumedWalls.clear();
            frozenAlone[cell] = IsFrozen(nothing, bare, cell, assumedWalls) ? 1 : 0;
        }
}

} // namespace Solver

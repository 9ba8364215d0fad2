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

template <class Solid> bool PushDistances::Blocked(int cell, const Solid& solid) const
{
    const int arrow = board.At(cell).arrow;
    if (arrow != NO_DIRECTION)
        return solid(board.Step(cell, arrow));
    for (int axis = 0; axis < 2; ++axis)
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
        if (!axisBlocked)
            return false;
    }
    return true;
}

void PushDistances::FrozenCrates(const Position& position, const std::vector<std::int16_t>& occupancy,
                                 std::vector<char>& frozen) const
{
    // The largest set of crates each of which is blocked on both axes by walls, locked crates and
    // crates of the set: none of them can ever move first. Start from every crate with a crate
    // beside it and drop those that can move until none can (a crate with none beside it is held by
    // walls and arrows alone: the answer of the bare board).
    const std::size_t n = position.crates.size();
    frozen.assign(n, 0);
    worklist.clear();
    for (std::size_t i = 0; i < n; ++i)
    {
        const int cell = Position::CellOf(position.crates[i]);
        bool alone = true;
        for (int d = 0; d < DIRECTION_COUNT; ++d)
            alone = alone && occupancy[board.Step(cell, d)] == PushRules::EMPTY;
        frozen[i] = alone ? frozenAlone[cell] : 1;
        if (!alone)
            worklist.push_back(static_cast<int>(i));
    }
    auto solid = [&](int c)
    {
        const std::int16_t here = occupancy[c];
        return board.At(c).wall || here == PushRules::LOCKED || (here >= 0 && frozen[here]);
    };
    while (!worklist.empty())
    {
        const int i = worklist.back();
        worklist.pop_back();
        const int cell = Position::CellOf(position.crates[i]);
        if (!frozen[i] || Blocked(cell, solid))
            continue;
        frozen[i] = 0;
        // Its neighbours lost a solid side: judge them again.
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const std::int16_t next = occupancy[board.Step(cell, d)];
            if (next >= 0 && frozen[next])
                worklist.push_back(next);
        }
    }
}

bool PushDistances::IsFrozenCrate(const Position& position, const std::vector<std::int16_t>& occupancy,
                                  int cell) const
{
    FrozenCrates(position, occupancy, frozenScratch);
    return frozenScratch[occupancy[cell]] != 0;
}

void PushDistances::JudgeCratesAlone()
{
    frozenAlone.assign(board.CellCount(), 0);
    auto wall = [&](int c) { return board.At(c).wall; };
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (!wall(cell))
            frozenAlone[cell] = Blocked(cell, wall) ? 1 : 0;
}

} // namespace Solver

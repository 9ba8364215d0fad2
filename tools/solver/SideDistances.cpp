/*
 * Builds push distances for one crate alone on the board, in a table per switch that also tells
 * apart the parts of the floor the player can be in. The constructor numbers the floor cells,
 * MarkParts labels the parts around each possible crate cell, and ComputeTo searches backwards
 * from each switch over those labels, so all the marking must come before the first ComputeTo. A
 * passed deadline ends the constructor early with complete still false.
 */
#include "tools/solver/SideDistances.h"

#include <algorithm>

namespace Solver
{

bool SideDistances::Applies(const Board& board)
{
    if (!board.Plain())
        return false;
    int floor = 0;
    for (int cell = 0; cell < board.CellCount(); ++cell)
        floor += board.At(cell).wall ? 0 : 1;
    return floor <= MAX_FLOOR_CELLS;
}

SideDistances::SideDistances(const Board& board, const Deadline& deadline) : board(board)
{
    floorIndex.assign(board.CellCount(), -1);
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (!board.At(cell).wall)
        {
            floorIndex[cell] = static_cast<int>(floorCell.size());
            floorCell.push_back(cell);
        }
    floorCount = static_cast<int>(floorCell.size());
    // One byte per pair of floor cells: at the limit Applies() sets, 2048 * 2048 bytes make 4 MiB.
    parts.assign(static_cast<std::size_t>(floorCount) * floorCount, NO_SIDE);
    for (int crate : floorCell)
    {
        if (deadline.Passed())
            return;
        MarkParts(crate);
    }
    toSwitch.assign(board.SwitchCells().size(),
                    std::vector<std::uint16_t>(static_cast<std::size_t>(board.CellCount()) * DIRECTION_COUNT,
                                               UNREACHABLE));
    for (std::size_t s = 0; s < board.SwitchCells().size(); ++s)
    {
        if (deadline.Passed())
            return;
        ComputeTo(static_cast<int>(s));
    }
    complete = true;
}

// Floods the floor from each side of the crate in direction order, never through the crate's cell,
// so a part carries the lowest direction that touches it. Where all four neighbours are connected,
// side 0 labels them all; in a straight corridor the two ends get different labels. Cells no flood
// reaches stay NO_SIDE.
void SideDistances::MarkParts(int crate)
{
    std::uint8_t* part = &parts[static_cast<std::size_t>(floorIndex[crate]) * floorCount];
    for (int side = 0; side < DIRECTION_COUNT; ++side)
    {
        const int start = board.Step(crate, side);
        // The wall test must come first: a wall's floorIndex is -1 and cannot index part.
        if (board.At(start).wall || part[floorIndex[start]] != NO_SIDE)
            continue;
        queue.assign(1, start);
        part[floorIndex[start]] = static_cast<std::uint8_t>(side);
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (int d = 0; d < DIRECTION_COUNT; ++d)
            {
                const int next = board.Step(queue[head], d);
                if (next == crate || board.At(next).wall || part[floorIndex[next]] != NO_SIDE)
                    continue;
                part[floorIndex[next]] = static_cast<std::uint8_t>(side);
                queue.push_back(next);
            }
    }
}

void SideDistances::ComputeTo(int switchIndex)
{
    // Backwards from the crate on the switch with the player in any part: a pull undoes a push.
    std::vector<std::uint16_t>& distance = toSwitch[switchIndex];
    const int target = board.SwitchCells()[switchIndex];
    queue.clear();
    // Seeds each part once: a neighbour labelled with a lower side lies in a part already seeded.
    for (int side = 0; side < DIRECTION_COUNT; ++side)
        if (!board.At(board.Step(target, side)).wall && Side(target, board.Step(target, side)) == side)
        {
            distance[target * DIRECTION_COUNT + side] = 0;
            queue.push_back(target * DIRECTION_COUNT + side);
        }
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        const int crate = queue[head] / DIRECTION_COUNT, side = queue[head] % DIRECTION_COUNT;
        const int pushes = distance[queue[head]] + 1;
        // The crate came from `from` with a push towards `direction`; the player, who stood behind
        // it, ended on `from`, which must lie in this state's part.
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
        {
            const int from = board.Step(crate, Opposite(direction));
            const int behind = board.Step(from, Opposite(direction));
            if (board.At(from).wall || board.At(behind).wall || Side(crate, from) != side)
                continue;
            // With four directions, cell 10 and side 2 make state 42, which 42 / 4 and 42 % 4 take
            // apart again. Side() is never NO_SIDE here, as behind is a floor neighbour of from.
            const int state = from * DIRECTION_COUNT + Side(from, behind);
            // Each pull costs one push and the queue runs in order of distance, so the first value
            // found is the least.
            if (distance[state] != UNREACHABLE)
                continue;
            distance[state] = static_cast<std::uint16_t>(pushes);
            queue.push_back(state);
        }
    }
}

} // namespace Solver

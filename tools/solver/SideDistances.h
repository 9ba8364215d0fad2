#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Deadline.h"

#include <cstdint>
#include <vector>

namespace Solver
{

// Push distances that know which side of its crate the player can get to, for plain boards (no
// ice, arrows or holes). With only the crate on the bare board, the floor without the crate's
// cell falls into parts, and the player can stand beside the crate only where his part touches
// it: a crate along a wall with the player on the room's side cannot be pushed along the wall's
// other side. The distance from a crate cell and the player's part to a switch is the fewest
// pushes of that one-crate game; every real push of the crate is a move of it (other crates only
// ever narrow the player's way), so it never exceeds the real pushes. The player's part of the
// floor around a crate stays the same while other crates are pushed, since he never crosses the
// crate's cell, which keeps the matching bound's rows of unmoved crates as they were.
class SideDistances
{
public:
    static constexpr int UNREACHABLE = 0xFFFF;
    // Boards with more floor cells go without: the parts take one byte per pair of floor cells.
    static constexpr int MAX_FLOOR_CELLS = 2048;

    static bool Applies(const Board& board);

    // Fills the tables, or stops early once `deadline` has passed (see Complete).
    SideDistances(const Board& board, const Deadline& deadline);

    bool Complete() const { return complete; }
    // Fewest pushes that bring a crate from `cell` onto switch `switchIndex` with the player on
    // `player` (any cell but the crate's), or UNREACHABLE.
    int ToSwitch(int switchIndex, int cell, int player) const
    {
        const int side = Side(cell, player);
        return side == NO_SIDE ? (board.At(cell).switchIndex == switchIndex ? 0 : UNREACHABLE)
                               : toSwitch[switchIndex][cell * DIRECTION_COUNT + side];
    }

private:
    static constexpr std::uint8_t NO_SIDE = 0xFF;
    // The first direction from `crate` whose neighbour lies in the player's part of the floor
    // without the crate's cell; NO_SIDE when his part touches no side of it.
    int Side(int crate, int player) const
    {
        return parts[static_cast<std::size_t>(floorIndex[crate]) * floorCount + floorIndex[player]];
    }
    void MarkParts(int crate);
    void ComputeTo(int switchIndex);

    const Board& board;
    bool complete = false;
    std::vector<int> floorIndex;
    std::vector<int> floorCell;
    int floorCount = 0;
    // By crate's floor number and cell's floor number: the side that cell's part touches first.
    std::vector<std::uint8_t> parts;
    // By switch, then crate cell * 4 + side.
    std::vector<std::vector<std::uint16_t>> toSwitch;
    std::vector<int> queue;
};

} // namespace Solver

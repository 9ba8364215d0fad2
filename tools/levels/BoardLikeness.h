#pragma once

#include "tools/solver/Board.h"

#include <cstdint>
#include <vector>

namespace Solver
{

// What a board looks like to a player, ready to be compared with another: the cells the player's
// room covers (walls inside it and the shape of its outline count, the walls around it do not),
// each with its floor, crate and switch, colours left out. Two boards are as alike as the share of
// their room's cells that agree, in the best of the eight ways to turn and mirror one onto the
// other and the shifts that line up their edges; the player's start is left out.
class BoardLikeness
{
public:
    // At least this share alike makes a near copy: a few pieces moved on an otherwise equal board.
    // No two levels of the first chapter come closer than 0.7.
    static constexpr double NEAR_COPY = 0.8;

    explicit BoardLikeness(const Board& board);

    // The share (0 to 1) of cells that agree at the best match.
    double Compare(const BoardLikeness& other) const;

private:
    struct Grid
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> codes; // row-major; 0 outside the room
        std::uint8_t At(int x, int y) const
        {
            return x < 0 || y < 0 || x >= width || y >= height ? 0 : codes[y * width + x];
        }
    };
    // `grid` turned a quarter `turns` times, mirrored first when `mirrored`.
    static Grid Transformed(const Grid& grid, int turns, bool mirrored);
    static double Overlap(const Grid& a, const Grid& b, int dx, int dy);

    Grid grid;
};

} // namespace Solver

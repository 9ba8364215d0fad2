/*
 * Reduces a board to a grid of one-byte cell codes, cropped to the cells the player's start can
 * reach, and measures how alike two such grids are. The constructor builds the grid once; Compare
 * then takes the other board's grid through its turned and mirrored forms, slides each over its
 * own and keeps the best share Overlap gives. Code 0 stands for a cell outside the room, so grids
 * can be read beyond their edges without special cases. Arrow directions are packed into the codes
 * and have to change along with the cell positions.
 */
#include "tools/levels/BoardLikeness.h"

#include <algorithm>
#include <climits>

namespace Solver
{

namespace
{

// Every property has bits of its own, so one == compares a cell's whole look. ROOM is set on each
// room cell, which keeps plain floor (1) apart from no room (0).
constexpr std::uint8_t ROOM = 1;
constexpr std::uint8_t ICE = 2;
constexpr std::uint8_t ARROW = 4;
constexpr int ARROW_SHIFT = 3; // two bits of direction
constexpr std::uint8_t HOLE = 32;
constexpr std::uint8_t CRATE = 64;
constexpr std::uint8_t SWITCH = 128;
constexpr std::uint8_t DIRECTION_BITS = 3 << ARROW_SHIFT;

// The direction a quarter turn anticlockwise makes of `direction` (x right, y up), and its mirror
// image left to right.
int Turned(int direction)
{
    // Indexed by direction, so the entries rely on the order up, down, left, right.
    constexpr int turned[DIRECTION_COUNT] = {LEFT, RIGHT, DOWN, UP};
    return turned[direction];
}
int Mirrored(int direction)
{
    constexpr int mirrored[DIRECTION_COUNT] = {UP, DOWN, RIGHT, LEFT};
    return mirrored[direction];
}

std::uint8_t WithDirection(std::uint8_t code, int (*change)(int))
{
    // Without an arrow the direction bits are 0, which would read as a real direction; turning it
    // would set bits on a plain cell and make equal floors differ.
    if (!(code & ARROW))
        return code;
    const int direction = change((code & DIRECTION_BITS) >> ARROW_SHIFT);
    return static_cast<std::uint8_t>((code & ~DIRECTION_BITS) | direction << ARROW_SHIFT);
}

} // namespace

BoardLikeness::BoardLikeness(const Board& board)
{
    // The room: every cell the player's start reaches through anything but walls.
    std::vector<char> room(board.CellCount(), 0);
    std::vector<int> queue{board.PlayerStart()};
    room[board.PlayerStart()] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(queue[head], d);
            if (!room[next] && !board.At(next).wall && !board.At(next).outside)
            {
                room[next] = 1;
                queue.push_back(next);
            }
        }
    std::vector<int> crateAt(board.CellCount(), 0);
    for (const auto& crate : board.Crates())
        crateAt[crate.cell] = 1;

    // The start cell is in the room, so these bounds are set at least once. Room cells with x from
    // 2 to 6 give a width of 5.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (room[cell])
        {
            const int x = cell % board.Width(), y = cell / board.Width();
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    grid.width = maxX - minX + 1;
    grid.height = maxY - minY + 1;
    grid.codes.assign(grid.width * grid.height, 0);
    for (int cell = 0; cell < board.CellCount(); ++cell)
    {
        if (!room[cell])
            continue;
        const Board::Cell& c = board.At(cell);
        std::uint8_t code = ROOM;
        code |= c.ice ? ICE : 0;
        code |= c.arrow != NO_DIRECTION ? ARROW | c.arrow << ARROW_SHIFT : 0;
        code |= c.holeIndex >= 0 ? HOLE : 0;
        code |= crateAt[cell] ? CRATE : 0;
        code |= c.switchColour != NO_COLOUR ? SWITCH : 0;
        const int x = cell % board.Width() - minX, y = cell / board.Width() - minY;
        grid.codes[y * grid.width + x] = code;
    }
}

BoardLikeness::Grid BoardLikeness::Transformed(const Grid& source, int turns, bool mirrored)
{
    Grid grid = source;
    // Reads from source while writing to the copy: mirroring in place would read cells already
    // overwritten.
    if (mirrored)
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width; ++x)
                grid.codes[y * grid.width + x] = WithDirection(source.At(grid.width - 1 - x, y), Mirrored);
    for (int turn = 0; turn < turns; ++turn)
    {
        // A quarter turn anticlockwise: (x, y) goes to (height - 1 - y, x).
        Grid turned;
        turned.width = grid.height;
        turned.height = grid.width;
        turned.codes.assign(grid.codes.size(), 0);
        // In a grid 3 wide and 2 high, (2, 0) goes to (1, 2) of one 2 wide and 3 high.
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width; ++x)
                turned.codes[x * turned.width + (grid.height - 1 - y)] = WithDirection(grid.At(x, y), Turned);
        grid = std::move(turned);
    }
    return grid;
}

double BoardLikeness::Overlap(const Grid& a, const Grid& b, int dx, int dy)
{
    // Cells in either room are counted, so one that only one room covers lowers the share. Two
    // rooms of 20 cells sharing 18, of which 16 agree, give 16 of 22, about 0.73.
    int agree = 0, either = 0;
    const int left = std::min(0, dx), right = std::max(a.width, b.width + dx);
    const int bottom = std::min(0, dy), top = std::max(a.height, b.height + dy);
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
        {
            const std::uint8_t here = a.At(x, y), there = b.At(x - dx, y - dy);
            if (!here && !there)
                continue;
            ++either;
            agree += here == there;
        }
    return either ? static_cast<double>(agree) / either : 1.0;
}

double BoardLikeness::Compare(const BoardLikeness& other) const
{
    double best = 0;
    for (int mirrored = 0; mirrored < 2; ++mirrored)
        for (int turns = 0; turns < 4; ++turns)
        {
            const Grid b = Transformed(other.grid, turns, mirrored);
            // A gap of 2 tries shifts from -1 to 3: 0 lines up the low edges, 2 the high ones,
            // with one cell to spare on both sides.
            const int widthGap = grid.width - b.width, heightGap = grid.height - b.height;
            for (int dy = std::min(0, heightGap) - 1; dy <= std::max(0, heightGap) + 1; ++dy)
                for (int dx = std::min(0, widthGap) - 1; dx <= std::max(0, widthGap) + 1; ++dx)
                    best = std::max(best, Overlap(grid, b, dx, dy));
        }
    return best;
}

} // namespace Solver

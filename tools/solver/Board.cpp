/*
 * Builds the solver's fixed grid from a level text and refuses levels it cannot model. FromText
 * first collects the known codes and their bounding box, then sizes the grid with its two rings,
 * places the codes, and last checks combinations that need finished cells. The lookup helpers
 * translate between code letters, colour numbers and cell names. Crate and switch letters share
 * one colour order, so a crate and a switch match when their numbers are equal.
 */
#include "tools/solver/Board.h"

#include "level/LevelText.h"
#include "level/Tiles.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

using TileTool::Data::LevelText;
using TileTool::Data::Tiles;

namespace Solver
{

namespace
{

constexpr const char* CRATE_CODES = "LBGYR";
constexpr const char* SWITCH_CODES = "lbgyr";

bool IsKnownCode(char c)
{
    static const std::string known = std::string("PH#I^V<>") + CRATE_CODES + SWITCH_CODES;
    return known.find(c) != std::string::npos;
}

int ArrowDirection(char c)
{
    switch (c)
    {
    case Tiles::ARROW_UP:
        return UP;
    case Tiles::ARROW_DOWN:
        return DOWN;
    case Tiles::ARROW_LEFT:
        return LEFT;
    case Tiles::ARROW_RIGHT:
        return RIGHT;
    default:
        return NO_DIRECTION;
    }
}

} // namespace

char Board::CrateLetter(int colour)
{
    // The colour must be 0 to 4; NO_COLOUR is not a valid index here.
    return CRATE_CODES[colour];
}

int Board::ColourOfCrate(char code)
{
    // Searching exactly COLOUR_COUNT characters leaves out the string's end mark, so a zero
    // character gives NO_COLOUR. 'G' is found at index 2.
    const char* found = std::char_traits<char>::find(CRATE_CODES, COLOUR_COUNT, code);
    return found ? static_cast<int>(found - CRATE_CODES) : NO_COLOUR;
}

int Board::ColourOfSwitch(char code)
{
    const char* found = std::char_traits<char>::find(SWITCH_CODES, COLOUR_COUNT, code);
    return found ? static_cast<int>(found - SWITCH_CODES) : NO_COLOUR;
}

std::string Board::CellName(int cell) const
{
    // With origin (-2, -2) and width 14, cell 30 has remainder 2 and quotient 2, so it is named
    // (0, 0).
    return "(" + std::to_string(GridX(cell)) + ", " + std::to_string(GridY(cell)) + ")";
}

int Board::CrateCount(int colour) const
{
    return static_cast<int>(
        std::count_if(crates.begin(), crates.end(), [&](auto& c) { return c.colour == colour; }));
}

int Board::SwitchCount(int colour) const
{
    // Counts cells, not codes: a cell with two switch codes counts once, under the colour of its
    // first code.
    return static_cast<int>(std::count_if(switchCells.begin(), switchCells.end(),
                                          [&](int s) { return cells[s].switchColour == colour; }));
}

Board Board::FromText(const std::string& levelText)
{
    const auto level = LevelText::Parse(levelText);

    // Codes by grid cell, in the order the builder meets them (rows top down, cells left to right).
    struct Placed
    {
        int x, y;
        char code;
    };
    std::vector<Placed> placed;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (std::size_t r = 0; r < level.rows.size(); ++r)
        for (std::size_t c = 0; c < level.rows[r].size(); ++c)
            for (char code : level.rows[r][c])
            {
                // Unknown characters are dropped before the limits are updated, so they cannot
                // enlarge the board.
                if (!IsKnownCode(code))
                    continue;
                const int x = level.GridX(static_cast<int>(c));
                const int y = level.GridY(static_cast<int>(r));
                placed.push_back({x, y, code});
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (placed.empty())
        throw std::invalid_argument("the level places nothing");

    // The size is checked before any cell is allocated and includes the rings: 10 by 8 placed
    // cells give (9 + 5) * (7 + 5) = 168 cells. A total of 8000 is already refused.
    if (static_cast<long>(maxX - minX + 5) * (maxY - minY + 5) >= 8000)
        throw std::invalid_argument("the board is too large for the solver");
    Board board;
    board.rules = level.data.rules;
    // Two rings around the bounding box: open floor, then wall.
    board.originX = minX - 2;
    // Starting two cells before the box leaves room for both rings, so the lowest placed x and y
    // land on index 2.
    board.originY = minY - 2;
    board.width = maxX - minX + 5;
    board.height = maxY - minY + 5;
    // The order must follow UP, DOWN, LEFT, RIGHT, as Step indexes this array by direction. Going
    // up adds a whole row because y grows with the cell index.
    board.offsets = {board.width, -board.width, -1, 1};
    board.cells.assign(board.CellCount(), Cell{});
    for (int cell = 0; cell < board.CellCount(); ++cell)
    {
        const int ix = cell % board.width, iy = cell / board.width;
        // The edge test comes first, so a corner cell is wall and never also outside floor. Even a
        // single placed cell yields a 5 by 5 grid, which keeps the rings apart.
        if (ix == 0 || iy == 0 || ix == board.width - 1 || iy == board.height - 1)
            board.cells[cell].wall = true;
        else if (ix == 1 || iy == 1 || ix == board.width - 2 || iy == board.height - 2)
            board.cells[cell].outside = true;
    }

    // Counts switch codes per cell. A cell holding "lb" raises switchCodeCount by 2 but adds one
    // switch cell, with colour 0 from the "l".
    std::map<int, int> switchCodesAt;
    std::vector<int> crateAt(board.CellCount(), -1);
    for (const Placed& p : placed)
    {
        const int cell = (p.y - board.originY) * board.width + (p.x - board.originX);
        Cell& target = board.cells[cell];
        // Each code sets only its own part of the cell, so a crate and a switch can share one. A
        // later arrow on the same cell replaces an earlier one, while a second crate or hole is
        // refused.
        if (const int colour = ColourOfCrate(p.code); colour != NO_COLOUR)
        {
            if (crateAt[cell] >= 0)
                throw std::invalid_argument("two crates on cell " + board.CellName(cell));
            crateAt[cell] = colour;
            board.crates.push_back({cell, colour});
        }
        else if (const int colour = ColourOfSwitch(p.code); colour != NO_COLOUR)
        {
            ++board.switchCodeCount;
            if (switchCodesAt[cell]++ == 0)
            {
                target.switchColour = colour;
                target.switchIndex = static_cast<int>(board.switchCells.size());
                board.switchCells.push_back(cell);
            }
        }
        else if (const int arrow = ArrowDirection(p.code); arrow != NO_DIRECTION)
            target.arrow = arrow;
        else if (p.code == Tiles::WALL)
            target.wall = true;
        else if (p.code == Tiles::ICE)
            target.ice = true;
        else if (p.code == Tiles::HOLE)
        {
            if (target.holeIndex >= 0)
                throw std::invalid_argument("two holes on cell " + board.CellName(cell));
            // Taking the index before the push keeps holeCells[holeIndex] equal to this cell; the
            // switch cells above are numbered the same way.
            target.holeIndex = static_cast<int>(board.holeCells.size());
            board.holeCells.push_back(cell);
        }
        else if (p.code == Tiles::PLAYER)
            board.playerStart = cell; // the builder keeps the last one
    }

    // These checks wait until all codes are placed, because the codes of one cell may come in
    // either order: a crate before its wall must fail just like a wall before its crate.
    for (int cell = 0; cell < board.CellCount(); ++cell)
    {
        const Cell& c = board.cells[cell];
        if (crateAt[cell] >= 0 && c.wall)
            throw std::invalid_argument("a crate stands on the wall at " + board.CellName(cell));
        if (crateAt[cell] >= 0 && c.holeIndex >= 0)
            throw std::invalid_argument("a crate stands on the hole at " + board.CellName(cell));
        // One special floor anywhere clears the flag for the whole board, and nothing sets it
        // again.
        if (c.ice || c.arrow != NO_DIRECTION || c.holeIndex >= 0)
            board.plain = false;
        if (c.holeIndex >= 0 && board.Classic())
            throw std::invalid_argument(
                "the hole at " + board.CellName(cell) +
                " has no meaning under classic rules, where every crate ends on a switch");
        if (c.holeIndex >= 0 && (c.wall || c.switchColour != NO_COLOUR))
            throw std::invalid_argument("the hole at " + board.CellName(cell) + " shares its cell with a " +
                                        (c.wall ? "wall" : "switch"));
    }
    // playerStart is still -1 when no player code was met, so this must come before it is used as
    // an index below.
    if (board.playerStart < 0)
        throw std::invalid_argument("the level has no player start");
    const Cell& start = board.cells[board.playerStart];
    // Ice and switches are accepted as starting cells; only these four conditions are refused.
    if (start.wall || start.holeIndex >= 0 || start.arrow != NO_DIRECTION || crateAt[board.playerStart] >= 0)
        throw std::invalid_argument("the player starts on a wall, hole, arrow or crate at " +
                                    board.CellName(board.playerStart));
    // Exactly 200 crates, 64 switch cells or 64 holes still pass. Switches are limited by cells,
    // not by switchCodeCount.
    if (board.crates.size() > MAX_CRATES || board.switchCells.size() > MAX_SWITCHES ||
        board.holeCells.size() > MAX_HOLES)
        throw std::invalid_argument("the level has more crates, switches or holes than the solver handles");
    return board;
}

} // namespace Solver

#pragma once

#include <string>
#include <vector>

namespace TileTool::Data
{

// What the rows of a level hold, checked row by row as they are read, before anything is placed:
// every cell within LevelText::MAX_CELL of the origin, at most one piece of each kind in a cell,
// and no more than MAX_CELLS cells and MAX_PIECES crates and holes in all. The limits lie far
// above any real level; they keep a hostile file from making the build run out of time or
// memory. Pieces of different kinds share a cell as the format means them to (a crate on its
// switch, on ice or on an arrow, ice under a switch); a second piece of one kind has no meaning
// the rules could give it (two crates or holes would stand in each other, a second switch would
// count once more than any crate could ever cover), so it is refused. Faults throw
// LevelFormatError naming the line (and the cell, counted from 1, for a cell's fault).
class LevelContents
{
public:
    static constexpr long MAX_CELLS = 1L << 20;
    static constexpr long MAX_PIECES = 100000;

    // The rows start at the cell (startX, startY) and go down; `arrowsPlace` tells whether the
    // arrow codes are pieces (the two-file form reads them as plain floor).
    LevelContents(int startX, int startY, bool arrowsPlace);

    // The next row, of `cellCount` cells, before it is split into them.
    void BeginRow(int line, long cellCount);
    // The cells of the row begun last, with their codes.
    void AddCells(int line, const std::vector<std::string>& cells);

private:
    void AddCell(int line, long cell, const std::string& codes);

    long long startX;
    long long startY;
    bool arrowsPlace;
    long rows = 0;
    long cells = 0;
    long pieces = 0;
};

} // namespace TileTool::Data

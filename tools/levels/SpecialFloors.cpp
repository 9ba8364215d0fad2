/*
 * Answers questions about ice, arrows and holes at two levels: IsCode looks at raw characters of a
 * level text, CellHas and BoardHas at cells already parsed into a Board. WithPlainFloor works on
 * the text through IsCode, so its result has to be parsed again before it can be solved.
 */
#include "tools/levels/SpecialFloors.h"

#include "level/LevelText.h"
#include "level/Tiles.h"

#include <algorithm>

using TileTool::Data::Tiles;

namespace Solver
{

const char* SpecialFloors::Name(FloorKind kind)
{
    switch (kind)
    {
    case FloorKind::Ice:
        return "ice";
    case FloorKind::Arrows:
        return "arrows";
    case FloorKind::Holes:
        break;
    }
    // Holes leaves the switch to reach this return, which gives every path a value.
    return "holes";
}

bool SpecialFloors::IsCode(FloorKind kind, char code)
{
    switch (kind)
    {
    case FloorKind::Ice:
        return code == Tiles::ICE;
    case FloorKind::Arrows:
        return code == Tiles::ARROW_UP || code == Tiles::ARROW_DOWN || code == Tiles::ARROW_LEFT ||
               code == Tiles::ARROW_RIGHT;
    case FloorKind::Holes:
        break;
    }
    return code == Tiles::HOLE;
}

bool SpecialFloors::CellHas(const Board::Cell& cell, FloorKind kind)
{
    switch (kind)
    {
    case FloorKind::Ice:
        return cell.ice;
    case FloorKind::Arrows:
        return cell.arrow != NO_DIRECTION;
    case FloorKind::Holes:
        break;
    }
    return cell.holeIndex >= 0;
}

bool SpecialFloors::BoardHas(const Board& board, FloorKind kind)
{
    for (int cell = 0; cell < board.CellCount(); ++cell)
        if (CellHas(board.At(cell), kind))
            return true;
    return false;
}

std::string SpecialFloors::WithPlainFloor(const std::string& levelText, FloorKind kind)
{
    std::string result;
    int nonBlankLines = 0;
    std::string::size_type start = 0;
    while (start < levelText.size())
    {
        auto end = levelText.find('\n', start);
        // Each line keeps its own line ending, and a last line without one runs to the end of the
        // text.
        end = end == std::string::npos ? levelText.size() : end + 1;
        std::string line = levelText.substr(start, end - start);
        const bool blank = line.find_first_not_of("\r\n") == std::string::npos;
        // Blank lines are not counted, so they cannot shift where the header ends. The header must
        // be skipped because its key names contain letters that are also tile codes. Only codes
        // are erased, not cell separators, so columns stay in place and a crate on ice keeps its
        // crate code.
        if (!blank && ++nonBlankLines > TileTool::Data::LevelText::HEADER_LINES)
            std::erase_if(line, [&](char code) { return IsCode(kind, code); });
        result += line;
        start = end;
    }
    return result;
}

} // namespace Solver

#pragma once

#include "level/LevelData.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TileTool::Data
{

// A level text that cannot become a board: too few lines for the header, or a header that is not
// one JSON object. The message says which, in words a level author understands.
class LevelFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A level text read into its header and its rows of cells, nothing placed yet. Row 0 is the top
// row; every cell keeps its place, empty cells included, and may hold several tile codes.
struct ParsedLevel
{
    LevelData data;
    std::vector<std::vector<std::string>> rows;

    // Grid cell of cell `column` of row `row`: x grows to the right, rows go downwards.
    int GridX(int column) const { return data.startPositionX + column; }
    int GridY(int row) const { return data.startPositionY - row; }
};

// The pure reading steps of a level text, shared by the level builder and the level tools: lines
// split at line feeds with empty lines dropped, the first ten lines joined as the JSON header,
// every further line one row of ';'-separated cells. A carriage return of a CR LF text stays in the
// last cell of its row (no tile code uses it). Counting and splitting never fail; only `Parse` and
// `ReadHeader` throw.
class LevelText
{
public:
    static constexpr int HEADER_LINES = 10;

    // The non-empty pieces of `text` between line feeds, in order.
    static std::vector<std::string> SplitLines(const std::string& text);
    // The cells of one row, empty ones kept: "#;" gives "#" and "".
    static std::vector<std::string> SplitCells(const std::string& row);
    // Number of cells of one row; an empty text is one (empty) cell.
    static int CountTiles(const std::string& line);
    // The header of already split lines; throws LevelFormatError for fewer than ten lines or a
    // header that is not a JSON object.
    static LevelData ReadHeader(const std::vector<std::string>& lines);
    // Header and rows; countY becomes the number of rows and countX the larger of the header's
    // value and the widest row. Throws LevelFormatError.
    static ParsedLevel Parse(const std::string& text);
};

} // namespace TileTool::Data

#pragma once

#include "level/LevelText.h"

#include <string>

namespace TileTool::Data
{

// Writes a level in the single-file form, laid out as the shipped levels are: the header's ten
// lines (the rules, the title and the author, when the level has them, on the ninth beside the
// start cell), then one line a row, top row first. A row leaves out the empty cells it ends in;
// a row with nothing in it is written ";", since a blank line is no row. Reading the text back
// (LevelText::Parse) gives the same header and the same board.
class LevelWriter
{
public:
    static std::string Text(const ParsedLevel& level);
    // The header's ten lines, each ended by a line feed.
    static std::string Header(const LevelData& data);
    // One row's line, without its line feed.
    static std::string Row(const std::vector<std::string>& cells);
};

} // namespace TileTool::Data

#pragma once

#include "level/LevelText.h"

#include <string>

namespace TileTool::Data
{

// The content key of a level: a short text (16 hexadecimal digits) taken from what the level is,
// never from where it came from, so that a level keeps its progress whatever file, place in a
// file or code it is read from. It is taken from the board and the rule set in a normal form:
// only the codes that place something count (a space or a carriage return is no code), the codes
// of a cell in a fixed order, empty cells at the end of a row and empty rows at the top and bottom
// left out, and the board moved so that its leftmost cell is its first (where the header puts
// the board, its camera and its star thresholds are not its content). The key is stored in the
// player's files: the normal form and the hash must never change.
class LevelKey
{
public:
    // The key of a level text in the single-file form; throws LevelFormatError as LevelText::Parse.
    static std::string Of(const std::string& levelText);
    static std::string Of(const ParsedLevel& level);
    // The normal form the key is the hash of: "rules:<name>" then one line a row, its cells
    // separated by ';'.
    static std::string NormalForm(const ParsedLevel& level);
};

} // namespace TileTool::Data

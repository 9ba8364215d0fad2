#pragma once

namespace TileTool::Data
{

// The tile codes of a level row: one case-sensitive character each. A cell of a row may hold
// several codes; the level builder places each on its own. Crates use the upper-case letter of
// the colour whose switches use the lower-case one (blue is L/l and grey Y/y, because B and G
// belong to brown and green).
class Tiles
{
public:
    static constexpr char NONE = ' ';
    static constexpr char PLAYER = 'P';
    static constexpr char WALL = '#';
    static constexpr char HOLE = 'H';
    static constexpr char ICE = 'I';
    static constexpr char ARROW_UP = '^';
    static constexpr char ARROW_DOWN = 'V';
    static constexpr char ARROW_LEFT = '<';
    static constexpr char ARROW_RIGHT = '>';
    static constexpr char BLUE_SWITCH = 'l';
    static constexpr char BROWN_SWITCH = 'b';
    static constexpr char GREEN_SWITCH = 'g';
    static constexpr char GREY_SWITCH = 'y';
    static constexpr char RED_SWITCH = 'r';
    static constexpr char BLUE_CRATE = 'L';
    static constexpr char BROWN_CRATE = 'B';
    static constexpr char GREEN_CRATE = 'G';
    static constexpr char GREY_CRATE = 'Y';
    static constexpr char RED_CRATE = 'R';
    static constexpr char SEPARATOR_CHAR = ';';
    static constexpr const char* SEPARATOR = ";";

    Tiles() = default;

    // The switch code that a crate code belongs to; NONE for any character that is not a crate code.
    static char SwitchForCrate(char crateCode);
};

} // namespace TileTool::Data

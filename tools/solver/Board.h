#pragma once

#include "engine/tiles/Direction.h"
#include "level/RuleSet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Solver
{

// The four step directions as indices of the solver's tables: the game's own directions in their
// order, which is the order the solver tries them. A walk step is written with the direction's
// letter, a push with its upper-case letter.
inline constexpr int UP = static_cast<int>(engine::Direction::Up);
inline constexpr int DOWN = static_cast<int>(engine::Direction::Down);
inline constexpr int LEFT = static_cast<int>(engine::Direction::Left);
inline constexpr int RIGHT = static_cast<int>(engine::Direction::Right);
inline constexpr int DIRECTION_COUNT = static_cast<int>(engine::DIRECTIONS.size());
inline constexpr int NO_DIRECTION = -1;
inline constexpr std::array<char, DIRECTION_COUNT> WALK_LETTERS = {
    engine::LetterOf(engine::Direction::Up), engine::LetterOf(engine::Direction::Down),
    engine::LetterOf(engine::Direction::Left), engine::LetterOf(engine::Direction::Right)};
inline constexpr std::array<char, DIRECTION_COUNT> PUSH_LETTERS = {'U', 'D', 'L', 'R'};
// The reverse direction; the order of the directions pairs each with its reverse.
inline constexpr int Opposite(int direction)
{
    return direction ^ 1;
}
static_assert(UP == 0 && DOWN == 1 && LEFT == 2 && RIGHT == 3);
static_assert(Opposite(UP) == static_cast<int>(engine::Reverse(engine::Direction::Up)) &&
              Opposite(LEFT) == static_cast<int>(engine::Reverse(engine::Direction::Left)));
static_assert(engine::DirectionOfLetter(PUSH_LETTERS[UP]) == engine::Direction::Up &&
              engine::DirectionOfLetter(PUSH_LETTERS[RIGHT]) == engine::Direction::Right);

// Crate colours in the order of the crate codes L B G Y R.
inline constexpr int COLOUR_COUNT = 5;
inline constexpr int NO_COLOUR = -1;
// The most pieces of each kind a board may hold: a level with more is refused, whatever its size.
inline constexpr std::size_t MAX_CRATES = 200;
inline constexpr std::size_t MAX_SWITCHES = 64;
inline constexpr std::size_t MAX_HOLES = 64;

// The unchanging part of a level as the solver sees it: walls, ice, arrows, holes and switches on a
// grid of cells, plus where the crates and the player start. The grid is the level's bounding box
// with a ring of empty floor (the open space beyond the level's last walls) and an outer ring of
// wall around it, so every neighbour lookup of an inner cell stays on the grid. Cells are indices
// (row-major, y upwards); `Step` gives a neighbour. The level's rule set comes with it. Built once
// per level text; never changes.
class Board
{
public:
    struct Cell
    {
        bool wall = false;
        bool ice = false;
        int arrow = NO_DIRECTION;
        int switchColour = NO_COLOUR;
        int switchIndex = -1;
        int holeIndex = -1;
        bool outside = false; // the floor ring beyond the level's bounding box
    };
    struct CrateStart
    {
        int cell;
        int colour;
    };

    // Reads a level text. Throws TileTool::Data::LevelFormatError for a text that is no level and
    // std::invalid_argument for a board the solver cannot model (no player, two crates on one cell,
    // a crate on a wall or a hole, a hole on a wall or a switch, a player on a wall, hole, arrow or
    // crate, a hole under classic rules), naming the grid cell.
    static Board FromText(const std::string& levelText);

    int Width() const { return width; }
    int Height() const { return height; }
    int CellCount() const { return width * height; }
    TileTool::Data::RuleSet Rules() const { return rules; }
    bool Classic() const { return rules == TileTool::Data::RuleSet::Classic; }
    // No ice, arrows or holes: the floors under which a push moves its crate exactly one cell.
    bool Plain() const { return plain; }
    const Cell& At(int cell) const { return cells[cell]; }
    int Step(int cell, int direction) const { return cell + offsets[direction]; }
    // Grid coordinates of the level for a cell, for messages.
    int GridX(int cell) const { return cell % width + originX; }
    int GridY(int cell) const { return cell / width + originY; }
    std::string CellName(int cell) const;
    // The level's bounding box in grid cells: every cell holding a known code lies inside.
    int MinX() const { return originX + 2; }
    int MaxX() const { return originX + width - 3; }
    int MinY() const { return originY + 2; }
    int MaxY() const { return originY + height - 3; }

    const std::vector<CrateStart>& Crates() const { return crates; }
    int PlayerStart() const { return playerStart; }
    // Switch cells by switch index, and how many switch codes the level places (the game's switch
    // counter; larger than the number of switch cells when one cell holds two codes).
    const std::vector<int>& SwitchCells() const { return switchCells; }
    int SwitchCodeCount() const { return switchCodeCount; }
    const std::vector<int>& HoleCells() const { return holeCells; }
    // Crates and switch cells by colour.
    int CrateCount(int colour) const;
    int SwitchCount(int colour) const;

    static char CrateLetter(int colour);
    static int ColourOfCrate(char code);
    static int ColourOfSwitch(char code);

private:
    TileTool::Data::RuleSet rules = TileTool::Data::RuleSet::Own;
    bool plain = true;
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    std::array<int, DIRECTION_COUNT> offsets{};
    std::vector<Cell> cells;
    std::vector<CrateStart> crates;
    int playerStart = -1;
    std::vector<int> switchCells;
    int switchCodeCount = 0;
    std::vector<int> holeCells;
};

} // namespace Solver

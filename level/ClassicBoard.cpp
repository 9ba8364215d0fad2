/*
 * Checks a crate-pushing board given as rows of classic characters, turns it into the single-file
 * level form and plays move strings on it. The constructor counts the pieces and finds the player
 * once; the other methods read those counts and the unchanged rows. Problem() should come back
 * empty before a board is written out or played, since Reach and Play start from the player's cell
 * and need one to exist. LevelText and Parsed give the same cells, one as text and the other as
 * data, both through CellOf. Play moves crates on a copy, so a board can be played repeatedly.
 */
#include "level/ClassicBoard.h"

#include "level/LevelFraming.h"
#include "level/RuleSet.h"
#include "level/Tiles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace TileTool::Data
{

namespace
{

constexpr char WALL = '#';
constexpr char PLAYER = '@';
constexpr char PLAYER_ON_GOAL = '+';
constexpr char CRATE = '$';
constexpr char CRATE_ON_GOAL = '*';
constexpr char GOAL = '.';
// What lies beyond a row's end, or off the board.
constexpr char OUTSIDE = 0;

bool IsCrate(char c)
{
    return c == CRATE || c == CRATE_ON_GOAL;
}

bool IsGoal(char c)
{
    return c == GOAL || c == CRATE_ON_GOAL || c == PLAYER_ON_GOAL;
}

bool IsFloor(char c)
{
    // True for goals, crates, the player and any unlisted character inside a row too, so a caller
    // must ask separately whether a crate is in the way.
    return c != WALL && c != OUTSIDE;
}

// The cell of the single-file form for one classic character.
const char* CellOf(char c)
{
    switch (c)
    {
    case WALL:
        return "#";
    case PLAYER:
        return "P";
    case PLAYER_ON_GOAL:
        return "Pb";
    case CRATE:
        return "B";
    case CRATE_ON_GOAL:
        return "Bb";
    case GOAL:
        return "b";
    default:
        // An empty cell stands for plain floor, and any character not listed above becomes one
        // too.
        return "";
    }
}

std::string Number(double value)
{
    // The shortest form that reads back as the same double, with a point whatever the locale; it
    // needs at most 24 characters, so the buffer cannot run out.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Place(int x, int y)
{
    // Counts from 1 for the reader: x 0, y 2 gives "row 3, column 1".
    return "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1);
}

// Up, down, left, right as x and y steps with y growing downwards. Play picks a step by its index,
// so the order must match the one there.
constexpr std::array<std::array<int, 2>, 4> STEPS = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

} // namespace

ClassicBoard::ClassicBoard(std::vector<std::string> boardRows) : rows(std::move(boardRows))
{
    for (int y = 0; y < Height(); ++y)
    {
        const std::string& row = rows[static_cast<std::size_t>(y)];
        // Rows may differ in length; the widest sets the width used to index every per-cell array.
        width = std::max(width, static_cast<int>(row.size()));
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
        {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == PLAYER || c == PLAYER_ON_GOAL)
            {
                // The first player found gives the start; further ones are still counted so that
                // Problem can report them.
                if (++players == 1)
                {
                    playerX = x;
                    playerY = y;
                }
            }
            crates += IsCrate(c);
            goals += IsGoal(c);
            cratesOnGoals += c == CRATE_ON_GOAL;
        }
    }
}

char ClassicBoard::At(int x, int y) const
{
    if (y < 0 || y >= Height() || x < 0)
        return OUTSIDE;
    const std::string& row = rows[static_cast<std::size_t>(y)];
    return x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : OUTSIDE;
}

// Flood fill from the player's cell that passes through crates, as they may be pushed away.
// Returns false as soon as it touches a cell off the board, and `reached` is then incomplete.
bool ClassicBoard::Reach(std::vector<char>& reached) const
{
    reached.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(Height()), 0);
    std::vector<std::array<int, 2>> open = {{playerX, playerY}};
    reached[static_cast<std::size_t>(playerY) * width + playerX] = 1;
    while (!open.empty())
    {
        const auto [x, y] = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : STEPS)
        {
            const int nx = x + dx;
            const int ny = y + dy;
            const char next = At(nx, ny);
            if (next == OUTSIDE)
                return false;
            // Safe to index here because a cell that is not OUTSIDE lies within its row, and so
            // within the width. With width 8, x 3 on row 2 is entry 19.
            char& seen = reached[static_cast<std::size_t>(ny) * width + nx];
            if (next == WALL || seen)
                continue;
            // Marked when queued, not when taken out, so no cell is queued twice.
            seen = 1;
            open.push_back({nx, ny});
        }
    }
    return true;
}

std::optional<std::string> ClassicBoard::Problem() const
{
    // The order matters: the flood fill below needs a player, and its marks are complete only when
    // it returns true.
    if (players == 0)
        return "the board has no player (\"@\", or \"+\" on a goal)";
    if (players > 1)
        return "the board has " + std::to_string(players) + " players; a level has one (\"@\" or \"+\")";
    if (crates == 0)
        return "the board has no crate (\"$\", or \"*\" on a goal)";
    if (crates != goals)
        return "the board has " + Plural(crates, "crate", "crates") + " but " +
               Plural(goals, "goal", "goals") + "; a level has as many of each";
    std::vector<char> reached;
    if (!Reach(reached))
        return "the walls do not close the player's reach: the player can walk off the board";
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < width; ++x)
        {
            const char c = At(x, y);
            // A crate already on its goal may be walled off, since it never has to move.
            if (reached[static_cast<std::size_t>(y) * width + x] || c == CRATE_ON_GOAL)
                continue;
            if (c == CRATE)
                return "the crate at " + Place(x, y) + " lies out of the player's reach and not on a goal";
            if (c == GOAL)
                return "the goal at " + Place(x, y) + " lies out of the player's reach with no crate on it";
        }
    // Play reports a level as solved only after a push, so a board with nothing left to push is
    // refused.
    if (cratesOnGoals == crates)
        return "every crate already stands on a goal: the level is solved before the first move";
    return std::nullopt;
}

std::vector<std::string> ClassicBoard::Cells() const
{
    std::vector<std::string> lines;
    for (const std::string& row : rows)
    {
        std::string line;
        for (std::size_t x = 0; x < row.size(); ++x)
        {
            if (x > 0)
                line += Tiles::SEPARATOR_CHAR;
            line += CellOf(row[x]);
        }
        // A blank line is no row of the single-file form; a row of nothing is two empty cells.
        if (line.empty())
            line = Tiles::SEPARATOR;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ClassicBoard::LevelText(int star3, int star2, int star1) const
{
    const LevelFraming::Camera camera = LevelFraming::Frame(0, width - 1, 0, Height() - 1);
    std::ostringstream text;
    // The start position is the top left cell, with y counted up from the bottom row: a board of 7
    // rows starts at y 6.
    text << "{\n\"star3\": " << star3 << ",\n\"star2\": " << star2 << ",\n\"star1\": " << star1
         << ",\n\"cameraSize\": " << Number(camera.size)
         << ",\n\"cameraHorizontal\": " << Number(camera.horizontal)
         << ",\n\"cameraVertical\": " << Number(camera.vertical) << ",\n\"startPositionX\": 0"
         << ",\n\"startPositionY\": " << Height() - 1 << ", \"rules\": \"" << RuleSetName(RuleSet::Classic)
         << "\"\n}\n";
    for (const std::string& line : Cells())
        text << line << "\n";
    return text.str();
}

// Builds the level straight from the rows, without writing and reading text. A blank row stays a
// row of no cells here, while the text form needs a separator for it.
ParsedLevel ClassicBoard::Parsed() const
{
    ParsedLevel level;
    level.data.rules = RuleSet::Classic;
    level.data.startPositionY = Height() - 1;
    for (const std::string& row : rows)
    {
        std::vector<std::string> cells;
        for (char c : row)
            cells.emplace_back(CellOf(c));
        level.rows.push_back(std::move(cells));
    }
    level.data.countX = width;
    level.data.countY = Height();
    return level;
}

ClassicBoard::Played ClassicBoard::Play(const std::string& moves) const
{
    // Only the pieces change: crates by cell, and the player.
    std::vector<char> crate(static_cast<std::size_t>(width) * static_cast<std::size_t>(Height()), 0);
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < width; ++x)
            crate[static_cast<std::size_t>(y) * width + x] = IsCrate(At(x, y));
    auto crateAt = [&](int x, int y) -> char& { return crate[static_cast<std::size_t>(y) * width + x]; };
    // Crates still off a goal; each push adjusts this number, so the board is never rescanned.
    int away = crates - cratesOnGoals;
    int x = playerX;
    int y = playerY;
    Played played;
    for (char letter : moves)
    {
        // Setting bit 0x20 makes a letter lower case, so "U" and "u" are the same move. Anything
        // other than u, d or l counts as right.
        const char lower = static_cast<char>(letter | 0x20);
        const int step = lower == 'u' ? 0 : lower == 'd' ? 1 : lower == 'l' ? 2 : 3;
        const auto [dx, dy] = STEPS[static_cast<std::size_t>(step)];
        const int nx = x + dx;
        const int ny = y + dy;
        // Counted before the checks, so a message names the failing move from 1, while `solution`
        // holds just the moves that succeeded.
        ++played.moves;
        if (!IsFloor(At(nx, ny)))
        {
            played.problem = "move " + std::to_string(played.moves) + " walks into a wall";
            return played;
        }
        const bool push = crateAt(nx, ny);
        if (push)
        {
            const int bx = nx + dx;
            const int by = ny + dy;
            // The floor test must come first: it keeps crateAt from being asked about a cell off
            // the board.
            if (!IsFloor(At(bx, by)) || crateAt(bx, by))
            {
                played.problem = "move " + std::to_string(played.moves) + " pushes a crate into " +
                                 (IsFloor(At(bx, by)) ? "another crate" : "a wall");
                return played;
            }
            crateAt(nx, ny) = 0;
            crateAt(bx, by) = 1;
            // Leaving a goal adds 1 and entering one takes 1 away: floor to goal is 0 - 1 = -1,
            // goal to goal is 0.
            away += IsGoal(At(nx, ny)) - IsGoal(At(bx, by));
            ++played.pushes;
        }
        x = nx;
        y = ny;
        // The solution is rewritten with pushes in capitals and plain steps in small letters,
        // whatever case came in.
        played.solution += push ? static_cast<char>(lower & ~0x20) : lower;
        // Stops at the push that solves the board; letters after it are neither played nor
        // counted.
        if (push && away == 0)
        {
            played.solved = true;
            return played;
        }
    }
    played.problem = "after its " + Plural(played.moves, "move", "moves") + ", " +
                     Plural(away, "crate stands", "crates stand") + " off the goals";
    return played;
}

} // namespace TileTool::Data

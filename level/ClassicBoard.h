#pragma once

#include "level/LevelText.h"

#include <optional>
#include <string>
#include <vector>

namespace TileTool::Data
{

// A board in the characters players exchange classic levels in: '#' wall, '@' the player, '+' the
// player on a goal, '$' a crate, '*' a crate on a goal, '.' a goal, ' ', '-' and '_' floor. Rows
// may be ragged; what lies beyond a row's end is outside the board. It says what keeps it from
// being played (Problem), becomes a level in the single-file form under classic rules, with one
// crate colour (brown crates "B" on goals "b"), and plays move letters under classic rules to
// check a stored solution.
//
// Parts outside the player's reach are decoration: walls, and crates standing on goals, which
// count as home from the start; a crate or a goal alone out there could never be played and is
// refused.
class ClassicBoard
{
public:
    // What a solution did when played.
    struct Played
    {
        bool solved = false;
        // Up to the move that put the last crate on its goal (or all of them, when none did).
        int moves = 0;
        int pushes = 0;
        // The moves up to the win, each letter in upper case for a push and lower case for a step.
        std::string solution;
        // Why it did not solve the level, when it did not.
        std::string problem;
    };

    // Rows holding only the board's characters (the reader has refused any other).
    explicit ClassicBoard(std::vector<std::string> rows);

    // What keeps the board from being played: no player or two, no crate, unequal numbers of crates
    // and goals, walls that leave the player's reach open, a crate or goal alone outside that
    // reach, every crate on a goal already. Nothing when it can be played.
    std::optional<std::string> Problem() const;

    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    int Crates() const { return crates; }
    int Goals() const { return goals; }

    // The level in the single-file form under classic rules, its camera framing the board, with
    // the given star thresholds; the top row lies at y = Height() - 1, the first column at x = 0.
    std::string LevelText(int star3, int star2, int star1) const;
    // Its rows of cells, as LevelText::Parse would read them (for the content key, with the rules).
    ParsedLevel Parsed() const;

    // Plays `moves` (move letters, either case: a step into a crate pushes it) from the start.
    Played Play(const std::string& moves) const;

private:
    char At(int x, int y) const;
    // Cells the player can reach with crates taken for floor; false when the walls leave it open.
    bool Reach(std::vector<char>& reached) const;
    std::vector<std::string> Cells() const;

    std::vector<std::string> rows;
    int width = 0;
    int players = 0;
    int playerX = 0;
    int playerY = 0;
    int crates = 0;
    int goals = 0;
    int cratesOnGoals = 0;
};

} // namespace TileTool::Data

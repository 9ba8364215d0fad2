#pragma once

#include "game/LevelProof.h"
#include "tools/levels/LevelScorer.h"
#include "tools/solver/Board.h"
#include "tools/solver/Solver.h"

#include <optional>
#include <string>
#include <vector>

namespace Solver
{

// The soundness checks of one shipped level: its text reads, it has a player, the camera frames the
// whole board on the portrait screen with room for the score display above and the buttons below,
// at a size where a cell can be tapped (LevelFraming::MIN_CELL_PIXELS), the board is closed by
// walls, every switch colour has enough crates (under classic rules: exactly as many) and enough of
// them can reach a switch (under classic rules: every one), the level can be won without any
// timing luck under its rules, its three-star threshold is exactly the fewest pushes and the other
// two follow from it (StarLimits). From level EVERY_FLOOR_MATTERS_FROM on, each kind of special
// floor the level has must matter (LevelScorer). Pure: the caller reads the text and prints the
// report.
class LevelChecker
{
public:
    // Cells of free space kept between the board and the edges of the level screen's board area
    // (level/BoardArea.h).
    static constexpr double SIDE_MARGIN = 0.3;
    // The board should fill at least this share of the board area's width or of its height.
    static constexpr double FILL_SHARE = 0.55;
    // The first chapter's levels were made before this rule and stay as they are: their stored
    // progress and solutions rely on them.
    static constexpr int EVERY_FLOOR_MATTERS_FROM = 49;

    // How a level's star limits are judged: checked against the fewest pushes (the shipped levels,
    // a shared level), or taken from them (a level being made, whose limits are what is proven).
    enum class StarRule
    {
        Checked,
        FromFewestPushes
    };

    struct Report
    {
        int level = 0;
        std::vector<std::string> problems; // empty when the level passes
        // The problems again, each with its kind (the same order); Add keeps the two together.
        std::vector<LevelProof::Finding> findings;
        int star3 = 0, star2 = 0, star1 = 0;
        Result result;
        bool solved = false; // the solver ran (the text and board could be read)
        // The special floors, judged from level EVERY_FLOOR_MATTERS_FROM on.
        std::optional<std::array<LevelScorer::Floor, FLOOR_KINDS.size()>> floors;

        void Add(LevelProof::Problem problem, const std::string& words, int colour = -1);
    };

    static Report Check(int level, const std::string& levelText, double maxSeconds);
    static Report Check(int level, const std::string& levelText, const SearchLimits& limits, StarRule stars);
    // A level being made, as the editor proves it: checked as a player's level (number 0), its
    // star limits taken from its fewest pushes.
    static LevelProof Prove(const std::string& levelText, const SearchLimits& limits);
    // The first cell the player's start reaches beyond the board's walls, if any.
    static std::optional<int> WayOut(const Board& board);
};

} // namespace Solver

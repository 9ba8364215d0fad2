#pragma once

#include "tools/Solver.h"

#include <string>
#include <vector>

namespace Solver
{

// The soundness checks of one shipped level: its text reads, the camera frames the whole board on
// the portrait screen with room for the score display above and the buttons below, the board is
// closed by walls, every switch colour has enough crates (under classic rules: exactly as many),
// the level can be won without any timing luck under its rules, its three-star threshold is exactly
// the fewest pushes and the thresholds rise (star3 < star2 < star1). Pure: the caller reads the
// text and prints the report.
class LevelChecker
{
public:
    // Cells of free space kept between the board and the edges of the level screen's board area
    // (level/BoardArea.h).
    static constexpr double SIDE_MARGIN = 0.3;
    // The board should fill at least this share of the board area's width or of its height.
    static constexpr double FILL_SHARE = 0.55;

    struct Report
    {
        int level = 0;
        std::vector<std::string> problems; // empty when the level passes
        int star3 = 0, star2 = 0, star1 = 0;
        Result result;
        bool solved = false; // the solver ran (the text and board could be read)
    };

    static Report Check(int level, const std::string& levelText, double maxSeconds);
};

} // namespace Solver

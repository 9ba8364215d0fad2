// Corrals the player cannot reach: the pushes they narrow the search to, the positions they prove
// dead, and the corrals they must leave alone.
#include "tools/solver/CorralPruning.h"

#include "tests/support/LevelFile.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Pushes = std::vector<std::pair<std::pair<int, int>, char>>; // crate cell (x, y), push letter

struct CorralCase
{
    const char* name;
    std::vector<std::string> rows; // top row at y = rows - 1
    const char* rules;
    Solver::CorralPruning::Verdict verdict;
    Pushes pushes; // for Restrict
};

class Corrals : public testing::TestWithParam<CorralCase>
{
};

TEST_P(Corrals, NarrowThePushesOrProveThePositionDead)
{
    const CorralCase& c = GetParam();
    const std::string text = LevelFile::Text(
        {.cameraSize = 8, .startPositionY = static_cast<int>(c.rows.size()) - 1, .rules = c.rules},
        LevelFile::FromWords(c.rows));
    const Solver::Board board = Solver::Board::FromText(text);
    const Solver::PushRules rules(board);
    if (!Solver::CorralPruning::Applies(board))
    {
        EXPECT_EQ(c.verdict, Solver::CorralPruning::Verdict::None) << "off on this board";
        return;
    }
    const Solver::Position& start = rules.Start();
    std::vector<std::int16_t> occupancy;
    std::vector<std::uint64_t> reached;
    rules.FillOccupancy(start, occupancy);
    rules.Reach(start, reached);
    Solver::CorralPruning corrals(rules);
    std::vector<Solver::PushRules::Move> pushes;
    ASSERT_EQ(corrals.Examine(start, occupancy, reached, pushes), c.verdict);
    if (c.verdict != Solver::CorralPruning::Verdict::Restrict)
        return;
    Pushes named;
    for (const auto& push : pushes)
    {
        const int cell = Solver::Position::CellOf(start.crates[push.crateIndex]);
        named.push_back({{board.GridX(cell), board.GridY(cell)}, Solver::PUSH_LETTERS[push.direction]});
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, c.pushes);
}

using Verdict = Solver::CorralPruning::Verdict;

INSTANTIATE_TEST_SUITE_P(
    Boards, Corrals,
    testing::Values(
        // The room on the right is shut by the crate in the wall's gap: only its push inwards counts,
        // not the pushes of the crate in the player's room.
        CorralCase{
            "ACrateInAGapShutsARoom",
            {"# # # # # # # #", "# . . . # . b #", "# P B . B . . #", "# b . . # . . #", "# # # # # # # #"},
            "classic",
            Verdict::Restrict,
            {{{4, 2}, 'R'}}},
        // Two crates side by side in a corridor: neither can be pushed, and the room behind them waits
        // for a crate.
        CorralCase{"ACorridorShutForGood",
                   {"# # # # # # #", "# . # # . b #", "# P B B . b #", "# . # # # # #", "# # # # # # #"},
                   "classic",
                   Verdict::Dead,
                   {}},
        // The crate beside the one in the gap belongs to the corral too, and can be pushed along the
        // player's side: no narrowing.
        CorralCase{"ACrateThatCanLeaveTheCorral",
                   {"# # # # # # #", "# . . . # b #", "# P . B B . #", "# b . . # . #", "# # # # # # #"},
                   "classic",
                   Verdict::None,
                   {}},
        // Two crates shut the room on the right: each may be pushed in.
        CorralCase{"TwoCratesShutARoom",
                   {"# # # # # # #", "# . . # . b #", "# P . B . . #", "# b . B . . #", "# . . # # # #",
                    "# # # # # # #"},
                   "classic",
                   Verdict::Restrict,
                   {{{3, 2}, 'R'}, {{3, 3}, 'R'}}},
        // Every crate of the corral home and no switch of it empty: nothing has to move there.
        CorralCase{
            "ACorralAtRest",
            {"# # # # # # # #", "# . . . # . . #", "# P B . Bb . . #", "# b . . # . . #", "# # # # # # # #"},
            "classic",
            Verdict::None,
            {}},
        // Our own rules keep every push.
        CorralCase{
            "OurOwnRules",
            {"# # # # # # # #", "# . . . # . b #", "# P B . B . . #", "# b . . # . . #", "# # # # # # # #"},
            "own",
            Verdict::None,
            {}}),
    [](const testing::TestParamInfo<CorralCase>& info) { return std::string(info.param.name); });

} // namespace

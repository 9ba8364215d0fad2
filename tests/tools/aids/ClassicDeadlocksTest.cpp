// Deadlock warnings under classic rules: every crate that can never stand on a switch again is
// named (frozen off one, on a dead cell, or shut in a corral the player can never open), a crate
// frozen at home is not, and a solvable position names none.
#include "tests/support/LevelFile.h"
#include "tools/aids/PlayPosition.h"
#include "tools/aids/SolverDeadlocks.h"
#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Cells = std::set<std::pair<int, int>>;

// The board in play at the level's start.
BoardPosition AtStart(const std::string& text)
{
    const Solver::Board board = Solver::Board::FromText(text);
    return Solver::InPlay(board, text, Solver::PushRules(board).Start());
}

struct DeadCase
{
    const char* name;
    std::vector<std::string> rows; // top row at y = rows - 1
    Cells marked;
};

class ClassicDeadlocks : public testing::TestWithParam<DeadCase>
{
};

TEST_P(ClassicDeadlocks, NameEveryCrateThatCanNeverGoHome)
{
    const DeadCase& c = GetParam();
    const std::string text = LevelFile::Text(
        {.cameraSize = 8, .startPositionY = static_cast<int>(c.rows.size()) - 1, .rules = "classic"},
        LevelFile::FromWords(c.rows));
    Solver::SolverDeadlocks deadlocks;
    ASSERT_TRUE(deadlocks.Judges(text));
    Cells marked;
    for (engine::Cell cell : deadlocks.DeadCrates(AtStart(text)))
        marked.insert({cell.x, cell.y});
    EXPECT_EQ(marked, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ClassicDeadlocks,
    testing::Values(
        DeadCase{"InACorner", {"# # # # # #", "# B . . b #", "# . . P . #", "# # # # # #"}, {{1, 2}}},
        // Side by side against the wall, both home: frozen, and won there.
        DeadCase{"AFrozenPairAtHome", {"# # # # # #", "# Bb Bb . #", "# . . P . #", "# # # # # #"}, {}},
        // Side by side against the wall, one home: only the other is lost.
        DeadCase{"AFrozenPairHalfHome",
                 {"# # # # # # #", "# . Bb B . #", "# b . . P . #", "# # # # # # #"},
                 {{3, 2}}},
        // Neither crate is frozen, nor on a dead cell, but the one in the door can only go into the
        // room, where the other blocks it, and nobody can get round to move that one.
        DeadCase{"AShutCorral",
                 {"# # # # # # #", "# . . # . b #", "# P . B B . #", "# . . # . b #", "# # # # # # #"},
                 {{3, 2}, {4, 2}}},
        DeadCase{"NothingLost",
                 {"# # # # # # #", "# . . . . . #", "# P . B . b #", "# . . . . . #", "# # # # # # #"},
                 {}}),
    [](const testing::TestParamInfo<DeadCase>& info) { return std::string(info.param.name); });

TEST(ClassicDeadlocksOnMadeBoards, NameNothingAtTheStartOfASolvableLevel)
{
    Solver::SolverDeadlocks deadlocks;
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
    {
        const std::string text = Solver::BackwardBoards::Make({.width = 9,
                                                               .height = 8,
                                                               .crates = 8,
                                                               .wallPercent = 20,
                                                               .pulls = 300,
                                                               .seed = seed,
                                                               .walks = 10,
                                                               .goalRoom = seed % 2 == 0})
                                     .text;
        EXPECT_TRUE(deadlocks.DeadCrates(AtStart(text)).empty()) << text;
    }
}

} // namespace

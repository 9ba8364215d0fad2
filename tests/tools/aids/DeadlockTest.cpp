// The deadlock warning on the real level screen, with the solver's judgement installed as the game
// installs it: a push that leaves a crate unable ever to reach its switch marks that crate, an undo
// that frees it takes the mark away, and an ordinary push marks nothing.
#include "engine/core/Scene.h"
#include "game/DeadlockProvider.h"
#include "screens/aids/DeadlockMarks.h"
#include "tests/support/LevelFile.h"
#include "tests/support/TimedPlayFixture.h"
#include "tools/aids/SolverDeadlocks.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace
{

using Cells = std::set<std::pair<int, int>>;

struct DeadlockCase
{
    const char* name;
    // Top row first, the top row at y = rows - 1 and the first column at x = 0.
    std::vector<std::string> rows;
    // Keys as TimedPlay plays them.
    std::string keys;
    Cells marked;
};

std::string LevelOf(const std::vector<std::string>& rows)
{
    return LevelFile::Text({.star3 = 4,
                            .star2 = 6,
                            .star1 = 8,
                            .cameraSize = 5,
                            .startPositionX = 0,
                            .startPositionY = static_cast<int>(rows.size()) - 1},
                           rows);
}

class DeadlockWarning : public ::testing::TestWithParam<DeadlockCase>
{
protected:
    void SetUp() override { DeadlockProvider::Install(std::make_shared<Solver::SolverDeadlocks>()); }
    void TearDown() override { DeadlockProvider::Install(nullptr); }

    static Cells Marked(TimedPlay& play)
    {
        Cells cells;
        if (auto* marks = play.Runtime().World().FindComponent<DeadlockMarks>())
            for (engine::Cell cell : marks->MarkedCells())
                cells.insert({cell.x, cell.y});
        return cells;
    }
};

TEST_P(DeadlockWarning, MarksTheDoomedCratesAndUndoTakesTheMarksAway)
{
    const DeadlockCase& c = GetParam();
    TimedPlay play(LevelOf(c.rows));
    ASSERT_TRUE(play.Built());
    play.Settle();
    EXPECT_TRUE(Marked(play).empty()) << "nothing is lost at the start";

    play.Play(c.keys);
    play.Settle();
    EXPECT_EQ(Marked(play), c.marked);

    EXPECT_EQ(play.UndoAll(), 0u);
    play.Settle();
    EXPECT_TRUE(Marked(play).empty()) << "undone, every crate can reach its switch again";
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, DeadlockWarning,
    ::testing::Values(
        // Pushed left, the crate sticks in the corner at the corridor's end, off its switch.
        DeadlockCase{
            "IntoACorner", {"#;#;#;#;#;#;#", "#;;;;;;#", "#;;L;P;l;;#", "#;#;#;#;#;#;#"}, "l", {{1, 1}}},
        // Pushed up beside the other crate against the top wall: each cell alone lets a crate slide
        // along the wall to a switch, but side by side neither can ever move again.
        DeadlockCase{"IntoAFrozenPair",
                     {"#;#;#;#;#;#;#;#", "#;l;;L;;;l;#", "#;;;;L;;;#", "#;;;;P;;;#", "#;#;#;#;#;#;#;#"},
                     "u",
                     {{3, 3}, {4, 3}}},
        // A push into the middle of a room loses nothing.
        DeadlockCase{"IntoTheOpen",
                     {"#;#;#;#;#;#;#", "#;;;;;;#", "#;P;L;;l;;#", "#;;;;;;#", "#;#;#;#;#;#;#"},
                     "r",
                     {}},
        // Along the wall towards the switch: a dead row for no crate, since the switch is on it.
        DeadlockCase{"AlongTheWallToItsSwitch",
                     {"#;#;#;#;#;#;#", "#;l;;L;P;;#", "#;;;;;;#", "#;#;#;#;#;#;#"},
                     "l",
                     {}}),
    [](const ::testing::TestParamInfo<DeadlockCase>& info) { return std::string(info.param.name); });

TEST(DeadlockWarningWithoutSolver, MarksNothing)
{
    DeadlockProvider::Install(nullptr);
    TimedPlay play(LevelOf({"#;#;#;#;#;#;#", "#;;;;;;#", "#;;L;P;l;;#", "#;#;#;#;#;#;#"}));
    ASSERT_TRUE(play.Built());
    play.Play("l");
    play.Settle();
    auto* marks = play.Runtime().World().FindComponent<DeadlockMarks>();
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->MarkedCells().empty());
}

// A level the judgement cannot take (a board too large for the solver) is asked about once and
// never read again after a move.
struct CountingJudge : DeadlockProvider
{
    bool judges = false;
    int asked = 0, judged = 0;
    bool Judges(const std::string&) override
    {
        ++asked;
        return judges;
    }
    std::vector<engine::Cell> DeadCrates(const BoardPosition&) override
    {
        ++judged;
        return {};
    }
};

TEST(DeadlockWarningOnALevelItCannotJudge, AsksOnceAndNeverReadsTheBoard)
{
    for (const bool judges : {false, true})
    {
        auto judge = std::make_shared<CountingJudge>();
        judge->judges = judges;
        DeadlockProvider::Install(judge);
        TimedPlay play(LevelOf({"#;#;#;#;#;#;#", "#;;;;;;#", "#;P;L;;l;;#", "#;;;;;;#", "#;#;#;#;#;#;#"}));
        ASSERT_TRUE(play.Built());
        play.Play("r 0.5 d 0.5 u 0.5");
        play.Settle();
        EXPECT_EQ(judge->asked, 1) << judges;
        EXPECT_EQ(judge->judged > 0, judges);
        DeadlockProvider::Install(nullptr);
    }
}

TEST(SolverDeadlocks, JudgesLevelsTheSolverCanModelOnly)
{
    Solver::SolverDeadlocks solver;
    EXPECT_TRUE(solver.Judges(LevelOf({"#;#;#;#;#", "#;P;L;l;#", "#;#;#;#;#"})));
    // Walled at both ends of every row: 100 x 100 cells.
    std::vector<std::string> huge(100, "#;" + std::string(98, ';') + "#");
    huge[1] = "#;P;L;l;" + std::string(95, ';') + "#";
    EXPECT_FALSE(solver.Judges(LevelOf(huge))) << "10 000 cells";
}

} // namespace

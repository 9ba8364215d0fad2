/*
 * Runs the solver on small boards written as text and checks its push counts, its move strings and
 * its reasons for stopping. The parameterised boards go from words to level text, through the
 * solver, and then through a replay that must reach a win with the expected count. Other tests
 * look at one layer at a time: time and memory limits, refused input, the relaxed push distances
 * and the walks planned between pushes. An answer has three states throughout: solvable, proven
 * unsolvable, or unknown because a limit was hit, and the tests keep the last two apart.
 */
#include "tools/solver/Solver.h"

#include "level/LevelText.h"
#include "tests/support/LevelFile.h"
#include "tests/support/SolutionReplay.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/WalkPlanner.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A level text from rows of cells written as words ("." for an empty cell, "IL" for a blue crate
// on ice), top row first.
std::string Level(const std::vector<std::string>& rows)
{
    std::string text = LevelFile::Header({.star3 = 1,
                                          .star2 = 2,
                                          .star1 = 3,
                                          .cameraSize = 8,
                                          .cameraHorizontal = 0,
                                          .cameraVertical = 0,
                                          .startPositionX = 0,
                                          .startPositionY = 10});
    for (const std::string& line : LevelFile::FromWords(rows))
        text += line + "\n";
    return text;
}

// One board and its expected answer; the name also becomes the name of the test.
struct BoardCase
{
    const char* name;
    std::vector<std::string> rows;
    std::optional<int> pushes; // nothing: the whole space is searched and the level cannot be won
    std::string moves;         // expected exactly when not empty
};

class SolverBoards : public testing::TestWithParam<BoardCase>
{
};

// The expected count is an optional, so one comparison covers both outcomes: an equal number of
// pushes, or no solution on either side. It is an assertion because the code below reads
// `*c.pushes`.
TEST_P(SolverBoards, FindsTheFewestPushesOrProvesThereAreNone)
{
    const BoardCase& c = GetParam();
    const std::string text = Level(c.rows);
    const Solver::Result result = Solver::Solve(text, 10);
    ASSERT_EQ(result.pushes, c.pushes) << result.moves;
    // No solution alone could also mean that the solver gave up, so `exhausted` must confirm that
    // the whole space was searched.
    if (!c.pushes)
    {
        EXPECT_TRUE(result.exhausted);
        EXPECT_EQ(result.Solvable(), false);
        EXPECT_TRUE(result.moves.empty());
        return;
    }
    EXPECT_EQ(result.Solvable(), true);
    EXPECT_GT(result.nodes, 0);
    // Several shortest solutions can exist, so the moves are judged by replaying them and not by
    // their spelling.
    EXPECT_TRUE(PlaysToAWin(text, result.moves, *c.pushes)) << result.moves;
    if (!c.moves.empty())
    {
        EXPECT_EQ(result.moves, c.moves);
    }
}

// Lower-case letters are walks and capitals are pushes. In AFilledHoleIsFloor the moves RRrRR push
// the first crate two cells into the hole, walk onto the filled cell, and push the blue crate two
// cells onto its switch: four pushes in five moves. In SlideIntoAHoleFillsIt the l and the first r
// cancel out as movement and only spend two steps before the player goes on over the ice.
INSTANTIATE_TEST_SUITE_P(
    Rules, SolverBoards,
    testing::Values(
        BoardCase{"StraightPushes", {"# # # # # # #", "# P . L . l #", "# # # # # # #"}, 2, "rRR"},
        BoardCase{"IceSlideStopsAtTheWall", {"# # # # # # #", "# P L I I Il #", "# # # # # # #"}, 1, "R"},
        BoardCase{"IceSlidePassesASwitchOnIce",
                  {"# # # # # # # #", "# P L I Il I I #", "# # # # # # # #"},
                  std::nullopt,
                  ""},
        BoardCase{
            "IceSlideStopsOffTheIce", {"# # # # # # # #", "# P L I I l . #", "# # # # # # # #"}, 1, "R"},
        BoardCase{
            "IceSlideStopsAgainstACrate", {"# # # # # # # #", "# P L I Il Y . #", "# # # # # # # #"}, 1, "R"},
        BoardCase{"OpenHoleBlocksThePlayerAndSwallowsTheCrate",
                  {"# # # # # # # # #", "# P . . H L . l #", "# # # # # # # # #"},
                  std::nullopt,
                  ""},
        BoardCase{"AFilledHoleIsFloor",
                  {"# # # # # # # # #", "# P Y . H L . l #", "# # # # # # # # #"},
                  4,
                  "RRrRR"},
        BoardCase{"SlideIntoAHoleFillsIt",
                  {"# # # # # # # # #", "# P Y I H L . l #", "# # # # # # # # #"},
                  3,
                  "RlrrrRR"},
        BoardCase{"ArrowCarriesOntoTheSwitch", {"# # # # # #", "# P L > l #", "# # # # # #"}, 1, "R"},
        BoardCase{
            "ArrowChainTurnsTheCrate", {"# # # # # #", "# . . . l #", "# P L > ^ #", "# # # # # #"}, 1, "R"},
        BoardCase{"PlayerNeverWalksOntoArrows",
                  {"# # # # # # #", "# P > . L l #", "# # # # # # #"},
                  std::nullopt,
                  ""},
        BoardCase{"CrateOnAnArrowCannotBePushed",
                  {"# # # # # # #", "# P L > # l #", "# . . . . . #", "# # # # # # #"},
                  std::nullopt,
                  ""},
        BoardCase{
            "ArrowIntoThePlayerIsNeverUsed", {"# # # # # #", "# P L < l #", "# # # # # #"}, std::nullopt, ""},
        BoardCase{"SwitchOfAnotherColourIsFloor",
                  {"# # # # # # #", "# P R l . r #", "# . . L . . #", "# . . . . . #", "# # # # # # #"},
                  4,
                  ""},
        BoardCase{
            "NoCrateOfTheSwitchColour", {"# # # # # #", "# P R . l #", "# # # # # #"}, std::nullopt, ""},
        BoardCase{"LockedCrateBlocksForGood",
                  {"# # # # # # #", "# P L l L l #", "# # # # # # #"},
                  std::nullopt,
                  ""},
        BoardCase{"TwoColoursAndAnExtraCrate",
                  {"# # # # # # #", "# . . . . . #", "# P L . l . #", "# . B L b . #", "# . . . . . #",
                   "# # # # # # #"},
                  5,
                  ""},
        BoardCase{"CratesFrozenTogetherInACorner",
                  {"# # # # # #", "# L L . . #", "# L P . . #", "# . . l l #", "# # # # # #"},
                  std::nullopt,
                  ""}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

TEST(SolverLimits, StopsAtTheTimeLimitWithoutAnAnswer)
{
    // Six crates in an open room: far too many positions to search in no time at all.
    const std::string text = Level({"# # # # # # # # # #", "# . . . . . . . . #", "# . L . B . G . . #",
                                    "# . . . . . . . . #", "# . Y . R . L . P #", "# . . . . . . . . #",
                                    "# . r . g . b . . #", "# . l . y . l . . #", "# # # # # # # # # #"});
    const Solver::Result result = Solver::Solve(text, 0.0);
    // The limit is noticed only when the solver looks at the clock, so a very fast solve may still
    // finish; that run says nothing about the limit and is skipped.
    if (result.pushes)
        GTEST_SKIP() << "solved before the first time check";
    // Giving up must not look like a proof: the space is not exhausted and the answer stays
    // unknown.
    EXPECT_FALSE(result.exhausted);
    EXPECT_EQ(result.Solvable(), std::nullopt);
    EXPECT_EQ(result.gaveUp, Solver::Result::GaveUp::TIME);
}

TEST(SolverLimits, StopsAtTheMemoryLimitWithoutAnAnswerAndWithinIt)
{
    // Eight crates in an open room: the search needs a little more than a megabyte.
    const std::string text = Level({"# # # # # # # # # #", "# . . . . . . . . #", "# . L . B . G . . #",
                                    "# . . . . . . . . #", "# . Y . R . L . P #", "# . . B . . Y . . #",
                                    "# . r . g . b . y #", "# . l . y . l b . #", "# # # # # # # # # #"});
    const std::size_t limit = std::size_t{1} << 20;
    // The time limit is generous, so that memory is the limit reached first.
    const Solver::Result result = Solver::Solve(text, {.maxSeconds = 60, .maxBytes = limit});
    EXPECT_EQ(result.gaveUp, Solver::Result::GaveUp::MEMORY);
    EXPECT_EQ(result.Solvable(), std::nullopt);
    EXPECT_LE(result.bytes, limit);
    EXPECT_GT(result.stored, 1000) << "a megabyte holds thousands of positions";

    // The same level with 64 times the memory is solved, which shows that the limit stopped the
    // first run and not the level.
    const Solver::Result roomy = Solver::Solve(text, {.maxSeconds = 60, .maxBytes = std::size_t{64} << 20});
    EXPECT_EQ(roomy.gaveUp, Solver::Result::GaveUp::NO);
    EXPECT_TRUE(roomy.pushes);
}

TEST(SolverErrors, BadTextsAndBoardsThrowWithTheCell)
{
    EXPECT_THROW(Solver::Solve("{}\n", 1), std::runtime_error);
    try
    {
        Solver::Solve(Level({"# # # #", "# LB P #", "# # # #"}), 1);
        // `FAIL` records a failure and returns without throwing, so the handler below cannot
        // swallow it. An exception of another type would pass the handler and fail the test as
        // well.
        FAIL() << "two crates on one cell must be refused";
    }
    catch (const TileTool::Data::LevelFormatError& error)
    {
        // The second word of the second row holds two crates; cells are counted from one here.
        EXPECT_NE(std::string(error.what()).find("line 12: cell 2 holds a second crate"), std::string::npos)
            << error.what();
    }
    // This board has a crate and its switch but no player.
    EXPECT_THROW(Solver::Solve(Level({"# # # #", "# L l #", "# # # #"}), 1), std::invalid_argument);
}

TEST(SolverDistances, RelaxedPushesCountSlidesAsFree)
{
    // The crate at x 1 needs one push onto the ice to reach the switch at its far end.
    const Solver::Board board =
        Solver::Board::FromText(Level({"# # # # # # #", "# . L I I Il #", "# P . . . . #", "# # # # # # #"}));
    const Solver::PushDistances distances(board);
    const int crate = board.Crates().front().cell;
    // The crate travels three cells to the switch, but all of them belong to one slide, so the
    // distance is one push.
    EXPECT_EQ(distances.ToSwitch(0, crate), 1);
    EXPECT_TRUE(distances.IsLiveCell(crate, 0));
    // Live cells depend on the colour: the same cell is live for colour 0, which has a switch
    // here, and dead for colour 1.
    EXPECT_FALSE(distances.IsLiveCell(crate, 1)) << "no brown switch";
}

TEST(SolverWalks, PlayerKeepsOffTheWayOfASlidingCrate)
{
    EXPECT_EQ(Solver::WalkPlanner::StepsToWait(0), 1);
    // No wait still costs one step, so the result is not simply the time divided by the length of
    // a step.
    EXPECT_EQ(Solver::WalkPlanner::StepsToWait(0.3 + Solver::PushRules::FRAME_SLACK), 3);
    // The blue crate slides on for four cells after its push; the grey crate's push crosses that way,
    // so the player may push again only from his sixth step on.
    const std::string text = Level({"# # # # # # # # #", "# . . . . . . . #", "# . . . Y . . . #",
                                    "# P L I I I I l #", "# . . . y . . . #", "# # # # # # # # #"});
    const Solver::Board board = Solver::Board::FromText(text);
    const Solver::PushRules rules(board);
    // The grey crate stands in an earlier row of the text than the blue one, hence index 0.
    const int blue = board.Crates()[1].cell, grey = board.Crates()[0].cell;
    // The plan is given only the two pushes, each as a crate cell and a direction; the walk
    // between them is for the planner to find.
    const auto plan = Solver::WalkPlanner(rules).Build({{blue, Solver::RIGHT}, {grey, Solver::DOWN}});
    EXPECT_TRUE(plan.timingSafe);
    EXPECT_EQ(plan.pushes, 2);
    ASSERT_EQ(plan.moves.front(), 'R') << plan.moves;
    EXPECT_EQ(plan.moves.back(), 'D') << plan.moves;
    // Taking off the first and last letters, which are the pushes, leaves the walk. Five steps or
    // more there make the second push the sixth step or a later one.
    EXPECT_GE(plan.moves.size() - 2, std::size_t{5}) << plan.moves;
    // After the first push the player stands where the blue crate stood, so the walk is traced
    // from that cell.
    int cell = blue;
    for (std::size_t i = 1; i + 1 < plan.moves.size(); ++i)
    {
        // With two pushes in all and one at each end, the letters between them are lower case.
        // Their place in "udlr" must match the solver's direction numbers: u is 0 and r is 3.
        cell = board.Step(cell, static_cast<int>(std::string("udlr").find(plan.moves[i])));
        // The slide runs to the right along the blue crate's row, so any cell of that row beyond
        // its start is forbidden; the start itself is allowed.
        EXPECT_FALSE(board.GridY(cell) == board.GridY(blue) && board.GridX(cell) > board.GridX(blue))
            << "step " << i << " enters the sliding crate's way: " << plan.moves;
    }
    EXPECT_TRUE(PlaysToAWin(text, plan.moves, 2)) << plan.moves;
}

} // namespace

// An open square board: one player, five crates on one side, their switches on the other.
std::string OpenBoard(int side)
{
    std::vector<std::string> rows(side, std::string());
    for (int y = 0; y < side; ++y)
    {
        std::string row;
        for (int x = 0; x < side; ++x)
        {
            std::string cell = ".";
            for (int i = 0; i < 5; ++i)
            {
                // The crates stand in column 20 on rows 10, 22, 34, 46 and 58. With side 82 the
                // switches are in column 60 on rows 70 down to 22. With side 30 just the first two
                // crates and the first two switches fall inside the board, so colours and switches
                // still match.
                if (y == 10 + 12 * i && x == 20)
                    cell = std::string(1, "LBGYR"[i]);
                if (y == side - 12 - 12 * i && x == side - 22)
                    cell = std::string(1, "lbgyr"[i]);
            }
            if (y == side / 2 && x == side / 2)
                cell = "P";
            row += (x ? " " : "") + cell;
        }
        rows[y] = row;
    }
    return Level(rows);
}

TEST(SolverTimeLimit, ALimitThatHasPassedStopsEvenTheDistanceTables)
{
    // Preparing this board takes far longer than the limit; a solver that reads the clock only
    // now and then would still search hundreds of positions.
    const Solver::Result result = Solver::Solve(OpenBoard(82), 1e-6);
    // No position at all may be searched, so the limit must already act while the solver prepares.
    EXPECT_EQ(result.nodes, 0);
    EXPECT_EQ(result.Solvable(), std::nullopt);
    EXPECT_FALSE(result.exhausted);
    EXPECT_EQ(result.gaveUp, Solver::Result::GaveUp::TIME);

    const Solver::Board board = Solver::Board::FromText(OpenBoard(82));
    // The tables are also built on their own: a deadline of zero must leave them marked
    // incomplete, and the longest deadline must let the smaller board finish.
    EXPECT_FALSE(Solver::PushDistances(board, Solver::Deadline(0)).Complete());
    const Solver::Board small = Solver::Board::FromText(OpenBoard(30));
    EXPECT_TRUE(Solver::PushDistances(small, Solver::Deadline(Solver::Deadline::MAX_SECONDS)).Complete());
}

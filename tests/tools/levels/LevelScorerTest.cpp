/*
 * Checks on tiny hand-drawn levels how ice, arrows and holes are stripped from a level, how a
 * solution is replayed push by push, and how a level is rated against its stripped self. The arrow
 * level runs through several of the tests: its floor kinds are detected, its moves traced, and the
 * choices in that trace turn up again as the average and the widest choice of its rating. A change
 * to that level therefore shifts expected numbers in more than one place.
 */
#include "tools/levels/LevelScorer.h"

#include "level/LevelText.h"
#include "tests/support/LevelFile.h"
#include "tools/levels/SpecialFloors.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/SolutionTrace.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Solver::FloorKind;

std::string Level(const std::vector<std::string>& words)
{
    const auto rows = LevelFile::FromWords(words);
    // The start height is the row count less one, which puts the bottom row at y = 0: three rows
    // start at 2, seven at 6.
    return LevelFile::Text({.cameraSize = 8, .startPositionY = static_cast<int>(rows.size()) - 1}, rows);
}

// One push slides the crate home; on plain floor it takes three.
const std::string ICE_CORRIDOR = Level({"# # # # # # #", "# P L I I l #", "# # # # # # #"});
// The arrows carry the crate into a row the player never enters; without them it cannot get there.
const std::string ARROW_POCKET =
    Level({"# # # # # # # # #", "# r < < < < < < #", "# # # # # # # ^ #", "# . . . . . . . #",
           "# . . . . . R . #", "# . . . P . . . #", "# # # # # # # # #"});
// The hole lies beyond the switch: the level takes two pushes with it and without it.
const std::string IDLE_HOLE = Level({"# # # # # # #", "# P L . l H #", "# # # # # # #"});

// Indexes by the enum's numeric value, so the order of score.floors has to match FloorKind. The
// reference points into the score, which must outlive it; the tests keep each score in a named
// local.
const Solver::LevelScorer::Floor& FloorOf(const Solver::LevelScorer::Score& score, FloorKind kind)
{
    return score.floors[static_cast<std::size_t>(kind)];
}

TEST(SpecialFloors, PlainFloorTakesOnlyThatKindOutOfTheRows)
{
    // The header's keys hold the letters of holes and arrows ("cameraHorizontal", "cameraVertical");
    // a blank line in it counts for nothing.
    const std::string text = "\n" + Level({"# # # # #", "# P H V #", "# IL ^ l #", "# # # # #"});
    const std::string noArrows = Solver::SpecialFloors::WithPlainFloor(text, FloorKind::Arrows);
    const std::string noHoles = Solver::SpecialFloors::WithPlainFloor(text, FloorKind::Holes);
    const std::string noIce = Solver::SpecialFloors::WithPlainFloor(text, FloorKind::Ice);
    EXPECT_EQ(TileTool::Data::LevelText::Parse(noArrows).rows[1],
              (std::vector<std::string>{"#", "P", "H", "", "#"}));
    EXPECT_EQ(TileTool::Data::LevelText::Parse(noArrows).rows[2],
              (std::vector<std::string>{"#", "IL", "", "l", "#"}));
    EXPECT_EQ(TileTool::Data::LevelText::Parse(noHoles).rows[1],
              (std::vector<std::string>{"#", "P", "", "V", "#"}));
    // IL is a crate standing on ice: only the ice letter goes, and the crate, the arrow and the
    // switch stay.
    EXPECT_EQ(TileTool::Data::LevelText::Parse(noIce).rows[2],
              (std::vector<std::string>{"#", "L", "^", "l", "#"}));
    // The first "#;" opens the top wall row, so all that precedes it, the leading blank line
    // included, must come back unchanged.
    for (const std::string& plain : {noArrows, noHoles, noIce})
        EXPECT_EQ(plain.substr(0, plain.find("#;")), text.substr(0, text.find("#;"))) << "the header stays";
}

TEST(SpecialFloors, TellWhichKindsABoardHas)
{
    const Solver::Board board = Solver::Board::FromText(ARROW_POCKET);
    EXPECT_TRUE(Solver::SpecialFloors::BoardHas(board, FloorKind::Arrows));
    EXPECT_FALSE(Solver::SpecialFloors::BoardHas(board, FloorKind::Ice));
    EXPECT_FALSE(Solver::SpecialFloors::BoardHas(board, FloorKind::Holes));
}

TEST(SolutionTrace, FollowsEachPushToWhereTheCrateRestsAndCountsThePushesOnOffer)
{
    const Solver::Board board = Solver::Board::FromText(ARROW_POCKET);
    const Solver::PushRules rules(board);
    // Small letters walk and capitals push. With y counted from the bottom, the player goes from
    // (4, 1) to the left of the crate at (6, 2); R pushes it to (7, 2), d and r lead round below
    // it, and the two U pushes take it to (7, 3) and onto the arrow at (7, 4).
    const auto trace = Solver::SolutionTrace::Of(rules, "urRdrUU");
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].direction, Solver::RIGHT);
    // crateCell is where the crate stood before the push; on plain floor the path is just the next
    // cell.
    EXPECT_EQ(trace[0].path, std::vector<int>{board.Step(trace[0].crateCell, Solver::RIGHT)});
    EXPECT_EQ(trace[0].choices, 4) << "free on every side";
    EXPECT_EQ(trace[1].choices, 2) << "against the right wall: only up and down";
    // The last push rides up the column and along the top row to the switch.
    EXPECT_EQ(trace[2].path.size(), 8u);
    EXPECT_EQ(trace[2].path.back(), board.SwitchCells().front());
    // At (7, 3) the wall blocks the right side, and the cell above can be reached only through the
    // crate, so the push up alone is left.
    EXPECT_EQ(trace[2].choices, 1);
}

TEST(SolutionTrace, RefusesMovesTheRulesDoNotAllow)
{
    const Solver::Board board = Solver::Board::FromText(ARROW_POCKET);
    const Solver::PushRules rules(board);
    // In turn: a letter that is no move, a step into the bottom wall, a push with no crate ahead,
    // and one push too many after the crate has ridden off to the switch.
    for (const char* moves : {"x", "d", "U", "urRdrUUU"})
        EXPECT_THROW(Solver::SolutionTrace::Of(rules, moves), std::invalid_argument) << moves;
}

TEST(LevelScorer, TellsWhatEachSpecialFloorDoes)
{
    const auto ice = Solver::LevelScorer::Rate(ICE_CORRIDOR, 10);
    ASSERT_EQ(ice.result.pushes, 1);
    EXPECT_EQ(FloorOf(ice, FloorKind::Ice).uses, 1);
    EXPECT_EQ(FloorOf(ice, FloorKind::Ice).pushesWithout, 3);
    EXPECT_FALSE(FloorOf(ice, FloorKind::Arrows).present);
    // A kind the level lacks does not count against it, so the ice alone decides here.
    EXPECT_TRUE(ice.EveryFloorMatters());

    const auto arrows = Solver::LevelScorer::Rate(ARROW_POCKET, 10);
    ASSERT_EQ(arrows.result.pushes, 3);
    // On plain floor the crate can still be pushed up to the top wall, but the player stays below
    // it and cannot get to its right to push it left. With no solution there is no push count
    // either.
    EXPECT_EQ(FloorOf(arrows, FloorKind::Arrows).solvableWithout, false);
    EXPECT_FALSE(FloorOf(arrows, FloorKind::Arrows).pushesWithout);
    EXPECT_TRUE(arrows.EveryFloorMatters());
    EXPECT_DOUBLE_EQ(arrows.branching, (4 + 2 + 1) / 3.0);
    EXPECT_EQ(arrows.widestChoice, 4);

    const auto hole = Solver::LevelScorer::Rate(IDLE_HOLE, 10);
    ASSERT_EQ(hole.result.pushes, 2);
    EXPECT_EQ(FloorOf(hole, FloorKind::Holes).uses, 0);
    EXPECT_EQ(FloorOf(hole, FloorKind::Holes).pushesWithout, 2);
    // Matters is given the level's own fewest pushes. The count without the hole is the same and
    // no push uses it, so it makes no difference, and one such kind fails the whole level.
    EXPECT_FALSE(FloorOf(hole, FloorKind::Holes).Matters(2));
    EXPECT_FALSE(hole.EveryFloorMatters());
}

TEST(LevelScorer, AnUnwinnableLevelGetsNoFloorVerdicts)
{
    // The crate is R and the only switch is l, so resting on it wins nothing. The verdict is false
    // even though the board has no special floor that could be idle.
    const auto score = Solver::LevelScorer::Rate(Level({"# # # # # #", "# P . R l #", "# # # # # #"}), 10);
    EXPECT_EQ(score.result.Solvable(), false);
    EXPECT_FALSE(score.EveryFloorMatters());
}

} // namespace

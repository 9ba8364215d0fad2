/*
 * Compares small boards written as words and checks how alike the comparison finds them. Looks
 * turns the words into level text, parses that into a board and wraps it for Compare. A score of
 * exactly 1.0 means the same board, and NEAR_COPY is the threshold that separates a reworked copy
 * from a new layout.
 */
#include "tools/levels/BoardLikeness.h"

#include "tests/support/LevelFile.h"
#include "tools/solver/Board.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

Solver::BoardLikeness Looks(const std::vector<std::string>& words, int startX = 0)
{
    const auto rows = LevelFile::FromWords(words);
    return Solver::BoardLikeness(Solver::Board::FromText(LevelFile::Text(
        {.cameraSize = 8, .startPositionX = startX, .startPositionY = static_cast<int>(rows.size())}, rows)));
}

// A board with a shape of its own, ice, an arrow pointing right and a hole.
const std::vector<std::string> BOARD = {"# # # # # # #", "# . . . . # #", "# . IL > . l #",
                                        "# P # H R . #", "# . . . r . #", "# # # # # # #"};
// The same turned a quarter anticlockwise (the arrow now points up) and mirrored left to right.
const std::vector<std::string> TURNED = {"# # # # # #",  "# # l . . #", "# . . R r #", "# . ^ H . #",
                                         "# . IL # . #", "# . . P . #", "# # # # # #"};
const std::vector<std::string> MIRRORED = {"# # # # # # #", "# # . . . . #", "# l . < IL . #",
                                           "# . R H # P #", "# . r . . . #", "# # # # # # #"};

TEST(BoardLikeness, ABoardTurnedMirroredOrMovedIsTheSameBoard)
{
    const auto board = Looks(BOARD);
    EXPECT_DOUBLE_EQ(board.Compare(Looks(BOARD, 7)), 1.0);
    EXPECT_DOUBLE_EQ(board.Compare(Looks(TURNED)), 1.0);
    EXPECT_DOUBLE_EQ(board.Compare(Looks(MIRRORED)), 1.0);
    // Comparing the other way round must give the same score.
    EXPECT_DOUBLE_EQ(Looks(MIRRORED).Compare(board), 1.0);
}

// The wrong arrow is the one cell that differs from a true mirror image, so the score falls below
// 1.0 but stays above 0.9.
TEST(BoardLikeness, AnArrowThatDoesNotTurnWithTheBoardCounts)
{
    auto wrongArrow = MIRRORED;
    wrongArrow[2] = "# l . > IL . #";
    const double alike = Looks(BOARD).Compare(Looks(wrongArrow));
    EXPECT_LT(alike, 1.0);
    EXPECT_GT(alike, 0.9);
}

TEST(BoardLikeness, MovingAPieceOrTwoKeepsANearCopyAndANewLayoutIsNone)
{
    auto moved = BOARD;
    // Two cells change here: the one the switch leaves and the one it enters.
    moved[4] = "# . . r . . #"; // the switch one cell left
    EXPECT_GE(Looks(BOARD).Compare(Looks(moved)), Solver::BoardLikeness::NEAR_COPY);
    const std::vector<std::string> other = {"# # # # # # #", "# l I I I . #", "# . # . # . #",
                                            "# . L . . P #", "# . . V . . #", "# # # # # # #"};
    EXPECT_LT(Looks(BOARD).Compare(Looks(other)), Solver::BoardLikeness::NEAR_COPY);
}

// The player moves from column 1 to column 5. The thicker walls grow the grid from 7 by 6 to 9 by
// 7 cells, with the extra row on top only, so the room also sits at another offset.
TEST(BoardLikeness, ThePlayersStartAndTheWallsAroundTheRoomDoNotCount)
{
    auto elsewhere = BOARD;
    elsewhere[3] = "# . # H R P #";
    auto thickWalls = BOARD;
    for (auto& row : thickWalls)
        row = "# " + row + " #";
    thickWalls.insert(thickWalls.begin(), "# # # # # # # # #");
    EXPECT_DOUBLE_EQ(Looks(BOARD).Compare(Looks(elsewhere)), 1.0);
    EXPECT_DOUBLE_EQ(Looks(BOARD).Compare(Looks(thickWalls)), 1.0);
}

} // namespace

// The game's rules for a level's camera and its star limits, which every shipped level keeps and
// every level that comes without them (a collection's) is given.
#include "level/LevelFraming.h"

#include "level/StarLimits.h"

#include <gtest/gtest.h>

using TileTool::Data::LevelFraming;
using TileTool::Data::StarLimits;

namespace
{

struct StarCase
{
    int fewest;
    StarLimits limits;
};

TEST(StarLimits, TwoStarsGiveThreeTenthsMoreAndOneStarTwiceAndFourMore)
{
    for (const StarCase& c :
         {StarCase{0, {0, 2, 4}}, StarCase{3, {3, 5, 10}}, StarCase{6, {6, 8, 16}},
          StarCase{10, {10, 13, 24}}, StarCase{14, {14, 19, 32}}, StarCase{30, {30, 39, 64}},
          StarCase{44, {44, 58, 92}}, StarCase{57, {57, 75, 118}}})
        EXPECT_EQ(StarLimits::For(c.fewest), c.limits) << c.fewest << " pushes";
}

TEST(LevelFraming, CentresTheBoardInTheBoardAreaWithRoomOnItsTighterSide)
{
    // A board 9 wide and 13 tall is as tall as the area allows; 8 wide and 3 tall is as wide.
    const auto tall = LevelFraming::Frame(0, 8, 0, 12);
    EXPECT_DOUBLE_EQ(tall.size, 13.55);
    EXPECT_DOUBLE_EQ(tall.horizontal, 4.5);
    EXPECT_DOUBLE_EQ(tall.vertical, 5.117);
    const auto wide = LevelFraming::Frame(0, 7, 0, 2);
    EXPECT_DOUBLE_EQ(wide.size, 8.2);
    EXPECT_DOUBLE_EQ(wide.horizontal, 4);
    EXPECT_DOUBLE_EQ(wide.vertical, 0.663);
    const auto moved = LevelFraming::Frame(-3, 4, 10, 12);
    EXPECT_DOUBLE_EQ(moved.size, wide.size);
    EXPECT_DOUBLE_EQ(moved.horizontal, 1);
    EXPECT_DOUBLE_EQ(moved.vertical, 10.663);
}

TEST(LevelFraming, ACellStaysLargeEnoughToTapUpToThirteenCellsEachWay)
{
    EXPECT_GE(LevelFraming::CellPixels(LevelFraming::Frame(0, 12, 0, 12).size),
              LevelFraming::MIN_CELL_PIXELS);
    EXPECT_LT(LevelFraming::CellPixels(LevelFraming::Frame(0, 0, 0, 13).size), LevelFraming::MIN_CELL_PIXELS);
    EXPECT_LT(LevelFraming::CellPixels(LevelFraming::Frame(0, 13, 0, 0).size), LevelFraming::MIN_CELL_PIXELS);
}

} // namespace

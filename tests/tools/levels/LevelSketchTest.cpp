#include "tools/levels/LevelSketch.h"

#include "level/LevelCatalog.h"
#include "level/LevelText.h"
#include "tests/support/LevelFile.h"
#include "tools/levels/LevelFraming.h"
#include "tools/levels/StarLimits.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{

const std::string LEVELS_DIR = std::string(CRATESWITCH_TEST_DATA) + "/../assets/Level";

std::string ShippedLevel(int level)
{
    std::ifstream in(LEVELS_DIR + "/level_" + std::to_string(level) + ".txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RowsText(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& row : LevelFile::FromWords(words))
        text += row + "\n";
    return text;
}

// The framing and the star limits are the rules every shipped level was made by: each one, framed
// again from its rows and its fewest pushes, reads back byte for byte.
TEST(LevelSketch, FramesEveryShippedLevelAsItShips)
{
    for (int level = 1; level <= TileTool::Data::LEVEL_COUNT; ++level)
    {
        const std::string text = ShippedLevel(level);
        ASSERT_FALSE(text.empty()) << "level " << level;
        const int star3 = TileTool::Data::LevelText::Parse(text).data.star3;
        EXPECT_EQ(Solver::LevelSketch::FromText(text).ToText(star3), text) << "level " << level;
    }
}

TEST(LevelSketch, RowsAloneStartWithTheBottomRowAtZero)
{
    const auto sketch = Solver::LevelSketch::FromText(RowsText({"# # # #", "# P L l #", "# # # # #"}));
    EXPECT_EQ(sketch.Width(), 5);
    EXPECT_EQ(sketch.Height(), 3);
    const auto level = TileTool::Data::LevelText::Parse(sketch.ToText(2));
    EXPECT_EQ(level.data.startPositionX, 0);
    EXPECT_EQ(level.data.startPositionY, 2);
    EXPECT_EQ(level.rows[1][2], "L");
}

TEST(LevelSketch, ReadsCellsBeyondAShortRowAsEmptyAndGrowsARowWhenSet)
{
    auto sketch = Solver::LevelSketch::FromText("#;P\r\n#;;L;l;#\n");
    EXPECT_EQ(sketch.At(1, 0), "P") << "the carriage return of a CR LF text is no code";
    EXPECT_EQ(sketch.At(4, 0), "");
    sketch.Set(6, 0, "#");
    EXPECT_EQ(sketch.Width(), 7);
    EXPECT_EQ(sketch.At(6, 0), "#");
    EXPECT_EQ(sketch.At(5, 0), "");
}

TEST(LevelSketch, RefusesATextWithNoRowsAndABrokenHeader)
{
    EXPECT_THROW(Solver::LevelSketch::FromText("\n\n"), std::invalid_argument);
    EXPECT_THROW(Solver::LevelSketch::FromText("{\n\"star3\": 1\n}\n#;P\n"),
                 TileTool::Data::LevelFormatError);
}

struct StarCase
{
    int fewest;
    Solver::StarLimits limits;
};

TEST(StarLimits, TwoStarsGiveThreeTenthsMoreAndOneStarTwiceAndFourMore)
{
    for (const StarCase& c :
         {StarCase{0, {0, 2, 4}}, StarCase{3, {3, 5, 10}}, StarCase{6, {6, 8, 16}},
          StarCase{10, {10, 13, 24}}, StarCase{14, {14, 19, 32}}, StarCase{30, {30, 39, 64}},
          StarCase{44, {44, 58, 92}}, StarCase{57, {57, 75, 118}}})
        EXPECT_EQ(Solver::StarLimits::For(c.fewest), c.limits) << c.fewest << " pushes";
}

TEST(LevelFraming, CentresTheBoardInTheBoardAreaWithRoomOnItsTighterSide)
{
    // A board 9 wide and 13 tall is as tall as the area allows; 8 wide and 3 tall is as wide.
    const auto tall = Solver::LevelFraming::Frame(0, 8, 0, 12);
    EXPECT_DOUBLE_EQ(tall.size, 13.55);
    EXPECT_DOUBLE_EQ(tall.horizontal, 4.5);
    EXPECT_DOUBLE_EQ(tall.vertical, 5.117);
    const auto wide = Solver::LevelFraming::Frame(0, 7, 0, 2);
    EXPECT_DOUBLE_EQ(wide.size, 8.2);
    EXPECT_DOUBLE_EQ(wide.horizontal, 4);
    EXPECT_DOUBLE_EQ(wide.vertical, 0.663);
    const auto moved = Solver::LevelFraming::Frame(-3, 4, 10, 12);
    EXPECT_DOUBLE_EQ(moved.size, wide.size);
    EXPECT_DOUBLE_EQ(moved.horizontal, 1);
    EXPECT_DOUBLE_EQ(moved.vertical, 10.663);
}

TEST(LevelFraming, ACellStaysLargeEnoughToTapUpToThirteenCellsEachWay)
{
    using Solver::LevelFraming;
    EXPECT_GE(LevelFraming::CellPixels(LevelFraming::Frame(0, 12, 0, 12).size),
              LevelFraming::MIN_CELL_PIXELS);
    EXPECT_LT(LevelFraming::CellPixels(LevelFraming::Frame(0, 0, 0, 13).size), LevelFraming::MIN_CELL_PIXELS);
    EXPECT_LT(LevelFraming::CellPixels(LevelFraming::Frame(0, 13, 0, 0).size), LevelFraming::MIN_CELL_PIXELS);
}

} // namespace

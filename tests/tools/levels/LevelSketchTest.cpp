/*
 * Checks that a sketch reads level text with or without a header and writes it back with a header
 * worked out from the rows and a push count. The shipped files are the reference for that framing,
 * while short made-up texts cover uneven rows, cells set outside the grid and refused input.
 */
#include "tools/levels/LevelSketch.h"

#include "level/LevelCatalog.h"
#include "level/LevelText.h"
#include "tests/support/LevelFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{

const std::string LEVELS_DIR = std::string(CRATESWITCH_TEST_DATA) + "/../assets/Level";

// Binary mode keeps line ends as they are on disk, which a byte-for-byte comparison needs. A file
// that cannot be opened gives an empty string, so callers must check for that.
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
    // The top row is one cell short, so the width of 5 comes from the longest row.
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
    // Row 0 holds two cells; setting x = 6 stretches it to seven, and the skipped ones read as
    // empty.
    sketch.Set(6, 0, "#");
    EXPECT_EQ(sketch.Width(), 7);
    EXPECT_EQ(sketch.At(6, 0), "#");
    EXPECT_EQ(sketch.At(5, 0), "");
}

TEST(LevelSketch, RefusesATextWithNoRowsAndABrokenHeader)
{
    EXPECT_THROW(Solver::LevelSketch::FromText("\n\n"), std::invalid_argument);
    // A header may be left out altogether, but one that holds star3 alone is refused.
    EXPECT_THROW(Solver::LevelSketch::FromText("{\n\"star3\": 1\n}\n#;P\n"),
                 TileTool::Data::LevelFormatError);
}

} // namespace

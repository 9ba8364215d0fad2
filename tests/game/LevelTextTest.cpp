/*
 * Checks the reading of level text into rows and header data, and the small data types that go
 * with it. Most cases build a text of ten header lines followed by board rows, pass it to the
 * parser, and compare the rows, sizes and grid coordinates that come out. Two tables drive the
 * parser: one of texts that must parse, one of texts that must be refused with a given message.
 * The remaining tests cover tile counting, the printed form and reset of the header data, and the
 * pairing of crates with switches.
 */
#include "level/LevelText.h"

#include "level/LevelData.h"
#include "level/Tiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using TileTool::Data::LevelData;
using TileTool::Data::LevelFormatError;
using TileTool::Data::LevelText;
using TileTool::Data::ParsedLevel;
using TileTool::Data::Tiles;

namespace
{

using Rows = std::vector<std::vector<std::string>>;

// A header spread over ten lines, as the shipped levels write it.
std::string Header(const std::string& startX = "0", const std::string& startY = "4",
                   const std::string& countX = "0", const std::string& lineEnd = "\n")
{
    // The closing brace shares the tenth line with countX, so whatever is appended after this text
    // is already the first board row.
    return "{" + lineEnd + "\"star3\": 3," + lineEnd + "\"star2\": 5," + lineEnd + "\"star1\": 10," +
           lineEnd + "\"cameraSize\": 8," + lineEnd + "\"cameraHorizontal\": 2.5," + lineEnd +
           "\"cameraVertical\": -1," + lineEnd + "\"startPositionX\": " + startX + "," + lineEnd +
           "\"startPositionY\": " + startY + "," + lineEnd + "\"countX\": " + countX + "}" + lineEnd;
}

// One text that must parse, with the cells and the width it must give.
struct ParseCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string text;
    Rows rows;
    // The larger of the header's countX and the widest row, not simply the header's number.
    int countX;
};

class LevelTextParse : public testing::TestWithParam<ParseCase>
{
};

// The star and camera values can be fixed here because each case has the same ones in its header;
// only rows and widths differ. The switch count must stay 0 after parsing, even where the rows
// hold switch codes such as the 'l' in "Ll".
TEST_P(LevelTextParse, GivesRowsAndSizes)
{
    const ParseCase& c = GetParam();
    const ParsedLevel level = LevelText::Parse(c.text);
    EXPECT_EQ(level.rows, c.rows);
    EXPECT_EQ(level.data.countY, static_cast<int>(c.rows.size()));
    EXPECT_EQ(level.data.countX, c.countX);
    EXPECT_EQ(level.data.star3, 3);
    EXPECT_EQ(level.data.star1, 10);
    EXPECT_FLOAT_EQ(level.data.cameraHorizontal, 2.5f);
    EXPECT_EQ(level.data.SwitchCount(), 0);
}

// Width examples: a header countX of 12 over the row "#;#" stays 12, while a header countX of 2
// under the row "#;;;#" grows to 4, since its empty cells count. Blank lines are dropped inside
// the header as well as between rows, so they never use up one of the ten header lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextParse,
    testing::Values(
        ParseCase{"PlainRows", Header() + "#;#;#\n#;P;#\n", {{"#", "#", "#"}, {"#", "P", "#"}}, 3},
        ParseCase{
            "BlankLinesAnywhere",
            "\n\n" +
                std::string("{\n\n\"star3\": 3,\n\"star2\": 5,\n\n\"star1\": 10,\n\"cameraSize\": 8,\n") +
                "\"cameraHorizontal\": 2.5,\n\"cameraVertical\": -1,\n\"startPositionX\": 0,\n\n" +
                "\"startPositionY\": 4,\n\"countX\": 0}\n\n\n#;#\n\n\nP\n\n",
            {{"#", "#"}, {"P"}},
            2},
        ParseCase{"CrLfKeepsTheReturnInTheLastCell",
                  Header("0", "4", "0", "\r\n") + "#;P\r\n#\r\n",
                  {{"#", "P\r"}, {"#\r"}},
                  2},
        ParseCase{
            "EmptyCellsKeepTheirPlace", Header() + ";#\n#;\n;;\n", {{"", "#"}, {"#", ""}, {"", "", ""}}, 3},
        ParseCase{"SeveralCodesInOneCell", Header() + "Ll;Ir;#P\n", {{"Ll", "Ir", "#P"}}, 3},
        ParseCase{"ExactlyTenLinesHasNoRows", Header("0", "4", "7"), {}, 7},
        ParseCase{"HeaderCountXLargerThanRows", Header("0", "4", "12") + "#;#\n", {{"#", "#"}}, 12},
        ParseCase{
            "WidestRowWinsOverHeader", Header("0", "4", "2") + "#\n#;;;#\n", {{"#"}, {"#", "", "", "#"}}, 4}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct FailCase
{
    const char* name;
    std::string text;
    // Only a part of the message is compared, so the wording around it may change freely.
    std::string messagePart;
};

class LevelTextFailure : public testing::TestWithParam<FailCase>
{
};

// Only LevelFormatError is caught: an exception of another type fails the test, as does a parse
// that succeeds.
TEST_P(LevelTextFailure, ThrowsAClearMessage)
{
    const FailCase& c = GetParam();
    try
    {
        LevelText::Parse(c.text);
        FAIL() << "expected a LevelFormatError";
    }
    catch (const LevelFormatError& error)
    {
        EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
    }
}

// SevenLines has eight lines, one of them blank, and the lone comma and the "#" row both count,
// which gives 7. The other non-empty texts fill all ten header lines, so they get past the line
// count and fail on the JSON itself, on its being an array, or on the type of star3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextFailure,
    testing::Values(
        FailCase{"Empty", "", "has 0 non-empty lines; a level needs a ten-line header"},
        FailCase{"SevenLines", "{\n\"star3\":1,\n\n\"star2\":2\n,\n\"x\":1\n}\n#\n",
                 "has 7 non-empty lines; a level needs a ten-line header"},
        FailCase{"HeaderNotJson", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n#;#\n", "not a usable JSON object"},
        FailCase{"HeaderAnArray", "[\n1,\n2,\n3,\n4,\n5,\n6,\n7,\n8\n]\n", "not a usable JSON object"},
        FailCase{"WrongKindOfValue",
                 "{\n\"star3\": \"many\",\n\"a\":1,\n\"b\":1,\n\"c\":1,\n\"d\":1,\n\"e\":1,\n\"f\":1,\n"
                 "\"g\":1,\n\"h\":1}\n",
                 "star3"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// Row r lies at startPositionY - r and column c at startPositionX + c: with a start of (-3, 4),
// row 5 is at y = -1 and column 1 at x = -2.
TEST(LevelTextCoordinates, RowsGoDownFromTheStartAndNegativeCellsAreValid)
{
    const std::string rows = "#\n#\n#\n#\n#\n;#\n";
    const ParsedLevel level = LevelText::Parse(Header("-3", "4") + rows);
    EXPECT_EQ(level.GridY(0), 4);
    EXPECT_EQ(level.GridY(1), 3);
    EXPECT_EQ(level.GridY(4), 0);
    EXPECT_EQ(level.GridY(5), -1);
    EXPECT_EQ(level.GridX(0), -3);
    EXPECT_EQ(level.GridX(1), -2);
    EXPECT_EQ(level.rows[5], (std::vector<std::string>{"", "#"}));
}

// The count is the number of separators plus one, so an empty line still has one tile and ";;" has
// three.
TEST(LevelTextCountTiles, CountsPiecesBetweenSeparators)
{
    const std::vector<std::pair<std::string, int>> cases = {{"", 1},   {"#", 1},     {"#;", 2},   {";#", 2},
                                                            {";;", 3}, {"L;l;#", 3}, {"#;P\r", 2}};
    for (const auto& [line, count] : cases)
        EXPECT_EQ(LevelText::CountTiles(line), count) << '"' << line << '"';
}

// The printed form has eight fields; countX, countY and the switch count are not among them.
TEST(LevelDataText, FreshRecordShowsEightZeros)
{
    EXPECT_EQ(LevelData().ToString(),
              "[star3:0,star2:0,star1:0,cameraSize:0,cameraHorizontal:0,cameraVertical:0,"
              "startPositionX:0,startPositionY:0]");
}

// The three counts are set to non-zero values so that they would show if they were ever printed.
TEST(LevelDataText, FloatsInTheirUsualFormAndNoCounts)
{
    LevelData data;
    data.star3 = 7;
    data.star2 = 9;
    data.star1 = 18;
    data.cameraSize = 8;
    data.cameraHorizontal = 2.5f;
    data.cameraVertical = -0.75f;
    data.startPositionX = -2;
    data.startPositionY = 11;
    data.countX = 9;
    data.countY = 12;
    data.SetSwitchCount(4);
    EXPECT_EQ(data.ToString(),
              "[star3:7,star2:9,star1:18,cameraSize:8,cameraHorizontal:2.5,cameraVertical:-0.75,"
              "startPositionX:-2,startPositionY:11]");
}

// ToString leaves out the counts, so they are checked on their own: countX goes from the header's
// 6 to 0, while the switch count of 5 stays.
TEST(LevelDataReset, ZerosTheFieldsButKeepsTheSwitchCount)
{
    LevelData data = LevelText::Parse(Header("3", "4", "6")).data;
    data.SetSwitchCount(5);
    data.Reset();
    EXPECT_EQ(data.ToString(), LevelData().ToString());
    EXPECT_EQ(data.countX, 0);
    EXPECT_EQ(data.countY, 0);
    EXPECT_EQ(data.SwitchCount(), 5);
}

// The keys a to d only bring the header up to ten lines. With no rows after it, countY is 0 in
// spite of the header's 40, and star2, which the header lacks, stays 0.
TEST(LevelDataHeader, SwitchCountIsNeverReadAndUnknownKeysAreIgnored)
{
    const std::string text =
        "{\n\"SwitchCount\": 9,\n\"switchCount\": 9,\n\"colour\": \"red\",\n\"star3\": 2,\n"
        "\"a\": 1,\n\"b\": 1,\n\"c\": 1,\n\"d\": 1,\n\"countY\": 40}\n";
    const ParsedLevel level = LevelText::Parse(text);
    EXPECT_EQ(level.data.SwitchCount(), 0);
    EXPECT_EQ(level.data.star3, 2);
    EXPECT_EQ(level.data.star2, 0);
    EXPECT_EQ(level.data.countY, 0) << "countY always comes from the rows";
}

// The lookup goes from crate to switch only: a lower-case code such as 'l' gives NONE, just like
// codes that are no crate.
TEST(TilesPairing, CrateCodesBelongToTheirLowerCaseSwitch)
{
    const std::vector<std::pair<char, char>> cases = {{Tiles::BLUE_CRATE, Tiles::BLUE_SWITCH},
                                                      {Tiles::BROWN_CRATE, Tiles::BROWN_SWITCH},
                                                      {Tiles::GREEN_CRATE, Tiles::GREEN_SWITCH},
                                                      {Tiles::GREY_CRATE, Tiles::GREY_SWITCH},
                                                      {Tiles::RED_CRATE, Tiles::RED_SWITCH},
                                                      {'l', Tiles::NONE},
                                                      {'P', Tiles::NONE},
                                                      {'#', Tiles::NONE},
                                                      {'X', Tiles::NONE}};
    for (const auto& [crate, expected] : cases)
        EXPECT_EQ(Tiles::SwitchForCrate(crate), expected) << crate;
    // The separator exists both as a string and as a character, and the two must stay equal.
    EXPECT_EQ(std::string(Tiles::SEPARATOR), std::string(1, Tiles::SEPARATOR_CHAR));
}

} // namespace

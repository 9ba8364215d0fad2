/*
 * Checks that level text turns into the right rows, header fields and grid coordinates, and that
 * faulty text is refused with a message a person can act on. Small builders assemble a ten-line
 * header and append rows, so a case differs from a valid level only in the part under test.
 * Parameterised suites pass these texts to LevelText::Parse and compare either the ParsedLevel or
 * the LevelFormatError. Plain tests cover size and coordinate limits, the separate info text,
 * LevelData's printing and resetting, crate and switch pairing, and names. Line numbers in the
 * expected messages depend on the layout the builders produce.
 */
#include "level/LevelText.h"

#include "level/LevelContents.h"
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
    // The opening brace has a line of its own and the closing one shares the countX line, which
    // makes exactly ten lines. Values are pasted in unquoted, and lineEnd also follows the last
    // line, so rows can be appended directly.
    return "{" + lineEnd + "\"star3\": 3," + lineEnd + "\"star2\": 5," + lineEnd + "\"star1\": 10," +
           lineEnd + "\"cameraSize\": 8," + lineEnd + "\"cameraHorizontal\": 2.5," + lineEnd +
           "\"cameraVertical\": -1," + lineEnd + "\"startPositionX\": " + startX + "," + lineEnd +
           "\"startPositionY\": " + startY + "," + lineEnd + "\"countX\": " + countX + "}" + lineEnd;
}

// One readable level and what must come out of it. The star and camera values are not stored here,
// because each case's header uses the same ones and the test body checks them as constants.
struct ParseCase
{
    // Becomes part of the generated test's name, so it must be unique within its suite and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::string text;
    // Cells exactly as split, including empty ones and any trailing carriage return.
    Rows rows;
    // The expected final width, which is the larger of the header's countX and the longest row's
    // cell count.
    int countX;
};

class LevelTextParse : public testing::TestWithParam<ParseCase>
{
};

// The switch count must still be 0 after parsing, even for rows that contain switch codes such as
// "Ll": Parse leaves that count for others to set through SetSwitchCount.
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

// Width is worked out after the split: "#" and "#;;;#" under a header countX of 2 give 4 cells at
// most, so 4 wins, while a header value of 12 over "#;#" stays 12. With no rows the header's 7
// stands alone. Two separators make three cells, so ";;" is a row of three empty cells and not a
// blank line.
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

// A text that must be refused, with a fragment of the expected message. Only a fragment is
// compared, so the wording around it can change without breaking the case.
struct FailCase
{
    const char* name;
    std::string text;
    std::string messagePart;
};

class LevelTextFailure : public testing::TestWithParam<FailCase>
{
};

// The message of the LevelFormatError reading `text` throws, or "(read)" when it throws none.
std::string Refusal(const std::string& text)
{
    // The parsed level is dropped, since only the throw matters. Other exception types are not
    // caught here, so they reach GoogleTest and fail the test instead of passing as a refusal.
    try
    {
        LevelText::Parse(text);
    }
    catch (const LevelFormatError& error)
    {
        return error.what();
    }
    return "(read)";
}

// If the text is read after all, Refusal returns "(read)", which contains none of the expected
// fragments, so the case fails and prints that word.
TEST_P(LevelTextFailure, ThrowsAClearMessage)
{
    const std::string message = Refusal(GetParam().text);
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
}

// The first cases concern the header: blank lines do not count towards the ten, so "SevenLines"
// has eight lines but seven non-empty ones, the row "#" included. The array and the wrongly typed
// value are spread over exactly ten lines to get past that count and reach the JSON checks. The
// rest put two pieces of one kind in a cell; cells are numbered from 1, so in "P;;H x H" the empty
// second cell makes the faulty one cell 3.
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
                 "star3"},
        // A second piece of one kind in a cell has no meaning the rules could give it; the header
        // ends on line 10, so the first row is line 11.
        FailCase{"TwoCrates", Header() + "#;LB;P\n",
                 "line 11: cell 2 holds a second crate (\"B\" after \"L\")"},
        FailCase{"TwoCratesOfOneColour", Header() + "#;P\n#;RR\n", "line 12: cell 2 holds a second crate"},
        FailCase{"TwoSwitches", Header() + "P;lbx\n", "line 11: cell 2 holds a second switch"},
        FailCase{"TwoHoles", Header() + "P;;H x H\n", "line 11: cell 3 holds a second hole"},
        FailCase{"TwoWalls", Header() + "##;P\n", "line 11: cell 1 holds a second wall"},
        FailCase{"TwoIceFloors", Header() + "P;II\n", "cell 2 holds a second ice floor"},
        FailCase{"TwoArrows", Header() + "P;^>\n", "cell 2 holds a second arrow"},
        FailCase{"TwoPlayerStarts", Header() + "PP\n", "cell 1 holds a second player start"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// The shipped header layout, one field per line from line 2 to line 10, with one field's value
// replaced (or the field left out when the value is empty).
std::string HeaderWith(const std::string& key, const std::string& value)
{
    const std::vector<std::pair<std::string, std::string>> fields = {{"star3", "3"},
                                                                     {"star2", "5"},
                                                                     {"star1", "10"},
                                                                     {"cameraSize", "8"},
                                                                     {"cameraHorizontal", "2.5"},
                                                                     {"cameraVertical", "-1"},
                                                                     {"startPositionX", "0"},
                                                                     {"startPositionY", "4"},
                                                                     {"countX", "0"}};
    std::string text = "{\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        // An unknown key matches no entry and yields the standard header unchanged.
        const auto& [name, standard] = fields[i];
        const std::string& shown = name == key ? value : standard;
        text += name == key && value.empty() ? "\"unused\": 0" : "\"" + name + "\": " + shown;
        // The last field takes the closing brace in place of a comma, because JSON allows no
        // trailing comma.
        text += i + 1 < fields.size() ? ",\n" : "}\n";
    }
    return text;
}

// A faulty level with the place the error must point to, so that both the structured details and
// the message text can be checked.
struct HeaderFault
{
    const char* name;
    std::string text;
    int line;
    // Empty when the fault cannot be tied to one field, as with a syntax error or a row outside
    // the grid.
    const char* field;
    const char* messagePart;
};

class LevelHeaderFault : public testing::TestWithParam<HeaderFault>
{
};

// Line and field must be available from the exception itself as well as in the message, so a
// caller need not pick the text apart.
TEST_P(LevelHeaderFault, IsRefusedNamingTheLineAndTheFieldInPlainWords)
{
    const HeaderFault& c = GetParam();
    try
    {
        LevelText::Parse(c.text);
        FAIL() << "expected a LevelFormatError";
    }
    catch (const LevelFormatError& error)
    {
        const std::string message = error.what();
        EXPECT_EQ(error.Line(), c.line) << message;
        EXPECT_EQ(error.Field(), c.field) << message;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: the message has to open with the line number.
        EXPECT_EQ(message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        // These two phrases belong to a JSON library's own error wording, which must not leak into
        // a message meant for level authors.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        EXPECT_EQ(message.find("parse error at"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelHeaderFault,
    testing::Values(
        HeaderFault{"StartFarRight", HeaderWith("startPositionX", "2147483647") + "P\n", 8, "startPositionX",
                    "from -65536 to 65536, not 2147483647"},
        HeaderFault{"StartNearTheLimit", HeaderWith("startPositionY", "-2147483645") + "P\n", 9,
                    "startPositionY", "from -65536 to 65536"},
        HeaderFault{"StartWhereFloatsFreeze", HeaderWith("startPositionX", "1048576") + "P\n", 8,
                    "startPositionX", "not 1048576"},
        HeaderFault{"NumberBeyondAnInt", HeaderWith("star3", "99999999999") + "P\n", 2, "star3", "too large"},
        HeaderFault{"TrueIsNoNumber", HeaderWith("star2", "true") + "P\n", 3, "star2",
                    "whole number, not true"},
        HeaderFault{"FractionIsNoWholeNumber", HeaderWith("star1", "0.7") + "P\n", 4, "star1",
                    "whole number, not 0.7"},
        HeaderFault{"NegativeThreshold", HeaderWith("star1", "-1") + "P\n", 4, "star1", "from 0 to 1000000"},
        HeaderFault{"CameraSizeZero", HeaderWith("cameraSize", "0") + "P\n", 5, "cameraSize",
                    "from 0.5 to 131072, not 0"},
        HeaderFault{"CameraSizeNegative", HeaderWith("cameraSize", "-4") + "P\n", 5, "cameraSize", "not -4"},
        HeaderFault{"CameraSizeBeyondAFloat", HeaderWith("cameraSize", "1e39") + "P\n", 5, "cameraSize",
                    "too large"},
        HeaderFault{"CameraSizeTiny", HeaderWith("cameraSize", "1e-40") + "P\n", 5, "cameraSize",
                    "from 0.5 to 131072"},
        HeaderFault{"CameraSizeAbsent", HeaderWith("cameraSize", "") + "P\n", 1, "cameraSize",
                    "has no field"},
        HeaderFault{"CameraFarAway", HeaderWith("cameraVertical", "-1e6") + "P\n", 7, "cameraVertical",
                    "from -131072 to 131072"},
        HeaderFault{"NumberBeyondADouble", HeaderWith("cameraHorizontal", "1e400") + "P\n", 6, "",
                    "number overflow"},
        HeaderFault{"HeaderWiderThanTheGrid", HeaderWith("countX", "70000") + "P\n", 10, "countX",
                    "reach x = 69999"},
        HeaderFault{
            "SyntaxErrorOnItsLine",
            "{\n\"star3\": 3,\n\"star2\": 5,\n\"star1\": 10,\n\"cameraSize\": 8,\n\"cameraHorizontal\": 2,\n"
            "\"cameraVertical\": -1,,\n\"startPositionX\": 0,\n\"startPositionY\": 4,\n\"countX\": 0}\nP\n",
            7, "", "not a usable JSON object"},
        HeaderFault{"SyntaxErrorAfterBlankLines",
                    "\n\n{\n\"star3\": 3,\n\"star2\": 5,\n\"star1\": 10,\n\"cameraSize\": 8,\n\n"
                    "\"cameraHorizontal\": 2,\n\"cameraVertical\": -1,\n\"startPositionX\": 0 0,\n"
                    "\"startPositionY\": 4,\n\"countX\": 0}\nP\n",
                    11, "", "not a usable JSON object"},
        HeaderFault{"RulesOfAnotherName", HeaderWith("countX", "0, \"rules\": \"Classic\"") + "P\n", 10,
                    "rules", "field \"rules\" must be \"own\" or \"classic\", not \"Classic\""},
        HeaderFault{"RulesAsANumber", HeaderWith("star3", "3, \"rules\": 1") + "P\n", 2, "rules",
                    "must be a text in quotes, not 1 (it must be \"own\" or \"classic\")"},
        HeaderFault{"RulesEmpty", HeaderWith("star2", "5, \"rules\": \"\"") + "P\n", 3, "rules", "not \"\""},
        HeaderFault{"TitleAsANumber", HeaderWith("star2", "5, \"title\": 12") + "P\n", 3, "title",
                    "it must be a text"},
        HeaderFault{"TitleWithALineBreak", HeaderWith("star2", "5, \"title\": \"one\\ntwo\"") + "P\n", 3,
                    "title", "field \"title\" has a control character"},
        HeaderFault{"AuthorTooLong",
                    HeaderWith("star1", "10, \"author\": \"" + std::string(201, 'a') + "\"") + "P\n", 4,
                    "author", "201 bytes long; it may be at most 200"},
        HeaderFault{"RowsBelowTheGrid", HeaderWith("startPositionY", "-65535") + "P\n#\n#\n", 13, "",
                    "y = -65537"},
        HeaderFault{"RowBeyondTheGrid", HeaderWith("startPositionX", "65535") + "P;;#\n", 11, "",
                    "x = 65537"}),
    [](const testing::TestParamInfo<HeaderFault>& info) { return std::string(info.param.name); });

// The limit of one piece per cell applies to each kind separately: "#I^l" holds a wall, an ice
// floor, an arrow and a switch, and is kept as one unsplit string.
TEST(LevelTextCells, PiecesOfDifferentKindsShareACell)
{
    const ParsedLevel level = LevelText::Parse(Header() + "Ll;Il;LI;L>;HL;#I^l;P\n");
    EXPECT_EQ(level.rows[0], (std::vector<std::string>{"Ll", "Il", "LI", "L>", "HL", "#I^l", "P"}));
}

// A row of `cells` cells, every one holding `code` (none for an empty cell).
std::string Row(long cells, const std::string& code)
{
    // The first cell is written before the loop, so the loop adds cells - 1 separators and the
    // count must be at least 1. With an empty code, 3 cells give ";;".
    std::string row = code;
    for (long i = 1; i < cells; ++i)
        row += ";" + code;
    return row + "\n";
}

// Each limit is tried exactly at its maximum and then one step beyond, so an off-by-one in either
// direction shows up.
TEST(LevelTextLimits, TheMostCellsAndPiecesALevelMayHoldAreTakenAndOneMoreIsRefused)
{
    using TileTool::Data::LevelContents;
    // With 1048576 cells, a sixteenth is 65536, exactly the columns from x = -65536 to -1. That is
    // why the header starts at the left edge and why sixteen rows are needed.
    constexpr long CELLS = LevelContents::MAX_CELLS;
    constexpr long PIECES = LevelContents::MAX_PIECES;
    // Sixteen rows as wide as the grid's left half hold the most cells; a space is a cell too.
    std::string cells = Header("-65536") + "P" + Row(CELLS / 16, "");
    for (int row = 1; row < 16; ++row)
        cells += Row(CELLS / 16, "");
    EXPECT_EQ(LevelText::Parse(cells).rows.size(), 16u);
    // Two rows of 50000 reach the 100000 pieces while staying inside the grid from x = 0. The
    // player start in the third row does not count, as the limit covers crates and holes.
    const std::string pieces = Header() + Row(PIECES / 2, "H") + Row(PIECES / 2, "L") + "P\n";
    EXPECT_EQ(LevelText::Parse(pieces).rows.size(), 3u);
    struct Case
    {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"OneCellTooMany", cells + " \n",
         "line 27: the level holds more than 1048576 cells up to this row; a level may hold at most 1048576"},
        {"OneRowOfThemAll", Header("-65536") + "P\n" + Row(CELLS + 1, ""),
         "line 12: this row's last cell lies at x"},
        {"OnePieceTooMany", pieces + "H\n",
         "line 14: the level holds more than 100000 crates and holes up to this row; a level may hold at "
         "most 100000"},
    };
    for (const Case& c : cases)
    {
        const std::string message = Refusal(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
}

// ReadInfo takes a bare JSON object with no ten-line layout and no rows. The out-of-range
// cameraVertical and countX must neither raise an error nor reach the record, because the info
// text does not own those fields.
TEST(LevelInfoText, HoldsTheHeadersLimitsOnItsOwnFieldsOnly)
{
    const LevelData info =
        LevelText::ReadInfo("{\"star3\": 2e0, \"star2\": 4, \"star1\": 6, \"cameraSize\": 6,\n"
                            "\"cameraHorizontal\": -3.5, \"startPositionX\": -65536,\n"
                            "\"startPositionY\": 65536, \"cameraVertical\": 1e9, \"countX\": -4}");
    EXPECT_EQ(info.star3, 2) << "a whole number written with an exponent";
    EXPECT_EQ(info.star1, 6);
    EXPECT_FLOAT_EQ(info.cameraHorizontal, -3.5f);
    EXPECT_EQ(info.startPositionX, -65536);
    EXPECT_EQ(info.startPositionY, 65536);
    EXPECT_EQ(info.cameraVertical, 0) << "the info file has no vertical camera position";
    EXPECT_EQ(info.countX, 0) << "nor a width";
    EXPECT_THROW(LevelText::ReadInfo(""), LevelFormatError);
    try
    {
        // The line break has to survive until the JSON is parsed. If the lines were glued
        // together, "1" and "0" would read as a valid 10 and the fault would vanish.
        LevelText::ReadInfo("{\"cameraSize\": 6,\n\"startPositionX\": 1\n0}");
        FAIL() << "two numbers on two lines are no one number";
    }
    catch (const LevelFormatError& error)
    {
        EXPECT_EQ(std::string(error.what()).rfind("line 3: the info file is not a usable JSON object", 0), 0u)
            << error.what();
    }
    try
    {
        LevelText::ReadInfo("{\"cameraSize\": 6,\n\n\"star2\": 0.5}");
        FAIL() << "expected a LevelFormatError";
    }
    catch (const LevelFormatError& error)
    {
        EXPECT_EQ(error.Line(), 3);
        EXPECT_EQ(error.Field(), "star2");
        EXPECT_EQ(std::string(error.what()).rfind("line 3: field \"star2\" must be a whole number", 0), 0u)
            << error.what();
    }
}

// Splitting a CR LF text at the line feed leaves "\r" on an otherwise empty line. Were that taken
// for a row, it would occupy a grid row and push the real rows down by one.
TEST(LevelTextBlankLines, ALoneCarriageReturnIsABlankLineInTheHeaderAndBeforeTheRows)
{
    const std::string plain = Header() + "#;P\n#\n";
    std::string crlf = Header("0", "4", "0", "\r\n");
    // Inserting in front of the star2 key adds a blank line inside the header, so the ten lines
    // must be collected by skipping blanks and not by taking the first ten.
    crlf.insert(crlf.find("\"star2\""), "\r\n");
    crlf += "\r\n\r\n#;P\r\n\r\n#\r\n";
    const ParsedLevel a = LevelText::Parse(plain);
    const ParsedLevel b = LevelText::Parse(crlf);
    // Cells keep their carriage return, so the rows differ from the plain text's; the header
    // fields must not.
    EXPECT_EQ(b.data.ToString(), a.data.ToString());
    EXPECT_EQ(b.rows, (Rows{{"#", "P\r"}, {"#\r"}}));
    EXPECT_EQ(b.GridY(0), a.GridY(0)) << "a blank CR LF line must not move the board down";
}

// Counterpart of the refused positions: both ends of the range are inclusive. A start of 65534
// with three cells ends exactly at 65536, and a second row below y = -65535 lies exactly at
// -65536.
TEST(LevelTextCoordinates, TheGridsEdgesAreStillValid)
{
    const ParsedLevel level = LevelText::Parse(HeaderWith("startPositionX", "-65536") + "P;;;\n");
    EXPECT_EQ(level.GridX(0), -65536);
    EXPECT_EQ(LevelText::Parse(HeaderWith("startPositionX", "65534") + "P;;\n").data.countX, 3);
    EXPECT_EQ(LevelText::Parse(HeaderWith("startPositionY", "-65535") + "P\n#\n").GridY(1), -65536);
    EXPECT_FLOAT_EQ(LevelText::Parse(HeaderWith("cameraSize", "0.5") + "P\n").data.cameraSize, 0.5f);
}

// Column i lies at startPositionX + i and row i at startPositionY - i. From (-3, 4), column 1 is x
// = -2 and row 5 is y = -1; crossing zero needs no special handling.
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

// The count is the number of separators plus one, so an empty line still counts as one tile. A
// carriage return belongs to the last piece and adds nothing.
TEST(LevelTextCountTiles, CountsPiecesBetweenSeparators)
{
    const std::vector<std::pair<std::string, int>> cases = {{"", 1},   {"#", 1},     {"#;", 2},   {";#", 2},
                                                            {";;", 3}, {"L;l;#", 3}, {"#;P\r", 2}};
    for (const auto& [line, count] : cases)
        EXPECT_EQ(LevelText::CountTiles(line), count) << '"' << line << '"';
}

TEST(LevelDataText, FreshRecordShowsEightZeros)
{
    EXPECT_EQ(LevelData().ToString(),
              "[star3:0,star2:0,star1:0,cameraSize:0,cameraHorizontal:0,cameraVertical:0,"
              "startPositionX:0,startPositionY:0]");
}

// countX, countY and the switch count are set to non-zero values to show that the text leaves them
// out. Floats print without padding zeros: 8 and not 8.000000.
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

// The switch count is not a header field: Parse never fills it, and Reset leaves it as the caller
// set it.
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

// Only cameraSize has to be present; the absent star2 simply stays 0. The dummy keys bring the
// object up to ten lines, and as no rows follow, countY is 0 in spite of the 40 in the text.
TEST(LevelDataHeader, SwitchCountIsNeverReadAndUnknownKeysAreIgnored)
{
    const std::string text =
        "{\n\"SwitchCount\": 9,\n\"switchCount\": 9,\n\"colour\": \"red\",\n\"star3\": 2,\n"
        "\"a\": 1,\n\"b\": 1,\n\"c\": 1,\n\"cameraSize\": 5,\n\"countY\": 40}\n";
    const ParsedLevel level = LevelText::Parse(text);
    EXPECT_EQ(level.data.SwitchCount(), 0);
    EXPECT_EQ(level.data.star3, 2);
    EXPECT_EQ(level.data.star2, 0);
    EXPECT_EQ(level.data.countY, 0) << "countY always comes from the rows";
}

TEST(LevelDataHeader, RulesAreOursUnlessTheHeaderSaysClassic)
{
    using TileTool::Data::RuleSet;
    // A JSON null counts as a missing field and gives the default, unlike an empty string, which
    // is refused as an unknown rule set.
    const std::vector<std::pair<std::string, RuleSet>> cases = {
        {"0", RuleSet::Own},
        {"0, \"rules\": \"own\"", RuleSet::Own},
        {"0, \"rules\": null", RuleSet::Own},
        {"0, \"rules\": \"classic\"", RuleSet::Classic}};
    for (const auto& [countX, rules] : cases)
    {
        const ParsedLevel level = LevelText::Parse(HeaderWith("countX", countX) + "P\n");
        EXPECT_EQ(level.data.rules, rules) << countX;
        // Works on a copy to show that Reset also returns the rule set to Own, so a classic
        // level's rules do not carry over into a reused record.
        LevelData reset = level.data;
        reset.Reset();
        EXPECT_EQ(reset.rules, RuleSet::Own);
    }
}

// Names and values must convert both ways. The lookup is case-sensitive and answers an unknown
// name with an empty optional instead of throwing, leaving the caller to report it.
TEST(LevelDataHeader, RuleSetNamesReadBack)
{
    using namespace TileTool::Data;
    for (RuleSet rules : {RuleSet::Own, RuleSet::Classic})
        EXPECT_EQ(RuleSetNamed(RuleSetName(rules)), rules);
    EXPECT_EQ(RuleSetNamed("CLASSIC"), std::nullopt);
    EXPECT_EQ(RuleSetNamed(""), std::nullopt);
}

// Only the five crate letters have a partner. A switch letter such as 'l' is not a crate, so it
// gives NONE like any other code.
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
    // The separator exists both as a string and as a character, and the two must stay equal, or
    // code that joins cells would disagree with code that splits them.
    EXPECT_EQ(std::string(Tiles::SEPARATOR), std::string(1, Tiles::SEPARATOR_CHAR));
}

} // namespace

namespace
{

TEST(LevelTextNames, TheTitleAndTheAuthorAreReadAsTheyAre)
{
    // The title reaches the parser with JSON escapes that it must decode, while the author's first
    // letter is already an encoded character that must pass through untouched. A header without a
    // title gives an empty string.
    const ParsedLevel level = LevelText::Parse(HeaderWith("star2", "5, \"title\": \"Caf\\u00e9 \\\"44\\\"\", "
                                                                   "\"author\": \"\u00c5sa\"") +
                                               "P\n");
    EXPECT_EQ(level.data.title, "Caf\u00e9 \"44\"");
    EXPECT_EQ(level.data.author, "\u00c5sa");
    EXPECT_EQ(LevelText::Parse(Header() + "P\n").data.title, "");
}

// NameProblem returns an empty string for an acceptable name and a description otherwise. The
// length limit counts bytes, not characters, so accented letters use it up faster.
TEST(LevelTextNames, PlainTextIsUtf8WithoutControlCharacters)
{
    EXPECT_EQ(LevelText::NameProblem("Level \u00e9\u65e5\U0001F600"), "");
    EXPECT_EQ(LevelText::NameProblem(std::string(LevelText::MAX_NAME_BYTES, 'x')), "");
    // After the control characters, including the two-byte U+0085, come malformed UTF-8 sequences:
    // a byte that never occurs, a lead byte without its continuation, an overlong form, a
    // surrogate and a code point above U+10FFFF. The last entry is one byte over the limit.
    for (const std::string& bad : std::vector<std::string>{"tab\there", "\x7f", "\xc2\x85", "\xff", "\xc3",
                                                           "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                                           std::string(LevelText::MAX_NAME_BYTES + 1, 'x')})
        EXPECT_NE(LevelText::NameProblem(bad), "") << bad;
}

} // namespace

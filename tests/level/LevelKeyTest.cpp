// The content key: the same board under the same rules has one key, whatever the header, the
// place of the board on the grid or the way its cells are written; any change to what is played
// gives another.
#include "level/LevelKey.h"

#include "tests/support/LevelFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using TileTool::Data::LevelKey;

namespace
{

// The board the tests vary: player, an empty cell, a blue crate and its switch in a row between
// walls.
const std::vector<std::string> BOARD = {"#;#;#;#;#;#", "#;P;;B;b;#", "#;#;#;#;#;#"};

std::string Level(const std::vector<std::string>& rows, LevelHeader header = {})
{
    return LevelFile::Text(header, rows);
}

// Takes the key by way of a full level text, header included, so the header is part of what is
// tested.
std::string KeyOf(const std::vector<std::string>& rows, LevelHeader header = {})
{
    return LevelKey::Of(Level(rows, header));
}

// One way to write or change the board; the name shows in the message when its key is wrong.
struct Variant
{
    const char* name;
    std::string text;
};

TEST(LevelKey, IsTheSameForEveryWayOfWritingOneBoard)
{
    LevelHeader elsewhere;
    elsewhere.startPositionX = -7;
    elsewhere.startPositionY = 12;
    elsewhere.star3 = 40;
    elsewhere.cameraSize = 9;
    LevelHeader own;
    own.rules = "own";
    // The empty cells here are all outside the walls, and where they stand in front they push
    // every row equally far. The board's shape stays as it is, so the key does too.
    const Variant variants[] = {
        {"ElsewhereOnTheGridWithOtherStarsAndCamera", Level(BOARD, elsewhere)},
        {"RulesWrittenOut", Level(BOARD, own)},
        {"TrailingEmptyCells", Level({"#;#;#;#;#;#;;", "#;P;;B;b;#;", "#;#;#;#;#;#"})},
        {"LeadingEmptyColumn", Level({";#;#;#;#;#;#", ";#;P;;B;b;#", ";#;#;#;#;#;#"})},
        {"EmptyRowsAroundIt", Level({";;", "#;#;#;#;#;#", "#;P;;B;b;#", "#;#;#;#;#;#", ";"})},
        {"SpacesAndCarriageReturns", Level({"#;#;#;#;#;#\r", "#;P ; ;B;b;#\r", "#;#;#;#;#;#"})},
    };
    const std::string key = KeyOf(BOARD);
    EXPECT_EQ(key.size(), 16u);
    for (const Variant& variant : variants)
        EXPECT_EQ(LevelKey::Of(variant.text), key) << variant.name;
}

TEST(LevelKey, TheOrderOfCodesInACellDoesNotCount)
{
    // A crate and a switch may share a cell, and their codes may be written in either order.
    EXPECT_EQ(KeyOf({"#;#;#;#", "#;P;Bb;#", "#;#;#;#"}), KeyOf({"#;#;#;#", "#;P;bB;#", "#;#;#;#"}));
    EXPECT_EQ(KeyOf({"#;#;#;#", "#;PI;bL;#", "#;#;#;#"}), KeyOf({"#;#;#;#", "#;IP;Lb;#", "#;#;#;#"}));
}

TEST(LevelKey, ChangesWithAnythingPlayed)
{
    LevelHeader classic;
    classic.rules = "classic";
    // Each entry changes one thing. The last moves only the top row, so unlike an empty column
    // before all rows it changes how the walls stand to each other. A lone wall outside the board
    // counts as well.
    const Variant variants[] = {
        {"ClassicRules", Level(BOARD, classic)},
        {"CrateMoved", Level({"#;#;#;#;#;#", "#;P;B;;b;#", "#;#;#;#;#;#"})},
        {"PlayerMoved", Level({"#;#;#;#;#;#", "#;;P;B;b;#", "#;#;#;#;#;#"})},
        {"OtherColour", Level({"#;#;#;#;#;#", "#;P;;R;r;#", "#;#;#;#;#;#"})},
        {"IceAdded", Level({"#;#;#;#;#;#", "#;P;I;B;b;#", "#;#;#;#;#;#"})},
        {"DecorationOutside", Level({"#;#;#;#;#;#;;#", "#;P;;B;b;#", "#;#;#;#;#;#"})},
        {"RowsShiftedAgainstEachOther", Level({";#;#;#;#;#;#", "#;P;;B;b;#", "#;#;#;#;#;#"})},
    };
    const std::string key = KeyOf(BOARD);
    for (const Variant& variant : variants)
        EXPECT_NE(LevelKey::Of(variant.text), key) << variant.name;
}

// Keys are stored in the player's files: the normal form and its hash never change.
TEST(LevelKey, IsStableAcrossVersions)
{
    // The rules come first, then the rows with no line break after the last. The hash below is a
    // fixed literal, so a change to the form or the hash fails here instead of losing a player's
    // progress.
    EXPECT_EQ(LevelKey::NormalForm(TileTool::Data::LevelText::Parse(Level(BOARD))),
              "rules:own\n#;#;#;#;#;#\n#;P;;B;b;#\n#;#;#;#;#;#");
    EXPECT_EQ(KeyOf(BOARD), "f856c738898e01af");
}

} // namespace

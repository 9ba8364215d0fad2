// The level writer: what it writes reads back as the level it was given, in the shipped levels'
// layout.
#include "level/LevelWriter.h"

#include "tests/support/LevelFile.h"

#include <gtest/gtest.h>

using TileTool::Data::LevelText;
using TileTool::Data::LevelWriter;
using TileTool::Data::ParsedLevel;
using TileTool::Data::RuleSet;

namespace
{

// Fractions, whole numbers, a negative start and a middle row one cell longer than its neighbours,
// so both number formatting and ragged rows are exercised.
ParsedLevel Level()
{
    ParsedLevel level;
    level.data.star3 = 4;
    level.data.star2 = 6;
    level.data.star1 = 12;
    level.data.cameraSize = 8.2f;
    level.data.cameraHorizontal = 4;
    level.data.cameraVertical = 2.163f;
    level.data.startPositionX = -3;
    level.data.startPositionY = 5;
    level.rows = {{"#", "#", "#"}, {"#", "P", "Bb", "#"}, {"#", "#", "#"}};
    return level;
}

// Writes the level, parses the text and compares the two field by field. The checks are EXPECTs,
// so one run shows each difference.
void ExpectReadsBack(const ParsedLevel& level)
{
    const std::string text = LevelWriter::Text(level);
    const ParsedLevel read = LevelText::Parse(text);
    EXPECT_EQ(read.data.ToString(), level.data.ToString()) << text;
    EXPECT_EQ(read.data.rules, level.data.rules);
    EXPECT_EQ(read.data.title, level.data.title);
    EXPECT_EQ(read.data.author, level.data.author);
    EXPECT_EQ(read.rows.size(), level.rows.size()) << text;
    // Stops at the shorter of the two row counts, so a lost row fails the size check above instead
    // of indexing past the end.
    for (std::size_t row = 0; row < level.rows.size() && row < read.rows.size(); ++row)
        for (std::size_t cell = 0; cell < std::max(level.rows[row].size(), read.rows[row].size()); ++cell)
        {
            // A cell past the end of a row counts as empty, so {"#", "", ""} and {"#"} compare
            // equal: trailing empty cells may be dropped, rows may not.
            auto at = [&](const ParsedLevel& l)
            { return cell < l.rows[row].size() ? l.rows[row][cell] : std::string(); };
            EXPECT_EQ(at(read), at(level)) << "row " << row << " cell " << cell << "\n" << text;
        }
}

TEST(LevelWriter, WritesTheShippedLayout)
{
    EXPECT_EQ(LevelWriter::Text(Level()), "{\n"
                                          "    \"star3\": 4,\n"
                                          "    \"star2\": 6,\n"
                                          "    \"star1\": 12,\n"
                                          "    \"cameraSize\": 8.2,\n"
                                          "    \"cameraHorizontal\": 4,\n"
                                          "    \"cameraVertical\": 2.163,\n"
                                          "    \"startPositionX\": -3,\n"
                                          "    \"startPositionY\": 5\n"
                                          "}\n"
                                          "#;#;#\n"
                                          "#;P;Bb;#\n"
                                          "#;#;#\n");
}

TEST(LevelWriter, WhatItWritesReadsBack)
{
    ExpectReadsBack(Level());
    ParsedLevel named = Level();
    named.data.rules = RuleSet::Classic;
    // The quote and the backslash must be escaped inside a JSON string, and the accented letter
    // takes more than one byte in UTF-8.
    named.data.title = "A \"quoted\" \\ title, caf\u00e9";
    named.data.author = "Someone";
    ExpectReadsBack(named);
    ParsedLevel empty = Level();
    // Rows with no visible cell at the start and the end: four rows must still come back.
    empty.rows = {{""}, {"#", "", ""}, {"", "", "P"}, {}};
    ExpectReadsBack(empty);
}

} // namespace

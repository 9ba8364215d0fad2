// Share codes: every shipped level and a table of boards come back from their code with the same
// header, board and content key, and make the same code again; a code damaged in any one place,
// cut short or lengthened is refused with a message, as is every text that is no code, and a code
// whose check holds but whose content breaks a level's limits.
#include "level/share/ShareCode.h"

#include "level/LevelCatalog.h"
#include "level/LevelKey.h"
#include "level/LevelText.h"
#include "level/LevelWriter.h"
#include "level/share/Base64Url.h"
#include "level/share/BitWriter.h"
#include "level/share/CellPieces.h"
#include "level/share/Crc32.h"
#include "tests/support/LevelFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using TileTool::Data::LevelKey;
using TileTool::Data::LevelText;
using TileTool::Data::ParsedLevel;
using TileTool::Share::BitWriter;
using TileTool::Share::ShareCode;

namespace
{

// The path steps up one directory from the test data, so the tests read the level files in assets
// themselves and not copies of them.
const std::string LEVELS_DIR = std::string(CRATESWITCH_TEST_DATA) + "/../assets/Level";

// Returns the file's bytes unchanged, line ends included, because the stream is opened as binary.
// A missing file gives an empty string and no error, so a caller that needs the level has to check
// for that.
std::string ShippedLevel(int level)
{
    std::ifstream in(LEVELS_DIR + "/level_" + std::to_string(level) + ".txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a code must carry over: the header's values and the board (by its content key, which
// ignores only how cells are written).
void ExpectSameLevel(const std::string& original, const std::string& read)
{
    // Both texts go through the same parser, so the comparison is between parsed values and not
    // spellings. The camera numbers are compared for exact equality, with no tolerance: a code
    // that rounded 6.35 would fail here.
    const ParsedLevel a = LevelText::Parse(original), b = LevelText::Parse(read);
    EXPECT_EQ(a.data.star3, b.data.star3);
    EXPECT_EQ(a.data.star2, b.data.star2);
    EXPECT_EQ(a.data.star1, b.data.star1);
    EXPECT_EQ(a.data.cameraSize, b.data.cameraSize);
    EXPECT_EQ(a.data.cameraHorizontal, b.data.cameraHorizontal);
    EXPECT_EQ(a.data.cameraVertical, b.data.cameraVertical);
    EXPECT_EQ(a.data.startPositionX, b.data.startPositionX);
    EXPECT_EQ(a.data.startPositionY, b.data.startPositionY);
    EXPECT_EQ(a.data.rules, b.data.rules);
    EXPECT_EQ(a.data.title, b.data.title);
    EXPECT_EQ(a.data.author, b.data.author);
    EXPECT_EQ(a.rows.size(), b.rows.size()) << "rows keep their place, empty ones too";
    EXPECT_EQ(LevelKey::NormalForm(a), LevelKey::NormalForm(b));
}

// Goes from text to code, back to text and to code again. The last step also catches differences
// that ExpectSameLevel does not look at, as long as they change the code.
void ExpectRoundTrip(const std::string& text)
{
    const std::string code = ShareCode::Of(text);
    const std::string read = ShareCode::Read(code);
    ExpectSameLevel(text, read);
    EXPECT_EQ(ShareCode::Of(read), code) << "the level read makes the same code";
}

class ShippedShareCode : public testing::TestWithParam<int>
{
};

TEST_P(ShippedShareCode, ReadsBackAsTheSameLevel)
{
    const std::string text = ShippedLevel(GetParam());
    // ShippedLevel returns an empty string for a file it cannot open, so this stops the test
    // before an absent level is taken for a level to be coded.
    ASSERT_FALSE(text.empty());
    ExpectRoundTrip(text);
    const std::string code = ShareCode::Of(text);
    EXPECT_LT(code.size(), 200u) << "a shipped level's code fits a chat message: " << code;
    // These are the 64 characters of the URL-safe Base64 alphabet, with - and _ in place of + and
    // /. Finding npos means that no character lies outside them, the padding sign = included.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << "safe in a link and a file name: " << code;
}

// Every one-character change, every cut and a lengthening at each end and in the middle is
// refused: what reads is the code written.
TEST_P(ShippedShareCode, IsRefusedWhenDamagedAnywhere)
{
    const std::string code = ShareCode::Of(ShippedLevel(GetParam()));
    std::vector<std::string> damaged;
    // Seven replacements are tried at each position and the one equal to the present character is
    // skipped, since it would leave the code whole. A position holding A thus gives six damaged
    // codes and one holding q gives seven. Of the replacements, + and . are foreign to the
    // alphabet; the other five are legal characters that only change the content.
    for (std::size_t at = 0; at < code.size(); ++at)
        for (char other : {'A', 'z', '0', '-', '_', '+', '.'})
            if (code[at] != other)
            {
                std::string changed = code;
                changed[at] = other;
                damaged.push_back(changed);
            }
    // Starts at length 0, the empty text, and stops one short of the full size, because the whole
    // code must read.
    for (std::size_t length = 0; length < code.size(); ++length)
        damaged.push_back(code.substr(0, length));
    // The additions are one, one, two and four characters long. Four characters make a full Base64
    // group, so the length modulo 4 stays as it was and cannot give the change away by itself.
    for (const std::string extra : {"A", "-", "xy", "AAAA"})
    {
        damaged.push_back(code + extra);
        damaged.push_back(code.substr(0, code.size() / 2) + extra + code.substr(code.size() / 2));
    }
    // An exception of another type fails here as well: damage has to be reported as
    // ShareCode::Error.
    for (const std::string& text : damaged)
        EXPECT_THROW(ShareCode::Read(text), ShareCode::Error) << text;
}

// testing::Range leaves out its upper end, hence the + 1 that brings in the last level. Levels are
// numbered from 1.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedShareCode, testing::Range(1, TileTool::Data::LEVEL_COUNT + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct Board
{
    // Becomes part of the test's name, so it must be unique within the table and use only letters,
    // digits and underscores.
    const char* name;
    std::string text;
};

class ShareCodeBoards : public testing::TestWithParam<Board>
{
};

TEST_P(ShareCodeBoards, ReadBackAsTheSameLevel)
{
    ExpectRoundTrip(GetParam().text);
}

// Builds a header whose star and camera values all differ from one another, with a fraction and a
// negative among them, so that two swapped fields or a lost sign show up in ExpectSameLevel.
// Strings left out stay empty.
LevelHeader Header(int startX, int startY, std::string rules = {}, std::string title = {},
                   std::string author = {})
{
    return {.star3 = 7,
            .star2 = 9,
            .star1 = 14,
            .cameraSize = 6.35,
            .cameraHorizontal = -2.25,
            .cameraVertical = 0.123,
            .startPositionX = startX,
            .startPositionY = startY,
            .rules = std::move(rules),
            .title = std::move(title),
            .author = std::move(author)};
}

// The boards go to the ends of what a level can be: no rows, only empty rows, rows of unequal
// length, a start far below zero, escaped quotes and a title beyond ASCII. NoRowsAtAll passes a
// header alone, without any board text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareCodeBoards,
    testing::Values(
        Board{"EveryPiece", LevelFile::Text(Header(0, 3), {"#;#;#;#;#;#;#;#", "#;P;L;l;B;b;G;g;#",
                                                           "#;Y;y;R;r;I;H;^;V;<;>;#", "#;IL;Ir;Ll;>R;#"})},
        Board{"ClassicWithTitleAndAuthor",
              LevelFile::Text(Header(0, 2, "classic", "Three in a row", "Ada \\\"The Pusher\\\" Lovelace"),
                              {"#;#;#;#;#;#", "#;Pb;B;Bb;b;#", "#;#;#;#;#;#"})},
        Board{"UnicodeTitle",
              LevelFile::Text(Header(0, 0, "", "Caf\u00e9 \u00fcber \u65e5\u672c"), {"#;P;B;b;#"})},
        Board{"NegativeStartFarAway", LevelFile::Text(Header(-65000, -64000), {"#;#;#", "#;P;#", "#;#;#"})},
        Board{"EmptyRowsAndRaggedEnds",
              LevelFile::Text(Header(3, 9), {";", "#;;;;;", "#;P;;;;;;;;;;;;;L;;;;;;;;;;;;;l", ";;", "#"})},
        Board{"CodesThatPlaceNothing", LevelFile::Text(Header(0, 1), {"#x;P ;L\r", "?;l;#"})},
        Board{"NoRowsAtAll", LevelFile::Header(Header(0, 0))},
        Board{"OnlyEmptyRows", LevelFile::Text(Header(0, 1), {";;;", ";"})}),
    [](const auto& info) { return std::string(info.param.name); });

// The row holds 5001 cells. Even one bit for each cell would take over 800 Base64 characters, so a
// code under 80 is possible only if the run is stored as a length.
TEST(ShareCode, ALongRunOfOneCellCostsLittle)
{
    std::string row = "P";
    for (int i = 0; i < 5000; ++i)
        row += ";#";
    const std::string code = ShareCode::Of(LevelFile::Text(Header(0, 0), {row}));
    EXPECT_LT(code.size(), 80u) << code;
}

// The code of a payload written by hand, with its check, as a hostile or buggy maker could make it.
std::string CodeOf(const std::string& payload)
{
    std::string bytes = payload;
    // The check covers the payload alone; the prefix and the version letter are put in front
    // afterwards and are not part of it.
    const std::uint32_t check = TileTool::Share::Crc32::Of(payload);
    // Appends the check's four bytes with the highest first: 0x12345678 becomes 12 34 56 78. In
    // another order the check would not match, and the cases below would be refused for that and
    // not for their content.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((check >> shift) & 0xFF);
    return std::string(ShareCode::PREFIX) + ShareCode::VERSION + TileTool::Share::Base64Url::Encode(bytes);
}

// Writes the fields in the order the reader takes them: three star counts, three camera numbers as
// text, the start as two signed numbers, then the flags. A title follows only when the bit of
// value 2 is set, and then even if it is empty, which the AnEmptyTitle case relies on.
void WriteHeader(BitWriter& out, std::uint64_t flags = 0, const std::string& title = {})
{
    for (int stars : {1, 2, 3})
        out.Whole(stars);
    for (const char* number : {"5", "0", "0"})
        out.Text(number);
    out.Signed(0);
    out.Signed(0);
    out.Whole(flags);
    if (flags & 2)
        out.Text(title);
}

// A board of `width` x `height` cells all of one kind, its runs as given.
std::string Payload(std::uint64_t width, std::uint64_t height, std::vector<std::uint64_t> kinds,
                    std::vector<std::pair<std::uint64_t, std::uint64_t>> runs, std::uint64_t flags = 0,
                    const std::string& title = {})
{
    // Nothing is checked here: runs may be too long, too short or repeated, and kinds may be
    // unknown, so that each refusal can be provoked by its own arguments.
    BitWriter out;
    WriteHeader(out, flags, title);
    out.Whole(width);
    out.Whole(height);
    out.Whole(kinds.size());
    for (std::uint64_t kind : kinds)
        out.Whole(kind);
    // The number of bits that holds the largest index: one kind needs 0, two need 1, three need 2
    // and five need 3. The guard also covers an empty list, where size() - 1 would wrap round to a
    // huge number.
    const int bits = kinds.size() <= 1 ? 0 : std::bit_width(kinds.size() - 1);
    for (auto [index, length] : runs)
    {
        // The index is a place in the list of kinds just written, not the kind itself. With a
        // single kind it takes no bits, and only the length is stored.
        out.Bits(index, bits);
        out.Gamma(length);
    }
    return out.Bytes();
}

struct Refusal
{
    const char* name;
    std::string text;
    // A part of the expected message; the full wording around it is free to change.
    std::string message;
};

class ShareCodeRefusals : public testing::TestWithParam<Refusal>
{
};

// Uses try and catch instead of EXPECT_THROW because the message matters too. A text that reads
// without an error is reported as a failure, cut to 80 characters since some inputs are very long.
TEST_P(ShareCodeRefusals, SayWhy)
{
    try
    {
        ShareCode::Read(GetParam().text);
        ADD_FAILURE() << "read " << GetParam().text.substr(0, 80);
    }
    catch (const ShareCode::Error& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Cases made with CodeOf carry a matching check, so it is their content that gets them refused.
// ForeignCharacter counts from one after the prefix and version: in the body AA*A the star is
// character 3. OddLength has a body of five characters, and Base64 never leaves a remainder of
// one. ARunBeyondTheBoard puts a run of 5 on 2 x 2 = 4 cells. WiderThanItsCells claims width 3
// while its third column holds only kind 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareCodeRefusals,
    testing::Values(
        Refusal{"Nothing", "", "no share code"}, Refusal{"OnlySpaces", " \n\t ", "no share code"},
        Refusal{"AWord", "hello", "not a share code"},
        Refusal{"ALevelText", LevelFile::Text(Header(0, 0), {"#;P;B;b;#"}), "not a share code"},
        Refusal{"LowerCaseVersion", "csaAAAA", "not a share code"},
        Refusal{"LaterVersion", "csBAAAAAAAA", "later version (\"B\")"}, Refusal{"NoBody", "csA", "damaged"},
        Refusal{"OddLength", "csAAAAAA", "a character too long or too short"},
        Refusal{"ForeignCharacter", "csAAA*A", "character 3"},
        Refusal{"WrongCheck", "csAAAAAAAAA", "its check does not match"},
        Refusal{"TooLongToBeACode", "cs" + std::string(ShareCode::MAX_CHARS, 'A'), "characters long"},
        Refusal{"TooLongATextToSearch", std::string(ShareCode::MAX_TEXT_CHARS + 1, ' '), "characters long"},
        Refusal{"TooManyCells", CodeOf(Payload(2000, 2000, {1}, {{0, 4000000}})), "more than any level's"},
        Refusal{"WiderThanTheGrid", CodeOf(Payload(200000, 1, {1}, {{0, 200000}})), "width"},
        Refusal{"ACellOfNoKind", CodeOf(Payload(1, 1, {TileTool::Share::CellPieces::KINDS}, {{0, 1}})),
                "a cell is"},
        Refusal{"ARunBeyondTheBoard", CodeOf(Payload(2, 2, {1}, {{0, 5}})), "beyond its board"},
        Refusal{"AKindNamedTwice", CodeOf(Payload(2, 1, {1, 1}, {{0, 1}, {1, 1}})), "twice"},
        Refusal{"RunsOfOneKindInARow", CodeOf(Payload(2, 1, {1}, {{0, 1}, {0, 1}})), "out of order"},
        Refusal{"AKindNeverUsed", CodeOf(Payload(2, 1, {1, 2}, {{0, 2}})), "never holds"},
        Refusal{"WiderThanItsCells", CodeOf(Payload(3, 1, {1, 0}, {{0, 2}, {1, 1}})), "wider"},
        Refusal{"ATitleWithALineBreak", CodeOf(Payload(1, 1, {1}, {{0, 1}}, 2, "two\nlines")), "control"},
        Refusal{"AnEmptyTitle", CodeOf(Payload(1, 1, {1}, {{0, 1}}, 2, "")), "empty"},
        Refusal{"UnknownFlags", CodeOf(Payload(1, 1, {1}, {{0, 1}}, 8)), "flags"},
        Refusal{"MoreAfterTheLevel", CodeOf(Payload(1, 1, {1}, {{0, 1}}) + "x"), "beyond its level"},
        Refusal{"ABoardBeyondTheGrid",
                CodeOf(
                    []
                    {
                        // Written out field by field because WriteHeader always puts the start at
                        // 0, 0, and this case needs another one.
                        BitWriter out;
                        for (int stars : {1, 2, 3})
                            out.Whole(stars);
                        for (const char* number : {"5", "0", "0"})
                            out.Text(number);
                        // The start's x is the only unusual value; the 2 x 1 board after it is
                        // well formed.
                        out.Signed(65536);
                        out.Signed(0);
                        out.Whole(0);
                        out.Whole(2);
                        out.Whole(1);
                        out.Whole(1);
                        out.Whole(1);
                        // One run of two cells fills the board. No index comes before it, as a
                        // single kind needs no bits.
                        out.Gamma(2);
                        return out.Bytes();
                    }()),
                "no level file may hold"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShareCode, IsFoundInALinkOrAmidWhiteSpace)
{
    const std::string text = LevelFile::Text(Header(0, 0), {"#;P;B;b;#"});
    const std::string code = ShareCode::Of(text);
    // A line break and an indent inside the code, as when a mail program wraps it; reading has to
    // pass over white space in the middle too.
    const std::string broken = code.substr(0, 10) + "\n  " + code.substr(10);
    for (const std::string& pasted : {"  " + code + "\n", broken, "https://example.org/play/#level=" + code,
                                      "look: https://example.org/#level=" + code + " enjoy!"})
    {
        EXPECT_TRUE(ShareCode::LooksLikeCode(pasted)) << pasted;
        EXPECT_NO_THROW(ExpectSameLevel(text, ShareCode::Read(pasted))) << pasted;
    }
    // A level's own text must not be taken for a code, and neither must the bare prefix with
    // nothing after it.
    EXPECT_FALSE(ShareCode::LooksLikeCode(text));
    EXPECT_FALSE(ShareCode::LooksLikeCode("cs"));
}

TEST(ShareCode, ALevelTooBigForACodeIsSaidSo)
{
    // Every cell of a different kind from the last: no run is longer than one cell.
    ParsedLevel level = LevelText::Parse(LevelFile::Header(Header(0, 0)));
    const std::string kinds[] = {"#", "I", "^", "V", "<", ">", "l", "Il", "I^"};
    for (int row = 0; row < 400; ++row)
    {
        level.rows.emplace_back();
        // From one cell to the next the index moves by 3 + row, modulo 9: row 0 goes #, V, l and
        // then # again, row 1 goes Il, ^, l. The board has 400 x 400 = 160000 cells.
        for (int cell = 0; cell < 400; ++cell)
            level.rows.back().push_back(kinds[(row * 7 + cell * 3 + row * cell) % 9]);
    }
    EXPECT_THROW(
        {
            try
            {
                ShareCode::Of(level);
            }
            catch (const ShareCode::Error& error)
            {
                EXPECT_NE(std::string(error.what()).find("too big for a share code"), std::string::npos);
                // Thrown on so that the surrounding EXPECT_THROW sees it: the inner catch checks
                // the message, the outer macro the type.
                throw;
            }
        },
        ShareCode::Error);
}

} // namespace

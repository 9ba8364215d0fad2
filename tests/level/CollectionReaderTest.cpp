// The collection reader as a table of files: every feature of the format players exchange, and
// every fault with the message a player reads, a refused level never stopping the others. Every
// board here is written for these tests.
#include "level/CollectionReader.h"

#include "level/LevelKey.h"
#include "level/LevelText.h"
#include "level/MoveText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using TileTool::Data::Collection;
using TileTool::Data::CollectionLevel;
using TileTool::Data::CollectionReader;

namespace
{

// One crate two cells from its goal: "rRR" solves it in two pushes.
const std::string CORRIDOR = "#######\n#@ $ .#\n#######\n";

// Gives the key of the file's first level, or "" when the file has no level at all, so that two
// ways of writing one board can be compared in a line.
std::string KeyOf(const std::string& file)
{
    const Collection collection = CollectionReader::Read(file, "test");
    return collection.levels.empty() ? "" : collection.levels[0].key;
}

// What one level of a file must come out as; fields left empty are not checked.
struct Expected
{
    // The title, the problem and the solution problems are compared in every case, even when left
    // empty here. A case that names no problem therefore demands that the level was accepted.
    std::string title = {};
    std::string problem = {};
    // A width of 0 switches off the check of the height as well, so a case gives both or neither.
    int width = 0;
    int height = 0;
    int crates = 0;
    // Zero solutions is a result worth checking, so -1 stands for "not checked" here and for the
    // pushes.
    int solutions = -1;
    int bestPushes = -1;
    std::vector<std::string> solutionProblems = {};
    std::string author = {};
};

// One file and what must come of it, with one entry for each level in the order of the file.
// Refused levels need an entry too, since the two lists must be equally long.
struct FileCase
{
    const char* name;
    std::string text;
    std::vector<Expected> levels;
};

// Carries no state of its own. The one test body below runs over two tables, the features and the
// faults.
class Files : public testing::TestWithParam<FileCase>
{
};

TEST_P(Files, ReadAsTheFormatMeansThem)
{
    const FileCase& c = GetParam();
    const Collection collection = CollectionReader::Read(c.text, "fallback");
    // Stops the test on a wrong count, since the loop indexes the levels read by the length of the
    // expected list.
    ASSERT_EQ(collection.levels.size(), c.levels.size());
    for (std::size_t i = 0; i < c.levels.size(); ++i)
    {
        const CollectionLevel& level = collection.levels[i];
        const Expected& want = c.levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Numbers run from 1 through the whole file and a refused level uses one up: after the
        // broken level 1 the next one is still level 2.
        EXPECT_EQ(level.number, static_cast<int>(i) + 1);
        EXPECT_EQ(level.title, want.title);
        EXPECT_EQ(level.problem, want.problem);
        if (want.width)
        {
            EXPECT_EQ(level.width, want.width);
            EXPECT_EQ(level.height, want.height);
        }
        if (want.crates)
        {
            EXPECT_EQ(level.crates, want.crates);
        }
        if (want.solutions >= 0)
        {
            EXPECT_EQ(static_cast<int>(level.solutions.size()), want.solutions);
        }
        if (want.bestPushes >= 0)
        {
            EXPECT_EQ(level.bestPushes, want.bestPushes);
        }
        EXPECT_EQ(level.solutionProblems, want.solutionProblems);
        if (!want.author.empty())
        {
            EXPECT_EQ(level.author, want.author);
        }
        // An accepted level has to survive the way back through the level parser, while a refused
        // one has to come without any text to build.
        if (level.Playable())
        {
            // The level it makes reads back as a classic level with the same content key.
            const TileTool::Data::ParsedLevel parsed = TileTool::Data::LevelText::Parse(level.text);
            EXPECT_EQ(parsed.data.rules, TileTool::Data::RuleSet::Classic);
            EXPECT_EQ(TileTool::Data::LevelKey::Of(parsed), level.key);
        }
        else
        {
            EXPECT_TRUE(level.text.empty());
        }
    }
}

// The message for a board with a gap in its walls. In the case that expects it the middle row has
// six characters under walls of seven, so the player could leave past the goal.
const std::string NOT_CLOSED = "the walls do not close the player's reach: the player can walk off the board";

INSTANTIATE_TEST_SUITE_P(
    Features, Files,
    testing::Values(
        FileCase{"OneBoard", CORRIDOR, {{.width = 7, .height = 3, .crates = 1, .solutions = 0}}},
        FileCase{"TitleLineBeforeEachBoard",
                 "First steps\n" + CORRIDOR + "\nSecond steps\n" + CORRIDOR,
                 {{.title = "First steps"}, {.title = "Second steps"}}},
        FileCase{"TitleAndAuthorKeysInTheNotes",
                 CORRIDOR + "Title: Down the hall\nAuthor: A. Writer\nA note of the author's.\n",
                 {{.title = "Down the hall", .author = "A. Writer"}}},
        FileCase{"CommentsAreSkippedAndOneAboveAnUntitledBoardNamesIt",
                 "; 7\n" + CORRIDOR + ":: just a comment\n; another\n\n" + CORRIDOR,
                 {{.title = "7"}, {}}},
        FileCase{"RunLengthAndRowBreaks", "7#|#@1 $ .#|7#\n", {{.width = 7, .height = 3, .crates = 1}}},
        FileCase{"RunLengthOfFloor", "8#|#@-$2-.#|8#\n", {{.width = 8, .height = 3}}},
        FileCase{"OneLineSolution", CORRIDOR + "rRR\n", {{.solutions = 1, .bestPushes = 2}}},
        FileCase{"SolutionOverSeveralLinesWithCountsAndAHeading",
                 CORRIDOR + "Solution (moves 3, pushes 2):\nr\n2R\n",
                 {{.solutions = 1, .bestPushes = 2}}},
        FileCase{"SolutionOnItsHeadingInLowerCase",
                 CORRIDOR + "Solution: rrr\n",
                 {{.solutions = 1, .bestPushes = 2}}},
        FileCase{"TheFewestPushesOfTwoSolutions",
                 CORRIDOR + "Solution:\nrRRllrrlL\n\nSolution:\nrRR\n",
                 {{.solutions = 2, .bestPushes = 2}}},
        FileCase{"ASolutionThatDoesNotSolveIsSetAsideAndTheLevelStillPlays",
                 CORRIDOR + "rR\nSolution: uR\nSolution: 3x\n",
                 {{.solutions = 0,
                   .solutionProblems =
                       {"stored solution 1 (line 4) does not solve the level: after its 2 moves, 1 crate "
                        "stands off the goals",
                        "stored solution 2 (line 5) does not solve the level: move 1 walks into a wall",
                        "stored solution 3 (line 6) cannot be read: \"x\" is no move letter (u, d, l, r) at "
                        "character 2"}}}},
        FileCase{"DecorationOutsideTheReach",
                 "#######  ###\n#@ $ .#  #*#\n#######  ###\n",
                 {{.width = 12, .height = 3, .crates = 2, .solutions = 0}}},
        FileCase{"InteriorFloorRowsJoinOneBoard",
                 CORRIDOR + "-------\n  ###\n  #*#\n  ###\n",
                 {{.width = 7, .height = 7, .crates = 2}}},
        FileCase{"RaggedRows", "  ####\n###  #\n#@ $.#\n######\n", {{.width = 6, .height = 4, .crates = 1}}},
        FileCase{"CarriageReturnsAndTabs",
                 "Tabbed\r\n\t#######\r\n\t#@ $ .#\r\n\t#######\r\n",
                 {{.title = "Tabbed", .width = 15, .height = 3}}},
        FileCase{"HeaderKeysAreNoLevel",
                 "Collection: Mine\nAuthor: Me\nEmail: me@example.org\n\n" + CORRIDOR,
                 {{}}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Faults, Files,
    testing::Values(
        FileCase{"NotClosed", "#######\n#@ $ .\n#######\n", {{.problem = NOT_CLOSED}}},
        FileCase{"NoPlayer",
                 "#######\n#  $ .#\n#######\n",
                 {{.problem = "the board has no player (\"@\", or \"+\" on a goal)"}}},
        FileCase{"TwoPlayers",
                 "#######\n#@@$ .#\n#######\n",
                 {{.problem = "the board has 2 players; a level has one (\"@\" or \"+\")"}}},
        FileCase{"NoCrate",
                 "#######\n#@   .#\n#######\n",
                 {{.problem = "the board has no crate (\"$\", or \"*\" on a goal)"}}},
        FileCase{"MoreCratesThanGoals",
                 "#######\n#@$$ .#\n#######\n",
                 {{.problem = "the board has 2 crates but 1 goal; a level has as many of each"}}},
        FileCase{
            "UnknownCharacter",
            "Odd one\n#######\n#@ $x.#\n#######\n",
            {{.title = "Odd one",
              .problem = "line 3: \"x\" at column 5 is no board character (# @ + $ * . - _ or a space)"}}},
        FileCase{
            "ACrateOutOfReachNotOnAGoal",
            "########  ###\n#@ $ ..#  #$#\n########  ###\n",
            {{.problem = "the crate at row 2, column 12 lies out of the player's reach and not on a goal"}}},
        FileCase{
            "AGoalOutOfReachWithNoCrate",
            "########  ###\n#@ $$ .#  #.#\n########  ###\n",
            {{.problem = "the goal at row 2, column 12 lies out of the player's reach with no crate on it"}}},
        FileCase{
            "SolvedBeforeTheFirstMove",
            "######\n#@  *#\n######\n",
            {{.problem = "every crate already stands on a goal: the level is solved before the first move"}}},
        FileCase{
            "TooWide",
            "#@$.70000 #\n",
            {{.problem =
                  "line 1: the board is larger than a level may be (65536 cells a row, 1048576 in all)"}}},
        FileCase{"ARefusedLevelNeverStopsTheOthers",
                 "Broken\n#######\n#  $ .#\n#######\n\nFine\n" + CORRIDOR,
                 {{.title = "Broken", .problem = "the board has no player (\"@\", or \"+\" on a goal)"},
                  {.title = "Fine", .width = 7, .height = 3}}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(CollectionReader, OneBoardHasOneKeyHoweverItIsWritten)
{
    // The plain form sets the key. Counts, "-" and "_" for floor, carriage returns, another title
    // and a shift to the right must all give it again.
    const std::string key = KeyOf(CORRIDOR);
    EXPECT_EQ(KeyOf("7#|#@1 $ .#|7#\n"), key);
    EXPECT_EQ(KeyOf("Another title\n#######\r\n#@-$_.#\r\n#######\r\n"), key);
    EXPECT_EQ(KeyOf("\t#######\n\t#@ $ .#\n\t#######\n"), key) << "a board further right";
    // Here the goal stands one cell further left, which is another puzzle and needs another key.
    EXPECT_NE(KeyOf("#######\n#@ $. #\n#######\n"), key);
}

TEST(CollectionReader, TheHeaderTitlesTheCollection)
{
    const Collection keyed =
        CollectionReader::Read("Collection: Mine\nAuthor: Me\nLicence: free\n\n" + CORRIDOR, "file");
    EXPECT_EQ(keyed.title, "Mine");
    EXPECT_EQ(keyed.author, "Me");
    // The named keys stay in the list beside the unknown one, in file order, so the licence is the
    // third entry. The assertion guards the index on the next line.
    ASSERT_EQ(keyed.keys.size(), 3u);
    EXPECT_EQ(keyed.keys[2], (std::pair<std::string, std::string>{"Licence", "free"}));
    EXPECT_EQ(CollectionReader::Read("My little set\n\n" + CORRIDOR, "file").title, "My little set");
    EXPECT_EQ(CollectionReader::Read(CORRIDOR, "file").title, "file") << "no header: the file's name";
}

TEST(CollectionReader, AStoredSolutionIsKeptAsPlayedWithPushesInUpperCase)
{
    // The crate stands two cells to the right of the player, so the first step is a walk and the
    // next two are pushes. That gives "rRR" whatever case the file uses: "RRR" is corrected, and
    // the four steps left after the win are cut off.
    const Collection collection = CollectionReader::Read(CORRIDOR + "rrrllll\n\nSolution: RRR\n", "file");
    ASSERT_EQ(collection.levels.size(), 1u);
    EXPECT_EQ(collection.levels[0].solutions, (std::vector<std::string>{"rRR", "rRR"}))
        << "moves after the win are no part of it";
}

TEST(CollectionReader, TheMessageNamesTheFileTheLevelAndItsLine)
{
    const Collection collection =
        CollectionReader::Read("Lost\n#######\n#  $ .#\n#######\n\n" + CORRIDOR, "file");
    EXPECT_EQ(CollectionReader::Message("mine.sok", collection.levels[0], collection.levels[0].problem),
              "mine.sok: level 1 \"Lost\" (line 2): the board has no player (\"@\", or \"+\" on a goal)");
    EXPECT_EQ(CollectionReader::Message("mine.sok", collection.levels[1], "x"),
              "mine.sok: level 2 (line 6): x");
}

TEST(CollectionReader, AFileWithoutABoardHasNoLevels)
{
    // Neither an empty text nor plain words make a level, not even a line with a colon that looks
    // like a key. The result is an empty list and not a refused level.
    EXPECT_TRUE(CollectionReader::Read("", "file").levels.empty());
    EXPECT_TRUE(CollectionReader::Read("Just words.\nNo board here: none.\n", "file").levels.empty());
}

// One of the last two fields is empty in each case: the problem when the text can be read, the
// moves when it cannot.
struct MovesCase
{
    const char* text;
    const char* moves;
    const char* problem;
};

TEST(MoveText, UnfoldsCountsAndGroupsAndSaysWhatItCannotRead)
{
    using TileTool::Data::MoveText;
    // Spaces and line breaks are skipped, letter case is kept, and a count of 0 drops its group.
    // In "99999999r" the seventh digit takes the count past 4194304, so the fault is at character
    // 7. In "4000000(rl)" the count itself is allowed, but the group would give 8000000 moves,
    // which shows at the closing bracket, character 11.
    const MovesCase cases[] = {
        {"uDlR", "uDlR", ""},
        {"3r 2(uL)\n d", "rrruLuLd", ""},
        {"0(ud)r", "r", ""},
        {"rx", "", "\"x\" is no move letter (u, d, l, r) at character 2"},
        {"3", "", "a count followed by no move at the end"},
        {"2(ur", "", "a group opened at character 2 is never closed"},
        {"99999999r", "", "a count of more than 4194304 moves at character 7"},
        {"4000000(rl)", "", "more than 4194304 moves at character 11"},
    };
    for (const MovesCase& c : cases)
    {
        std::string problem;
        const auto moves = MoveText::Expand(c.text, problem);
        // A text that cannot be read gives no value, which is compared as "". The problem on the
        // next line tells it from a text that unfolds to nothing.
        EXPECT_EQ(moves.value_or(""), c.moves) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

} // namespace

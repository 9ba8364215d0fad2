/*
 * Runs the level commands in-process against level files in a temporary folder and checks their
 * status, output and error text. Each fixture test writes the levels it needs, calls a command
 * with string streams in place of the console, then parses the JSON or searches the table. In
 * these tests status 0 means an answer was given, even "unsolvable" or "gave up", 1 means
 * check-levels found failing levels, and 2 means the arguments or input were refused. The checker
 * cases call LevelChecker directly on level text, without files.
 */
#include "tools/levels/LevelCommands.h"

#include "level/LevelCatalog.h"
#include "tests/support/LevelFile.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelSketch.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// A level text with the given thresholds, camera and rows (cells already ';'-separated).
std::string LevelText(int star3, int star2, int star1, const std::vector<std::string>& rows,
                      double cameraSize = 7.2, double cameraX = 3.5, double cameraY = 0.77)
{
    // The default camera suits the seven-column corridor, whose middle is at x 3.5. The checker
    // cases below change one of these values at a time to provoke a particular problem.
    return LevelFile::Text({.star3 = star3,
                            .star2 = star2,
                            .star1 = star1,
                            .cameraSize = cameraSize,
                            .cameraHorizontal = cameraX,
                            .cameraVertical = cameraY,
                            .startPositionX = 0,
                            .startPositionY = static_cast<int>(rows.size()) - 1},
                           rows);
}

// The crate stands in column 3 and the switch in column 5, so the fewest pushes are 2 and the
// matching star limits are 2, 4 and 8.
const std::vector<std::string> CORRIDOR = {"#;#;#;#;#;#;#", "#;P;;L;;l;#", "#;#;#;#;#;#;#"};

// Rows written as words, framed for the level screen with the star limits of `fewest` pushes.
std::string Framed(const std::vector<std::string>& words, int fewest)
{
    std::string rows;
    for (const std::string& row : LevelFile::FromWords(words))
        rows += row + "\n";
    // The sketch works out the camera and star limits itself, so `fewest` must be the board's true
    // fewest pushes or the checker will reject the result.
    return Solver::LevelSketch::FromText(rows).ToText(fewest);
}

// The hole lies beyond the switch: it changes nothing.
const std::vector<std::string> IDLE_HOLE = {"# # # # # # #", "# P L . l H #", "# # # # # # #"};
// A corridor fourteen rows tall: framed whole, its cells are too small to tap.
std::vector<std::string> TallCorridor()
{
    // The crate in row 11 has to reach the switch in row 1, which takes 10 pushes. The checker
    // case passes that number to Framed, so that the star limits are right and the cell size is
    // what gets reported.
    std::vector<std::string> rows(14, "# . #");
    rows.front() = "# # #";
    rows[1] = "# l #";
    rows[11] = "# L #";
    rows[12] = "# P #";
    rows.back() = "# # #";
    return rows;
}

// Gives each test a folder of its own and fresh output streams. The random number in the folder
// name keeps test processes running side by side out of each other's files.
class LevelsFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        folder = fs::temp_directory_path() / ("crateswitch-levels-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void Write(int level, const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a command reads it. Binary mode keeps the line endings as given on
        // every platform.
        std::ofstream(folder / ("level_" + std::to_string(level) + ".txt"), std::ios::binary) << text;
    }
    // Clears both streams first, so a test that solves more than once sees just the last answer.
    // Tests that call the other commands directly don't get this and rely on the streams being
    // new.
    int Solve(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        return Solver::RunSolveCommand(args, out, err);
    }

    fs::path folder;
    std::ostringstream out, err;
};

// The player walks one cell and then pushes twice, giving "rRR": a small letter is a step and a
// capital is a push.
TEST_F(LevelsFolder, SolvePrintsOneLineOfJson)
{
    Write(3, LevelText(2, 4, 8, CORRIDOR));
    ASSERT_EQ(Solve({"--level", "3", "--levels-dir", folder.string()}), 0) << err.str();
    const std::string line = out.str();
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    const auto answer = nlohmann::json::parse(line);
    EXPECT_EQ(answer["level"], 3);
    EXPECT_EQ(answer["solvable"], true);
    EXPECT_EQ(answer["pushes"], 2);
    EXPECT_EQ(answer["moves"], "rRR");
    EXPECT_GE(answer["nodes"].get<long>(), 1);
    EXPECT_TRUE(answer["seconds"].is_number());
    EXPECT_TRUE(answer["gaveUp"].is_null());
    // This is checked on the raw text because a parsed nlohmann::json object sorts its keys, which
    // loses the printed order. Position 1 is right after the opening brace.
    EXPECT_EQ(line.find("\"level\""), 1u) << "keys in their documented order: " << line;
}

// A red crate cannot satisfy a blue switch, so the search finishes with a definite no. That is
// still an answer, hence status 0, with null pushes and empty moves. The leading "solve" shows
// that the command's own name is accepted but, as the other tests show, not required.
TEST_F(LevelsFolder, SolveReportsAnUnsolvableLevelAsFalse)
{
    Write(1, LevelText(2, 4, 8, {"#;#;#;#;#;#", "#;P;;R;l;#", "#;#;#;#;#;#"}));
    ASSERT_EQ(Solve({"solve", "--level", "1", "--levels-dir", folder.string()}), 0) << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_EQ(answer["solvable"], false);
    EXPECT_TRUE(answer["pushes"].is_null());
    EXPECT_EQ(answer["moves"], "");
}

// A search cut short has proved nothing, so `solvable` is null here rather than false, and
// `gaveUp` names the limit that was hit. The status stays 0.
TEST_F(LevelsFolder, ASearchThatGivesUpSaysItsTimeRanOut)
{
    Write(1, LevelText(2, 4, 8, CORRIDOR));
    ASSERT_EQ(Solve({"--level", "1", "--levels-dir", folder.string(), "--max-seconds", "1e-9"}), 0)
        << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_TRUE(answer["solvable"].is_null());
    EXPECT_EQ(answer["gaveUp"], "time");
}

// No time limit is passed, so this relies on the one megabyte filling up before the default time
// runs out.
TEST_F(LevelsFolder, ASearchThatGivesUpSaysItsMemoryRanOut)
{
    // Six crates in an open room: far more positions than a megabyte holds.
    Write(1,
          LevelText(2, 4, 8,
                    {"#;#;#;#;#;#;#;#;#;#", "#;;;;;;;;;#", "#;;L;;B;;G;;;#", "#;;;;;;;;;#", "#;;Y;;R;;L;;P;#",
                     "#;;;;;;;;;#", "#;;r;;g;;b;;;#", "#;;l;;y;;l;;;#", "#;#;#;#;#;#;#;#;#;#"}));
    ASSERT_EQ(Solve({"--level", "1", "--levels-dir", folder.string(), "--max-megabytes", "1"}), 0)
        << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_TRUE(answer["solvable"].is_null());
    EXPECT_EQ(answer["gaveUp"], "memory");
}

// One refused command line: a name for the test, the arguments, and a piece of text the error line
// must contain. An argument that is exactly "DIR" stands for the test's folder, because these
// values are built before that folder exists.
struct BadArguments
{
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class SolveArguments : public LevelsFolder, public testing::WithParamInterface<BadArguments>
{
};

TEST_P(SolveArguments, GetOneClearLineAndStatusTwo)
{
    // Sets up two bad inputs: level 2 has a header but a single row, and level 3 is a directory
    // bearing a level file's name. Level 5 is left unwritten for the missing file case.
    Write(2, "{\n\"star3\": 1\n}\n#;P\n");
    fs::create_directory(folder / "level_3.txt");
    std::vector<std::string> args = GetParam().args;
    for (auto& arg : args)
        if (arg == "DIR")
            arg = folder.string();
    EXPECT_EQ(Solve(args), 2);
    // Scripts read the standard output as JSON, so a refused command must leave it empty and put
    // its message on the error stream.
    EXPECT_TRUE(out.str().empty());
    const std::string message = err.str();
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    // The first newline is also the last character, so the message is exactly one line.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

// The cases without DIR must fail on their arguments alone, before a level file matters. The
// values "inf" and "nan" are here because common number parsers accept them, and a plain "not
// positive" test lets infinity through. The last lambda names the tests, and GoogleTest requires
// those names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveArguments,
    testing::Values(
        BadArguments{"NoLevel", {}, "--level N or --share CODE is required"},
        BadArguments{"LevelNotANumber", {"--level", "x7"}, "--level needs a level number"},
        BadArguments{"LevelZero", {"--level", "0"}, "--level needs a level number"},
        BadArguments{"MissingValue", {"--level"}, "--level needs a value"},
        BadArguments{"BadSeconds", {"--level", "1", "--max-seconds", "-1"}, "--max-seconds needs"},
        BadArguments{"EndlessSeconds",
                     {"--level", "1", "--max-seconds", "inf"},
                     "--max-seconds needs a positive, finite number of seconds, got 'inf'"},
        BadArguments{"NoSeconds", {"--level", "1", "--max-seconds", "nan"}, "--max-seconds needs a positive"},
        BadArguments{"NoMegabytes",
                     {"--level", "1", "--max-megabytes", "0"},
                     "--max-megabytes needs a whole number of megabytes from 1 to 1048576, got '0'"},
        BadArguments{
            "MegabytesBeyondAMachine", {"--level", "1", "--max-megabytes", "99999999"}, "got '99999999'"},
        BadArguments{"UnknownArgument", {"--level", "1", "--fast"}, "unknown argument '--fast'"},
        BadArguments{"MissingFile", {"--level", "5", "--levels-dir", "DIR"}, "cannot read level 5"},
        BadArguments{"FolderForAFile",
                     {"--level", "3", "--levels-dir", "DIR"},
                     "level_3.txt): it is a folder, not a file"},
        BadArguments{"BrokenLevel", {"--level", "2", "--levels-dir", "DIR"}, "non-empty lines"}),
    [](const testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

// Level 1 is right and level 2 claims three stars for 3 pushes where 2 are enough. The remaining
// levels have no file, so every level but one fails. The first string searched for is level 1's
// row: its number, the fewest pushes, then the three star limits.
TEST_F(LevelsFolder, CheckLevelsFailsAFolderWithMissingAndBrokenLevels)
{
    Write(1, LevelText(2, 4, 8, CORRIDOR));
    Write(2, LevelText(3, 5, 10, CORRIDOR));
    EXPECT_EQ(Solver::RunCheckLevelsCommand({"--levels-dir", folder.string()}, out, err), 1);
    const std::string table = out.str();
    EXPECT_NE(table.find("    1       2      2      4      8"), std::string::npos) << table;
    EXPECT_NE(table.find("star3 is 3 but the fewest pushes are 2"), std::string::npos) << table;
    EXPECT_NE(table.find("cannot read"), std::string::npos) << table;
    constexpr int COUNT = TileTool::Data::LEVEL_COUNT;
    EXPECT_NE(table.find(std::to_string(COUNT - 1) + " of " + std::to_string(COUNT) + " levels fail"),
              std::string::npos)
        << table;
}

// Level 2 is level 1 mirrored left to right, and both take 3 pushes. The missing levels alone
// would give status 1, so the test has to look at the rows themselves.
TEST_F(LevelsFolder, CheckLevelsFindsALevelThatIsAnotherTurnedOrMirrored)
{
    Write(1,
          Framed({"# # # # # # #", "# . . . . # #", "# . IL . . l #", "# P # . . . #", "# # # # # # #"}, 3));
    Write(2,
          Framed({"# # # # # # #", "# # . . . . #", "# l . . IL . #", "# . . . # P #", "# # # # # # #"}, 3));
    EXPECT_EQ(Solver::RunCheckLevelsCommand({"--levels-dir", folder.string()}, out, err), 1);
    const std::string table = out.str();
    // Cuts out the text from level 2's row up to level 3's, so a message belonging to another
    // level cannot satisfy the check.
    const std::string second =
        table.substr(table.find("\n    2 "), table.find("\n    3 ") - table.find("\n    2 "));
    EXPECT_NE(second.find("a near copy of level 1 (100% of its cells alike"), std::string::npos) << table;
    // The later level of the pair carries the blame, and the earlier one still reads "ok".
    const std::string first =
        table.substr(table.find("\n    1 "), table.find("\n    2 ") - table.find("\n    1 "));
    EXPECT_NE(first.find("ok"), std::string::npos) << table;
}

// The sketch is bare rows with no JSON header. One push sends the crate from column 2 over the ice
// in columns 3 and 4 onto the switch in column 5. On plain floor the same trip takes 3 pushes,
// which is the "without" figure. Kinds of floor the board lacks are reported as null.
TEST_F(LevelsFolder, ScoreLevelReadsASketchAsADesignerDoes)
{
    const fs::path sketch = folder / "corridor.txt";
    std::ofstream(sketch) << "#;#;#;#;#;#;#\n#;P;L;I;I;l;#\n#;#;#;#;#;#;#\n";
    ASSERT_EQ(Solver::RunScoreLevelCommand({"--sketch", sketch.string()}, out, err), 0) << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_EQ(answer["pushes"], 1);
    EXPECT_EQ(answer["ice"]["uses"], 1);
    EXPECT_EQ(answer["ice"]["without"], 3);
    EXPECT_TRUE(answer["arrows"].is_null());
    EXPECT_TRUE(answer["holes"].is_null());
    EXPECT_EQ(answer["everyFloorMatters"], true);
}

// Two pushes bring the crate below the upward arrow, and a third lets the arrows carry it round
// the corner to the switch. On plain floor it would stick in the top right corner, since pushing
// it left needs the player where the wall is. "without" is then a word instead of a number.
TEST_F(LevelsFolder, ScoreLevelSaysWhenALevelCannotBeWonWithoutAFloor)
{
    Write(4, Framed({"# # # # # # # # #", "# r < < < < < < #", "# # # # # # # ^ #", "# . . . . . . . #",
                     "# . . . . . R . #", "# . . . P . . . #", "# # # # # # # # #"},
                    3));
    ASSERT_EQ(Solver::RunScoreLevelCommand({"--level", "4", "--levels-dir", folder.string()}, out, err), 0)
        << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_EQ(answer["arrows"]["without"], "unsolvable");
    // The lone crate starts with all four sides free and reachable, so four different pushes are
    // open at once.
    EXPECT_EQ(answer["widestChoice"], 4);
}

// With no steps given the board itself stays as drawn and the output is a complete level. The 3
// pushes are right, up, then left, where the ice takes the crate through columns 4 to 2 to the
// switch in column 1. Going round by plain floor would take 4.
TEST_F(LevelsFolder, DesignWithNoStepsFramesASketchIntoALevelThatPasses)
{
    const fs::path sketch = folder / "room.txt";
    std::ofstream(sketch)
        << "#;#;#;#;#;#;#;#\n#;;;;;;;#\n#;l;I;I;I;;;#\n#;;;;L;;;#\n#;P;;;;;;#\n#;#;#;#;#;#;#;#\n";
    ASSERT_EQ(Solver::RunDesignCommand({"--sketch", sketch.string()}, out, err), 0) << err.str();
    const auto report = Solver::LevelChecker::Check(70, out.str(), 10);
    // GoogleTest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.star3, 3);
}

// Like BadArguments, but the first argument also names the command to run, so `args` must not be
// empty.
struct DesignArguments
{
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class DesignCommandArguments : public LevelsFolder, public testing::WithParamInterface<DesignArguments>
{
};

TEST_P(DesignCommandArguments, GetOneClearLineAndStatusTwo)
{
    // Level 2 is a sound board for the cases about bad options, and level 3 has a hole that
    // changes nothing, which makes it an unsound sketch to design from.
    Write(2, LevelText(2, 4, 8, CORRIDOR));
    Write(3, Framed(IDLE_HOLE, 2));
    std::vector<std::string> args = GetParam().args;
    // Only an argument equal to "DIR" is replaced. "DIR/none.txt" stays as written, which is why
    // its expected message reads "cannot read DIR".
    for (auto& arg : args)
        if (arg == "DIR")
            arg = folder.string();
    const bool score = args.front() == "score-level";
    EXPECT_EQ(score ? Solver::RunScoreLevelCommand(args, out, err) : Solver::RunDesignCommand(args, out, err),
              2);
    EXPECT_TRUE(out.str().empty());
    const std::string message = err.str();
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

// Numbers are checked at both ends: 0 and negative values below, and 1e30 above the largest 32-bit
// int, 2147483647. The --steps option belongs to design, so score-level must refuse it as unknown.
// In "crates,doors" the first word is a valid kind, so the whole list has to be checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCommandArguments,
    testing::Values(
        DesignArguments{"NoBoard", {"design"}, "give either --level N or --sketch FILE"},
        DesignArguments{"BothBoards", {"design", "--level", "2", "--sketch", "x"}, "give either"},
        DesignArguments{"UnknownMove", {"design", "--level", "2", "--move", "crates,doors"}, "--move takes"},
        DesignArguments{
            "NegativeSteps", {"design", "--level", "2", "--steps", "-3"}, "--steps needs a whole"},
        DesignArguments{"NoNodes", {"design", "--level", "2", "--max-nodes", "0"}, "--max-nodes needs"},
        DesignArguments{"NegativeSeed",
                        {"design", "--level", "2", "--seed", "-5"},
                        "--seed needs a whole number from 0 to 2147483647, got '-5'"},
        DesignArguments{"NodesBeyondAnInt",
                        {"design", "--level", "2", "--max-nodes", "1e30"},
                        "--max-nodes needs a whole number from 1 to 2147483647, got '1e30'"},
        DesignArguments{
            "StepsForAScore", {"score-level", "--level", "2", "--steps", "3"}, "unknown argument"},
        DesignArguments{"MissingSketch", {"score-level", "--sketch", "DIR/none.txt"}, "cannot read DIR"},
        DesignArguments{
            "MissingLevel", {"design", "--level", "9", "--levels-dir", "DIR"}, "cannot read level 9"},
        DesignArguments{"UnsoundSketch",
                        {"design", "--level", "3", "--levels-dir", "DIR", "--steps", "1"},
                        "the sketch is not sound"}),
    [](const testing::TestParamInfo<DesignArguments>& info) { return std::string(info.param.name); });

// Status 2 keeps a mistyped command apart from status 1, which means that levels failed the check.
TEST(LevelCommands, CheckLevelsRejectsUnknownArguments)
{
    std::ostringstream out, err;
    EXPECT_EQ(Solver::RunCheckLevelsCommand({"--level", "3"}, out, err), 2);
    EXPECT_NE(err.str().find("unknown argument '--level'"), std::string::npos) << err.str();
}

struct CheckerCase
{
    const char* name;
    std::string text;
    std::string problem; // empty: the level passes
};

class LevelCheckerCases : public testing::TestWithParam<CheckerCase>
{
};

TEST_P(LevelCheckerCases, FindsTheProblem)
{
    // Checked as level 1, where an idle special floor is still allowed, so the framed board with
    // the idle hole can pass.
    const auto report = Solver::LevelChecker::Check(1, GetParam().text, 10);
    std::string all;
    // Joins all the problems, so the expected one may stand anywhere in the list and a failure
    // shows the whole list.
    for (const auto& p : report.problems)
        all += p + "; ";
    if (GetParam().problem.empty())
        EXPECT_TRUE(report.problems.empty()) << all;
    else
        EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
}

// The same text is checked on both sides of the boundary. The crate needs 2 pushes and the hole
// lies past the switch, so replacing it with plain floor still gives 2. That passes one level
// before the limit and is the single problem at the limit.
TEST(LevelChecker, FromTheSecondChapterOnEverySpecialFloorMustMatter)
{
    using Solver::LevelChecker;
    const std::string text = Framed(IDLE_HOLE, 2);
    EXPECT_TRUE(LevelChecker::Check(LevelChecker::EVERY_FLOOR_MATTERS_FROM - 1, text, 10).problems.empty());
    const auto report = LevelChecker::Check(LevelChecker::EVERY_FLOOR_MATTERS_FROM, text, 10);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(
        report.problems[0],
        "with plain floor in place of its holes the level still takes 2 fewest pushes (every special floor "
        "must matter)");
    ASSERT_TRUE(report.floors);
}

// Most cases start from the corridor and spoil one thing. For 2 fewest pushes the limits must be
// 2, 4 and 8, so 2, 5, 8 breaks the rule, 2, 2, 8 does not rise, and 3, 4, 8 has the wrong first
// limit. The four camera cases that expect "but the board area shows" are too narrow, off to one
// side, too low and too high in their numbers, while a size of 30 shows far too much.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckerCases,
    testing::Values(
        CheckerCase{"Sound", LevelText(2, 4, 8, CORRIDOR), ""},
        CheckerCase{"CameraTooNarrow", LevelText(2, 4, 8, CORRIDOR, 5), "but the board area shows"},
        CheckerCase{"CameraOffCentre", LevelText(2, 4, 8, CORRIDOR, 7.2, 2, 0.77),
                    "but the board area shows"},
        CheckerCase{"BoardIntoTheScoreDisplay", LevelText(2, 4, 8, CORRIDOR, 7.2, 3.5, -4),
                    "but the board area shows"},
        CheckerCase{"BoardUnderThePad", LevelText(2, 4, 8, CORRIDOR, 7.2, 3.5, 3),
                    "but the board area shows"},
        CheckerCase{"CameraFarTooFarOut", LevelText(2, 4, 8, CORRIDOR, 30), "zoom in"},
        CheckerCase{"ThresholdsDoNotRise", LevelText(2, 2, 8, CORRIDOR), "thresholds must rise"},
        CheckerCase{"WrongStar3", LevelText(3, 4, 8, CORRIDOR), "star3 is 3 but the fewest pushes are 2"},
        CheckerCase{"NotEnoughCrates", LevelText(2, 4, 8, {"#;#;#;#;#;#;#", "#;P;;L;l;l;#", "#;#;#;#;#;#;#"}),
                    "fewer blue crates than blue switches"},
        CheckerCase{"OpenBoard", LevelText(2, 4, 8, {"#;#;#;#;#;#;#", "#;P;;L;;l;", "#;#;#;#;#;#;#"}),
                    "not closed by walls"},
        CheckerCase{"Unwinnable", LevelText(2, 4, 8, {"#;#;#;#;#;#;#", "#;P;;R;;l;#", "#;#;#;#;#;#;#"}),
                    "fewer blue crates"},
        CheckerCase{"TooFewLines", "{\n}\n", "non-empty lines"},
        CheckerCase{"StarLimitsOffTheRule", LevelText(2, 5, 8, CORRIDOR), "star2 and star1 must be 4 and 8"},
        CheckerCase{"CellsTooSmallToTap", Framed(TallCorridor(), 10), "too small to tap"},
        CheckerCase{"FramedSketch", Framed(IDLE_HOLE, 2), ""}),
    [](const testing::TestParamInfo<CheckerCase>& info) { return std::string(info.param.name); });

} // namespace

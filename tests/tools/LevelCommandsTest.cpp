/*
 * Runs the solve and check-levels commands in-process, with argument vectors and string streams in
 * place of a command line, and compares the returned status with the text written. The level files
 * the commands read lie in a temporary folder that lives for one test. Status 0 goes with an
 * answer, even "unsolvable" or "out of time"; 1 says that checked levels fail; 2 that the
 * arguments or the level file cannot be used. The level checker is also called directly on level
 * texts, with no file between.
 */
#include "tools/LevelCommands.h"

#include "tests/support/LevelFile.h"
#include "tools/LevelChecker.h"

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
    // The top row's height follows from the row count: three rows start at y = 2, which puts the
    // last row at y = 0.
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

// The player at x = 1, a crate at 3 and its switch at 5: one step and two pushes win. The cases
// below count on that 2.
const std::vector<std::string> CORRIDOR = {"#;#;#;#;#;#;#", "#;P;;L;;l;#", "#;#;#;#;#;#;#"};

class LevelsFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        std::random_device random;
        folder = fs::temp_directory_path() / ("crateswitch-levels-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    // Runs even after a failed ASSERT in the test body, so no folder stays behind.
    void TearDown() override { fs::remove_all(folder); }
    // Binary mode keeps each '\n' as one byte on every platform. The stream is a temporary, so the
    // file is flushed and closed before the command reads it.
    void Write(int level, const std::string& text)
    {
        std::ofstream(folder / ("level_" + std::to_string(level) + ".txt"), std::ios::binary) << text;
    }
    // Both streams are emptied first, so what a test reads afterwards comes from the latest call
    // alone.
    int Solve(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        return Solver::RunSolveCommand(args, out, err);
    }

    fs::path folder;
    std::ostringstream out, err;
};

TEST_F(LevelsFolder, SolvePrintsOneLineOfJson)
{
    Write(3, LevelText(2, 4, 8, CORRIDOR));
    ASSERT_EQ(Solve({"--level", "3", "--levels-dir", folder.string()}), 0) << err.str();
    const std::string line = out.str();
    // The last character is a newline and the first newline is the last character: together,
    // exactly one line.
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    const auto answer = nlohmann::json::parse(line);
    EXPECT_EQ(answer["level"], 3);
    EXPECT_EQ(answer["solvable"], true);
    EXPECT_EQ(answer["pushes"], 2);
    // Lower case is a step and upper case a push: r walks from 1 to 2, the first R pushes the
    // crate from 3 to 4, the second from 4 to 5.
    EXPECT_EQ(answer["moves"], "rRR");
    EXPECT_GE(answer["nodes"].get<long>(), 1);
    EXPECT_TRUE(answer["seconds"].is_number());
    EXPECT_TRUE(answer["gaveUp"].is_null());
    // Looked up in the raw text, because nlohmann::json sorts the keys of a parsed object. Index 1
    // is the place right after the opening brace.
    EXPECT_EQ(line.find("\"level\""), 1u) << "keys in their documented order: " << line;
}

TEST_F(LevelsFolder, SolveReportsAnUnsolvableLevelAsFalse)
{
    // The only crate is an R and the only switch an l, so no push can help. That is still an
    // answer, hence status 0.
    Write(1, LevelText(2, 4, 8, {"#;#;#;#;#;#", "#;P;;R;l;#", "#;#;#;#;#;#"}));
    // The command's own name may lead the arguments; the other tests leave it out.
    ASSERT_EQ(Solve({"solve", "--level", "1", "--levels-dir", folder.string()}), 0) << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_EQ(answer["solvable"], false);
    EXPECT_TRUE(answer["pushes"].is_null());
    EXPECT_EQ(answer["moves"], "");
}

TEST_F(LevelsFolder, ASearchThatGivesUpSaysItsTimeRanOut)
{
    Write(1, LevelText(2, 4, 8, CORRIDOR));
    // A nanosecond is over before the search can finish. "solvable" is then null, which keeps "not
    // known" apart from the false of a proven failure.
    ASSERT_EQ(Solve({"--level", "1", "--levels-dir", folder.string(), "--max-seconds", "1e-9"}), 0)
        << err.str();
    const auto answer = nlohmann::json::parse(out.str());
    EXPECT_TRUE(answer["solvable"].is_null());
    EXPECT_EQ(answer["gaveUp"], "time");
}

struct BadArguments
{
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

// Takes WithParamInterface and not TestWithParam, which would bring in a second testing::Test base
// beside the one from LevelsFolder.
class SolveArguments : public LevelsFolder, public testing::WithParamInterface<BadArguments>
{
};

TEST_P(SolveArguments, GetOneClearLineAndStatusTwo)
{
    Write(2, "{\n\"star3\": 1\n}\n#;P\n");
    // A folder under a level file's name: the path exists but cannot be read as a level. Level 5
    // is never made, for the missing file.
    fs::create_directory(folder / "level_3.txt");
    std::vector<std::string> args = GetParam().args;
    // The list of cases is built before any fixture has its folder, so "DIR" stands in it until
    // here.
    for (auto& arg : args)
        if (arg == "DIR")
            arg = folder.string();
    EXPECT_EQ(Solve(args), 2);
    EXPECT_TRUE(out.str().empty());
    const std::string message = err.str();
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    // An empty message would pass this line, as npos equals size() - 1 when the size is 0; the
    // search above has already failed it.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

// Number parsers such as strtod accept "inf" and "nan", so these two need a refusal beyond "not a
// number".
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveArguments,
    testing::Values(
        BadArguments{"NoLevel", {}, "--level N is required"},
        BadArguments{"LevelNotANumber", {"--level", "x7"}, "--level needs a level number"},
        BadArguments{"LevelZero", {"--level", "0"}, "--level needs a level number"},
        BadArguments{"MissingValue", {"--level"}, "--level needs a value"},
        BadArguments{"BadSeconds", {"--level", "1", "--max-seconds", "-1"}, "--max-seconds needs"},
        BadArguments{"EndlessSeconds",
                     {"--level", "1", "--max-seconds", "inf"},
                     "--max-seconds needs a positive, finite number of seconds, got 'inf'"},
        BadArguments{"NoSeconds", {"--level", "1", "--max-seconds", "nan"}, "--max-seconds needs a positive"},
        BadArguments{"UnknownArgument", {"--level", "1", "--fast"}, "unknown argument '--fast'"},
        BadArguments{"MissingFile", {"--level", "5", "--levels-dir", "DIR"}, "cannot read level 5"},
        BadArguments{"FolderForAFile",
                     {"--level", "3", "--levels-dir", "DIR"},
                     "level_3.txt): it is a folder, not a file"},
        BadArguments{"BrokenLevel", {"--level", "2", "--levels-dir", "DIR"}, "non-empty lines"}),
    [](const testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

TEST_F(LevelsFolder, CheckLevelsFailsAFolderWithMissingAndBrokenLevels)
{
    Write(1, LevelText(2, 4, 8, CORRIDOR));
    Write(2, LevelText(3, 5, 10, CORRIDOR));
    // Level 1 passes, level 2 asks for 3 pushes where 2 are enough, and levels 3 to 48 have no
    // file: 1 + 46 = 47 failures.
    EXPECT_EQ(Solver::RunCheckLevelsCommand({"--levels-dir", folder.string()}, out, err), 1);
    const std::string table = out.str();
    EXPECT_NE(table.find("    1       2      2      4      8"), std::string::npos) << table;
    EXPECT_NE(table.find("star3 is 3 but the fewest pushes are 2"), std::string::npos) << table;
    EXPECT_NE(table.find("cannot read"), std::string::npos) << table;
    EXPECT_NE(table.find("47 of 48 levels fail"), std::string::npos) << table;
}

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
    const auto report = Solver::LevelChecker::Check(1, GetParam().text, 10);
    std::string all;
    // Joined, so that the expected words may come from any of the problems and a failure prints
    // them all.
    for (const auto& p : report.problems)
        all += p + "; ";
    if (GetParam().problem.empty())
        EXPECT_TRUE(report.problems.empty()) << all;
    else
        EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
}

// Most cases change one thing in the sound level, so the problem found can be traced to it.
// "Unwinnable" has no blue crate for its one blue switch, and "NotEnoughCrates" has one for two.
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
        CheckerCase{"TooFewLines", "{\n}\n", "non-empty lines"}),
    [](const testing::TestParamInfo<CheckerCase>& info) { return std::string(info.param.name); });

} // namespace

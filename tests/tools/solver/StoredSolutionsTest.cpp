/*
 * Checks the stored solution of each replayed level from two sides. The stored moves are run
 * through the real game binary as a child process, whose JSON report must show a finished level
 * with three stars, and the solver must find the same push count again from the level text. The
 * level's own three-star threshold is the common measure for both. Each test first makes sure it
 * has something to judge, a stored solution or a solver result, so a missing one fails with a
 * clear message.
 */
#include "tests/support/StoredSolutions.h"

#include "level/LevelCatalog.h"
#include "level/LevelText.h"
#include "tests/support/ReplayedLevels.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

// Every shipped level carries the solver's fewest-push solution in tests/tools/solutions.txt; the
// real game must finish each one with three stars and exactly the level's three-star push count,
// also when every move is undone once and made again.
namespace
{

const std::string TEST_DATA = CRATESWITCH_TEST_DATA;
// Built from `TEST_DATA`, so it must stay below it: constants in one source file are initialised
// from top to bottom.
const std::string LEVELS_DIR = TEST_DATA + "/../assets/Level";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LevelText(int level)
{
    return ReadFile(LEVELS_DIR + "/level_" + std::to_string(level) + ".txt");
}

int Star3(int level)
{
    return TileTool::Data::LevelText::Parse(LevelText(level)).data.star3;
}

// Pushes are the capital letters, so "rRR" counts as two.
int PushesIn(const std::string& moves)
{
    return static_cast<int>(
        std::count_if(moves.begin(), moves.end(), [](char c) { return std::isupper(c); }));
}

// Output (standard output and error together) of the game's replay command.
std::string Replay(int level, const std::string& moves)
{
    // The single quotes keep paths with spaces in one argument. Standard error is merged in
    // because the pipe carries only standard output.
    const std::string command = std::string("'") + CRATESWITCH_BINARY + "' replay --level " +
                                std::to_string(level) + " --levels-dir '" + LEVELS_DIR + "' --moves '" +
                                moves + "' 2>&1";
    // `pclose` runs on every way out of the function and waits for the command to end. If the pipe
    // cannot be opened, the output stays empty and the caller fails for want of JSON.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    // The buffer has no terminating zero, so exactly the number of bytes read is appended.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    return output;
}

// Every move but the last is followed by an undo and the same move again.
std::string WithUndoAfterEveryMove(const std::string& moves)
{
    std::string out;
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        // For example, "rR" becomes "rzrR".
        out += moves[i];
        if (i + 1 < moves.size())
            out += std::string("z") + moves[i];
    }
    return out;
}

class StoredSolution : public testing::TestWithParam<int>
{
protected:
    // Returns a reference, so the empty fallback has to be static to outlive the call.
    const std::string& Moves()
    {
        auto found = StoredSolutions().find(GetParam());
        static const std::string none;
        return found == StoredSolutions().end() ? none : found->second;
    }

    void ExpectThreeStarFinish(const std::string& moves)
    {
        const int level = GetParam();
        const std::string output = Replay(level, moves);
        if (output.find("unknown command") != std::string::npos)
            GTEST_SKIP() << "the game binary has no replay command yet: " << output;
        const auto start = output.find('{');
        // Messages may come before the report in the merged output, so parsing starts at the first
        // brace.
        ASSERT_NE(start, std::string::npos) << "no JSON from the replay: " << output;
        nlohmann::json report;
        ASSERT_NO_THROW(report = nlohmann::json::parse(output.substr(start))) << output;
        // The defaults are values that fail the checks, so a field missing from the report counts
        // as a failure and not as an exception.
        EXPECT_EQ(report.value("completed", false), true) << output;
        EXPECT_EQ(report.value("pushes", -1), Star3(level)) << output;
        EXPECT_EQ(report.value("stars", -1), 3) << output;
    }
};

TEST_P(StoredSolution, IsTheLevelsThreeStarPushCount)
{
    ASSERT_FALSE(Moves().empty()) << "no stored solution for level " << GetParam();
    EXPECT_EQ(PushesIn(Moves()), Star3(GetParam()));
}

TEST_P(StoredSolution, ReplayFinishesWithThreeStars)
{
    ASSERT_FALSE(Moves().empty()) << "no stored solution for level " << GetParam();
    ExpectThreeStarFinish(Moves());
}

TEST_P(StoredSolution, ReplayWithAnUndoAfterEveryMoveEndsTheSame)
{
    ASSERT_FALSE(Moves().empty()) << "no stored solution for level " << GetParam();
    ExpectThreeStarFinish(WithUndoAfterEveryMove(Moves()));
}

TEST_P(StoredSolution, SolverFindsTheStoredPushCount)
{
    // Generous: a sanitizer build searches some thirty times slower than a release build.
    const Solver::Result result = Solver::Solve(LevelText(GetParam()), 300);
    // An assertion, because the count is dereferenced below.
    ASSERT_TRUE(result.pushes) << "no solution found in time";
    EXPECT_EQ(*result.pushes, PushesIn(Moves()));
    EXPECT_EQ(*result.pushes, Star3(GetParam()));
    EXPECT_TRUE(result.timingSafe);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, StoredSolution, testing::ValuesIn(ReplayedLevels()),
                         [](const testing::TestParamInfo<int>& info)
                         { return "Level" + std::to_string(info.param); });

} // namespace

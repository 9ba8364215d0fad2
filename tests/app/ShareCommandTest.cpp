// The share code on the command line: `share` prints a level's code, and `replay`, `solve` and
// `check-levels` take the code in place of a level file and answer as they do for the file; a
// damaged code or an unclear choice of level is one line and status 2.
#include "tests/support/GameBinary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{

// Lets a test name the level files outright, to compare with what the game finds by number alone.
const std::string LEVELS = std::string(CRATESWITCH_TEST_DATA) + "/../assets/Level";

// Uses EXPECT rather than ASSERT because a fatal assertion can only return from a void function.
// The line end is stripped so that the code can be placed in the middle of another command line.
std::string CodeOf(const std::string& arguments)
{
    auto [out, status] = GameBinary::Run("share " + arguments);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(ShareCommand, TheCodeOfALevelFileIsTheCodeOfItsNumber)
{
    const std::string code = CodeOf("--level 7");
    // The prefix check keeps the comparisons below from passing on three equally empty answers.
    EXPECT_EQ(code.rfind("csA", 0), 0u) << code;
    EXPECT_EQ(CodeOf("--file '" + LEVELS + "/level_7.txt'"), code);
    EXPECT_EQ(CodeOf("--level 7 --levels-dir '" + LEVELS + "'"), code);
}

TEST(ShareCommand, ReplaySolveAndCheckAnswerForTheCodeAsForTheLevel)
{
    const std::string code = CodeOf("--level 2");
    const std::string moves = " --moves rRdrUU";
    const auto [fromFile, fileStatus] = GameBinary::Run("replay --level 2" + moves);
    const auto [fromCode, codeStatus] = GameBinary::Run("replay --share " + code + moves);
    ASSERT_EQ(fileStatus, 0) << fromFile;
    ASSERT_EQ(codeStatus, 0) << fromCode;
    // The reports differ in their first field, which is a number for the file and null for the
    // code, so both are compared from the first comma on. The status assertions above come first
    // because without a comma substr would throw.
    EXPECT_EQ(fromCode.substr(fromCode.find(',')), fromFile.substr(fromFile.find(',')));
    // A shared level has no number to report, hence the null.
    EXPECT_EQ(fromCode.rfind("{\"level\":null,\"completed\":true", 0), 0u) << fromCode;

    const auto [solved, solveStatus] = GameBinary::Run("solve --share " + code);
    EXPECT_EQ(solveStatus, 0) << solved;
    EXPECT_NE(solved.find("\"solvable\":true,\"pushes\":3"), std::string::npos) << solved;

    const auto [checked, checkStatus] = GameBinary::Run("check-levels --share " + code);
    EXPECT_EQ(checkStatus, 0) << checked;
    // The run of spaces is part of the text searched for, so a change to the column widths of this
    // listing has to be made here too.
    EXPECT_NE(checked.find("share       3"), std::string::npos) << checked;
    EXPECT_NE(checked.find("the shared level passes"), std::string::npos) << checked;
}

// One command line that must be turned down, with the complaint it must draw.
struct Refused
{
    // Becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    std::string arguments;
    // A part of the expected line, not the whole of it.
    std::string message;
};

class ShareCommandRefusals : public testing::TestWithParam<Refused>
{
};

TEST_P(ShareCommandRefusals, AreOneLineAndStatusTwo)
{
    const auto [out, status] = GameBinary::Run(GetParam().arguments);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find(GetParam().message), std::string::npos) << out;
    // The first line end is also the last character. The message check above matters here too: for
    // empty output both sides would wrap to the same value and agree.
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
}

// The damaged codes and the text that is no code at all draw different messages. Where `csA`
// stands beside a conflicting option, the complaint expected is about the options and not about
// the code. ShareAFolder covers a path that exists but is no file. The last argument names each
// test after its case, as in AreOneLineAndStatusTwo/DamagedReplay.
INSTANTIATE_TEST_SUITE_P(Cases, ShareCommandRefusals,
                         testing::Values(Refused{"DamagedReplay", "replay --moves r --share csAAAAAAAAA",
                                                 "crateswitch replay: the share code is damaged"},
                                         Refused{"DamagedSolve", "solve --share csAxyzw",
                                                 "crateswitch solve: the share code is damaged"},
                                         Refused{"NoCodeToCheck", "check-levels --share hello",
                                                 "crateswitch check-levels: this is not a share code"},
                                         Refused{"BothLevelAndCode", "replay --level 1 --share csA --moves r",
                                                 "give either --level N or --share CODE"},
                                         Refused{"SolveBoth", "solve --level 1 --share csA",
                                                 "give only one of --level N or --share CODE"},
                                         Refused{"ShareNothing", "share",
                                                 "--level N or --file FILE is required"},
                                         Refused{"ShareAMissingFile", "share --file /nonexistent/level.txt",
                                                 "cannot read /nonexistent/level.txt"},
                                         Refused{"ShareAFolder", "share --file /", "cannot read /"},
                                         Refused{"FolderWithACode", "solve --share csA --levels-dir /",
                                                 "--levels-dir goes with --level N only"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

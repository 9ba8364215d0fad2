// The commands when what they need is not there: memory that runs out, a settings folder that
// takes nothing. Each says so and exits with a status that is not success.
#include "tests/support/FlowFixture.h"
#include "tests/support/GameBinary.h"

#include <string>

namespace
{

class CommandFailures : public FlowFixture
{
protected:
    std::string LevelsOption() const { return " --levels-dir '" + LevelsDir().string() + "'"; }
};

// A legal level far larger than any real one: a thousand rows of a thousand cells, walls, ice
// and switches everywhere and a crate or a hole on every tenth cell.
std::string BigRows()
{
    std::string rows;
    for (int y = 0; y < 1000; ++y)
    {
        for (int x = 0; x < 1000; ++x)
        {
            rows += x > 0 ? ";" : "";
            rows += (x + y) % 3 == 0 ? "#I^l" : "";
            rows += (x * 7 + y) % 10 == 0 ? (x % 2 ? "L" : "H") : "";
            rows += x == 1 && y == 1 ? "P" : "";
        }
        rows += "\n";
    }
    return rows;
}

TEST_F(CommandFailures, MemoryRunningOutIsOneLineAndStatusTwoNeverACrash)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    WriteLevel(2, BigRows());
    // Room for the game (a small level's replay takes under 30 MB of address space), not for the
    // board (some 125 MB).
    const std::string limit = "ulimit -v 80000";
    const auto [small, smallStatus] = GameBinary::Run("replay --level 1 --moves r" + LevelsOption(), limit);
    ASSERT_EQ(smallStatus, 0) << "the limit leaves room for a small level: " << small;
    const auto [big, bigStatus] = GameBinary::Run("replay --level 2 --moves r" + LevelsOption(), limit);
    EXPECT_EQ(bigStatus, 2) << big;
    EXPECT_NE(big.find("could not be built: not enough memory"), std::string::npos) << big;
    EXPECT_EQ(big.find('\n'), big.size() - 1) << "one line: " << big;
    const auto [unlimited, unlimitedStatus] = GameBinary::Run("replay --level 2 --moves r" + LevelsOption());
    EXPECT_EQ(unlimitedStatus, 0) << "the board is within a level's limits: " << unlimited;
    // The level tools build the solver's board of it: the same line, never an abort.
    for (const char* command : {"solve --level 2 --max-seconds 5", "score-level --level 2 --max-seconds 5",
                                "design --level 2 --steps 1 --max-seconds 5"})
    {
        const auto [said, status] = GameBinary::Run(command + LevelsOption(), limit);
        EXPECT_EQ(status, 2) << command << ": " << said;
        EXPECT_NE(said.find("level 2"), std::string::npos) << command << ": " << said;
        EXPECT_NE(said.find(": not enough memory\n"), std::string::npos) << command << ": " << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << command << ": one line: " << said;
    }
}

// A folder that takes no file: something stands where the settings' temporary file must go, which
// stops every user, the super-user too, as a full disk or a read-only folder would.
TEST_F(CommandFailures, ASettingsFolderThatTakesNothingIsSaidAndNoSuccess)
{
    std::filesystem::create_directories(DataDir() / "settings.json.tmp" / "inside");
    const std::string data = " --data-dir '" + DataDir().string() + "'";
    const auto [replay, replayStatus] = GameBinary::Run("replay --level 1 --moves r" + LevelsOption() + data);
    EXPECT_EQ(replayStatus, 2) << replay;
    EXPECT_EQ(replay.rfind("crateswitch replay: the settings could not be saved to ", 0), 0u) << replay;
    EXPECT_NE(replay.find("so this replay's progress is not kept"), std::string::npos) << replay;
    EXPECT_EQ(replay.find("\"completed\""), std::string::npos) << "no report of success: " << replay;
    const auto [drive, driveStatus] = GameBinary::Run("drive" + LevelsOption() + data + " </dev/null");
    EXPECT_EQ(driveStatus, 2) << drive;
    EXPECT_NE(drive.find("crateswitch drive: the settings could not be saved to "), std::string::npos)
        << drive;

    std::filesystem::remove_all(DataDir() / "settings.json.tmp");
    const auto [stored, storedStatus] = GameBinary::Run("replay --level 1 --moves r" + LevelsOption() + data);
    EXPECT_EQ(storedStatus, 0) << stored;
    EXPECT_NE(stored.find("\"completed\":true"), std::string::npos) << stored;
}

} // namespace

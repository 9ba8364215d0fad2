// The headless commands on collection files, run as a user runs the binary: replay completes a
// level with any valid solution at exactly its push count (moves as players write them, in either
// case, with counts), solve finds the fewest pushes and its moves replay to a win, check-collection
// prints a line a level and fails when one is refused, and every fault is one line and status 2.
// Every board here is written for these tests.
#include "game/LevelRecords.h"
#include "level/CollectionReader.h"
#include "tests/support/GameBinary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// 1: one crate two cells from its goal. 2: two crates below two goals. 3: a crate that starts on
// a goal must leave it for the other goal before the second crate can take its place.
const char* COLLECTION = R"(Collection: Test set
Author: The tests

Corridor
#######
#@ $ .#
#######
Solution: rRR

Two up
#######
#.   .#
# $ $ #
#  @  #
#######

Make room
#########
#       #
# $@* . #
#########
)";

// Each test gets its own folder with the collection in it. The process id keeps test processes
// that run at the same time apart.
class CollectionCommands : public testing::Test
{
protected:
    CollectionCommands()
    {
        folder =
            fs::temp_directory_path() / ("crateswitch-collection-commands-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = (folder / "set.sok").string();
        Write(file, COLLECTION);
    }
    ~CollectionCommands() override
    {
        // With an error code, remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the binary is started to read it.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // Runs one replay and returns its JSON report. On a failing status the output is a message and
    // not JSON, so it is not parsed and a null value is returned. The single quotes keep moves
    // such as "RR u4l d 2(R)" together as one argument, so the moves must not contain a single
    // quote.
    nlohmann::json Replay(int level, const std::string& moves)
    {
        const auto [output, status] = GameBinary::Run("replay --collection '" + file + "' --level " +
                                                      std::to_string(level) + " --moves '" + moves + "'");
        EXPECT_EQ(status, 0) << output;
        return status == 0 ? nlohmann::json::parse(output) : nlohmann::json();
    }

    fs::path folder;
    std::string file;
};

// moveCount includes the pushes: "rRR" walks one cell and then pushes the crate twice, which makes
// 3 moves and 2 pushes.
struct Solution
{
    int level;
    const char* moves;
    int pushes;
    int moveCount;
};

// Letter case does not affect the result, so "rrr" scores the same as "rRR". A number repeats the
// move or the group after it: "R2R" is 3 moves, and "RR u4l d 2(R)" is 2 + 1 + 4 + 1 + 2 = 10.
TEST_F(CollectionCommands, ReplayCompletesWithAnySolutionAtExactlyItsPushCount)
{
    const Solution solutions[] = {
        {1, "rRR", 2, 3},
        {1, "rrr", 2, 3},
        {1, "R2R", 2, 3},
        {2, "lUruLddrrUluR", 4, 13},
        {2, "rUluRddllUruL", 4, 13},
        {2, "lurulddrruLur", 4, 13},
        {2, "l U r u L 2d 2r U l u R", 4, 13},
        {3, "RRulllldRR", 4, 10},
        {3, "RR u4l d 2(R)", 4, 10},
    };
    for (const Solution& s : solutions)
    {
        const nlohmann::json report = Replay(s.level, s.moves);
        // Adds the moves and the whole report to any failure below, as the checks themselves do
        // not say which solution they belong to.
        SCOPED_TRACE(std::string(s.moves) + ": " + report.dump());
        EXPECT_EQ(report["level"], s.level);
        EXPECT_EQ(report["completed"], true);
        EXPECT_EQ(report["pushes"], s.pushes);
        EXPECT_EQ(report["moves"], s.moveCount);
        EXPECT_EQ(report["unsettled"], false);
    }
}

// The single push moves the crate from its goal onto the plain cell before the other goal, so both
// goals are now uncovered. An unsolved level is a normal result: Replay still expects status 0.
TEST_F(CollectionCommands, ReplayOfMovesThatDoNotSolveLeavesTheLevelUnfinished)
{
    const nlohmann::json report = Replay(3, "R");
    EXPECT_EQ(report["completed"], false);
    EXPECT_EQ(report["pushes"], 1);
    EXPECT_EQ(report["switchesLeft"], 2) << "the crate left its goal, the other never reached one";
    EXPECT_EQ(report["title"], "Make room");
}

// Plays into a data folder of its own, then opens the records and the settings from there to see
// what the command wrote.
TEST_F(CollectionCommands, AWinIsKeptByTheLevelsContentKeyAndNeverInTheShippedProgress)
{
    const fs::path data = folder / "data";
    // One move more than needed. The level is won on the third, so the record must hold 3 moves
    // and not 4.
    const auto [output, status] = GameBinary::Run(
        "replay --collection '" + file + "' --level 1 --moves rrrr --data-dir '" + data.string() + "'");
    ASSERT_EQ(status, 0) << output;
    std::string problem;
    const auto collection = TileTool::Data::CollectionReader::ReadFile(file, problem);
    ASSERT_TRUE(collection) << problem;
    LevelRecords records;
    records.Open(data);
    // Levels count from 1 on the command line and from 0 in the reader, so this is the level just
    // played.
    const LevelRecords::Record* record = records.Find(collection->levels[0].key);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->bestPushes, 2);
    EXPECT_EQ(record->bestMoves, 3);
    EXPECT_EQ(record->solution, "rRR") << "what was played up to the win, pushes in upper case";
    std::ifstream settings(data / "settings.json");
    const nlohmann::json values = nlohmann::json::parse(settings)["values"];
    EXPECT_EQ(values["MaxLevel"]["int"], 1) << "a collection's level unlocks no shipped one";
    EXPECT_EQ(values["StarCollected"]["int"], 0);
    // Searching backwards from position 0 can match only at the very start, so this checks that no
    // key begins with "Level_".
    for (const auto& [key, value] : values.items())
        EXPECT_EQ(key.rfind("Level_", 0), std::string::npos) << key;
}

// The solver's moves are replayed by the game, so its answer is checked by the game's own rules
// and not just by its own count. The fewest pushes are 2 for the corridor, and 4 for each of the
// others, whose two crates need two pushes apiece.
TEST_F(CollectionCommands, SolveFindsTheFewestPushesAndItsMovesWin)
{
    // Only the level and the pushes are used here; the solver supplies the moves.
    for (const Solution& s : {Solution{1, "", 2, 0}, Solution{2, "", 4, 0}, Solution{3, "", 4, 0}})
    {
        const auto [output, status] =
            GameBinary::Run("solve --collection '" + file + "' --level " + std::to_string(s.level));
        ASSERT_EQ(status, 0) << output;
        const nlohmann::json answer = nlohmann::json::parse(output);
        EXPECT_EQ(answer["solvable"], true) << output;
        EXPECT_EQ(answer["pushes"], s.pushes) << output;
        const nlohmann::json replayed = Replay(s.level, answer["moves"].get<std::string>());
        EXPECT_EQ(replayed["completed"], true) << replayed.dump();
        EXPECT_EQ(replayed["pushes"], s.pushes) << replayed.dump();
    }
}

// Compares the whole output of a sound collection and then of one with faults. In the second, the
// refused level does not stop the check: the next level is still reported, and the status is 2.
TEST_F(CollectionCommands, CheckCollectionPrintsALineALevel)
{
    const auto [good, goodStatus] = GameBinary::Run("check-collection '" + file + "'");
    EXPECT_EQ(goodStatus, 0) << good;
    EXPECT_EQ(good, "\"Test set\" by The tests: 3 levels, 3 playable\n"
                    "level 1 \"Corridor\": 7 x 3, 1 crate, playable; stored solutions: 1 of 1 solve it "
                    "(the fewest: 2 pushes)\n"
                    "level 2 \"Two up\": 7 x 5, 2 crates, playable; stored solutions: none\n"
                    "level 3 \"Make room\": 9 x 4, 2 crates, playable; stored solutions: none\n");

    const std::string broken = (folder / "broken.xsb").string();
    Write(broken, "Open\n#####\n#@$.\n#####\n\n#####\n#@$.#\n#####\nr\n\nuuu\n");
    const auto [bad, badStatus] = GameBinary::Run("check-collection '" + broken + "'");
    EXPECT_EQ(badStatus, 2) << bad;
    EXPECT_EQ(bad,
              "\"broken\": 2 levels, 1 playable\n"
              "level 1 \"Open\": 5 x 3, 1 crate, refused: the walls do not close the player's reach: the "
              "player can walk off the board\n"
              "level 2: 5 x 3, 1 crate, playable; stored solutions: 1 of 2 solve it (the fewest: 1 push); "
              "stored solution 2 (line 11) does not solve the level: move 1 walks into a wall\n");
}

TEST_F(CollectionCommands, EveryFaultIsOneLineAndStatusTwo)
{
    const std::string refused = (folder / "refused.sok").string();
    Write(refused, "Lonely\n#####\n# $.#\n#####\n");
    struct Fault
    {
        // Goes into the command line as it stands, so paths and moves bring their own quotes.
        std::string arguments;
        // The complete output with its line end. Comparing for equality also rules out a second
        // line.
        std::string message;
    };
    // Built at run time because the messages repeat the path as it was given. Positions count from
    // 1: the "z" in "rzR" is character 2.
    const Fault faults[] = {
        {"replay --collection '" + file + "' --level 4 --moves r",
         "crateswitch replay: " + file + " holds 3 levels; there is no level 4\n"},
        {"replay --collection '" + refused + "' --level 1 --moves r",
         "crateswitch replay: " + refused +
             ": level 1 \"Lonely\" (line 2): the board has no player (\"@\", or \"+\" on a goal)\n"},
        {"replay --collection '" + file + "' --level 1 --moves 'rzR'",
         "crateswitch replay: the moves cannot be read: \"z\" is no move letter (u, d, l, r) at character "
         "2\n"},
        {"replay --collection '" + folder.string() + "/none.sok' --level 1 --moves r",
         "crateswitch replay: cannot read the collection " + folder.string() +
             "/none.sok: it was not found\n"},
        {"replay --collection '" + file + "' --levels-dir . --level 1 --moves r",
         "crateswitch replay: option --collection plays a level of its file; it takes no --levels-dir or "
         "--two-file\n"},
        {"solve --collection '" + refused + "' --level 1",
         "crateswitch solve: " + refused +
             ": level 1 \"Lonely\" (line 2): the board has no player (\"@\", or \"+\" on a goal)\n"},
        {"solve --collection '" + file + "' --level 9",
         "crateswitch solve: " + file + " holds 3 levels; there is no level 9\n"},
        {"check-collection", "crateswitch check-collection: give one collection file: crateswitch "
                             "check-collection FILE\n"},
        {"check-collection '" + folder.string() + "'",
         "crateswitch check-collection: cannot read " + folder.string() + ": it is a folder, not a file\n"},
    };
    for (const Fault& fault : faults)
    {
        const auto [output, status] = GameBinary::Run(fault.arguments);
        EXPECT_EQ(status, 2) << fault.arguments;
        EXPECT_EQ(output, fault.message) << fault.arguments;
    }
}

} // namespace

// Two pieces never end up in one cell, however quickly the keys come: a step that has started
// holds the cell it is heading for, the first of two steps into one cell wins, and an undo that
// would put a piece onto a taken cell waits. Played with keys at chosen moments of game time.
#include "level/LevelCatalog.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/ReplayedLevels.h"
#include "tests/support/TimedPlayFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace
{

// A crate on an arrow right, waiting for the player to leave the cell it points at.
const std::vector<std::string> WAITING_CRATE = {"#;#;#;#;#;#", "#;;>L;P;;#", "#;;;;;#", "#;#;#;#;#;#"};
// Two arrows pointing at one free cell, below the player.
const std::vector<std::string> TWO_ARROWS = {"#;#;#;#;#", "#;;P;;#", "#;>L;;<B;#", "#;;;;#", "#;#;#;#;#"};
// Pushed right, the blue crate slides along the ice, an arrow turns it up and another back left
// along the upper lane, where the player can push the brown crate down across its way.
const std::vector<std::string> ICE_LOOP = {"#;#;#;#;#;#;#;#;#", "#;;;;;;;#",         "#;;;B;;;;#",
                                           "#;I;I;I;I;I;I;<;#", "#;P;L;I;I;I;I;^;#", "#;#;#;#;#;#;#;#;#"};
// The player's way from the ice crate's push to above the brown crate.
const std::string AROUND_THE_ICE = "r 0.32 u 0.32 u 0.32 u 0.32 r ";

struct TimedCase
{
    std::string name;
    std::vector<std::string> rows;
    std::string script;
    // Records that stay when every undo has been tried (an arrow ride of no record filled the
    // cell a piece would go back to); nothing means any number, 0 means the start comes back.
    std::optional<std::size_t> recordsLeft;
};

void PrintTo(const TimedCase& c, std::ostream* out)
{
    *out << c.name << " \"" << c.script << "\"";
}

std::vector<TimedCase> Cases()
{
    std::vector<TimedCase> cases = {
        // Undo puts the player on its first step's cell, the crate rides into its start cell
        // there and then, and the last undo must wait.
        {"BackBeforeTheCrateTriesAgain", WAITING_CRATE, "r 0.4 l", 1},
        {"BackWhileTheCrateRides", WAITING_CRATE, "r 0.55 l", 1},
        {"UndoOntoTheCrateThatRodeIn", WAITING_CRATE, "r", 1},
        {"TwoArrowsAtLevelStart", TWO_ARROWS, "", 0},
        {"TwoArrowsTheSecondRidesInLater", TWO_ARROWS, "0.3 d 0.35 u", 2},
    };
    // Every moment around the crate's next try, a frame or two apart.
    for (int ms = 300; ms <= 800; ms += 25)
        cases.push_back({"StepBackAfter" + std::to_string(ms) + "ms", WAITING_CRATE,
                         "r " + std::to_string(ms / 1000.0) + " l", std::nullopt});
    // Every moment around the sliding crate's arrival in the brown crate's way.
    for (int ms = 100; ms <= 1600; ms += 50)
        cases.push_back({"PushAcrossTheSlideAfter" + std::to_string(ms) + "ms", ICE_LOOP,
                         AROUND_THE_ICE + std::to_string(ms / 1000.0) + " d", 0});
    return cases;
}

class TimedKeys : public ::testing::TestWithParam<TimedCase>
{
};

TEST_P(TimedKeys, NoTwoPiecesShareACellAndUndoBringsBackTheStart)
{
    const TimedCase& c = GetParam();
    const std::string level = ReplayFixture::Level(c.rows);
    std::string start;
    {
        TimedPlay untouched(level);
        ASSERT_TRUE(untouched.Built());
        untouched.Settle();
        start = untouched.Snapshot();
    }
    TimedPlay play(level);
    ASSERT_TRUE(play.Built());
    play.Play(c.script);
    play.Settle();
    EXPECT_EQ(play.SharedCells(), "") << play.Snapshot();
    const std::size_t left = play.UndoAll();
    play.Settle();
    EXPECT_EQ(play.SharedCells(), "") << play.Snapshot();
    if (c.recordsLeft)
    {
        EXPECT_EQ(left, *c.recordsLeft) << play.Snapshot();
    }
    if (left == 0)
    {
        EXPECT_EQ(play.Snapshot(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, TimedKeys, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(TimedKeys, ARefusedUndoKeepsItsRecordAndChangesNothing)
{
    TimedPlay play(ReplayFixture::Level(WAITING_CRATE));
    ASSERT_TRUE(play.Built());
    play.Play("r");
    play.Settle();
    const std::string before = play.Snapshot();
    ASSERT_EQ(play.Records(), 1u);
    play.Press('z');
    play.Settle();
    EXPECT_EQ(play.Records(), 1u);
    EXPECT_EQ(play.Snapshot(), before);
}

// Random keys with short waits on every shipped level: a settled piece never shares its cell.
TEST(RandomKeys, NoSettledPieceEverSharesACellOnAShippedLevel)
{
    std::mt19937 random(20261223);
    const char KEYS[] = {'u', 'd', 'l', 'r', 'u', 'd', 'l', 'r', 'z'};
    for (const int level : ReplayedLevels())
    {
        TimedPlay play(std::nullopt, level);
        ASSERT_TRUE(play.Built()) << "level " << level;
        for (int action = 0; action < 150; ++action)
        {
            play.Press(KEYS[random() % std::size(KEYS)]);
            play.Runner().Step(static_cast<int>(random() % 25));
            ASSERT_EQ(play.SharedCells(), "")
                << "level " << level << " action " << action << ": " << play.Snapshot();
        }
        play.Settle();
        ASSERT_EQ(play.SharedCells(), "") << "level " << level << ": " << play.Snapshot();
    }
}

} // namespace

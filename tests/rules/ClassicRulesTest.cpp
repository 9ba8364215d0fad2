// Classic rules as data: a crate on a goal stays free and can be pushed off, a crate that starts
// on a goal counts as on it, and the level is won only when every crate stands on a goal at once;
// played through the real level screen on the fixed clock, beside the same boards under our rules.
#include "tests/support/ReplayFixture.h"

#include <gtest/gtest.h>

namespace
{

using Json = nlohmann::ordered_json;

// Two crates, each beside its goal, with a corridor above them to walk round.
const std::vector<std::string> TWO_CRATES = {"#;#;#;#;#;#;#;#", "#;;;;;;;#", "#;P;B;b;;;;#", "#;;B;b;;;;#",
                                             "#;#;#;#;#;#;#;#"};
// One crate to push home; the other starts on its goal.
const std::vector<std::string> ONE_ALREADY_HOME = {"#;#;#;#;#;#;#", "#;P;B;b;;Bb;#", "#;#;#;#;#;#;#"};
// The first crate stands on a goal; the second waits for it to be pushed along.
const std::vector<std::string> STARTS_ON_A_GOAL = {"#;#;#;#;#;#;#;#", "#;P;Bb;;B;b;;#", "#;#;#;#;#;#;#;#"};
// A goal on the ice: a crate slides over it without stopping.
const std::vector<std::string> GOAL_ON_ICE = {"#;#;#;#;#;#;#;#", "#;P;B;I;Ib;I;;#", "#;#;#;#;#;#;#;#", ""};

struct ClassicCase
{
    const char* name;
    std::vector<std::string> rows;
    const char* moves;
    bool completed;
    int switchesLeft;
    const char* crates; // "B:x,y,state;..."
};

std::string DescribeCrates(const Json& report)
{
    std::string out;
    for (const auto& crate : report["crates"])
        out += crate["code"].get<std::string>() + ":" + std::to_string(crate["x"].get<int>()) + "," +
               std::to_string(crate["y"].get<int>()) + "," + crate["state"].get<std::string>() + ";";
    return out;
}

class ClassicRules : public testing::TestWithParam<ClassicCase>
{
protected:
    ReplayFixture fixture;
};

TEST_P(ClassicRules, EndWhereTheRulesSay)
{
    const ClassicCase& c = GetParam();
    const Json report = fixture.Replay(ReplayFixture::ClassicLevel(c.rows), c.moves);
    SCOPED_TRACE(report.dump());
    EXPECT_FALSE(report["unsettled"].get<bool>());
    EXPECT_EQ(report["completed"].get<bool>(), c.completed);
    EXPECT_EQ(report["switchesLeft"].get<int>(), c.switchesLeft);
    EXPECT_EQ(DescribeCrates(report), c.crates);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ClassicRules,
    testing::Values(
        ClassicCase{"OneHomeIsNotAWin", TWO_CRATES, "r", false, 1, "B:3,2,onGoal;B:2,1,free;"},
        ClassicCase{"PushedOffAGoalAgain", TWO_CRATES, "rr", false, 2, "B:4,2,free;B:2,1,free;"},
        ClassicCase{"BothHomeWins", TWO_CRATES, "rldr", true, 0, "B:3,2,onGoal;B:3,1,onGoal;"},
        // The first crate left its goal before the second reached its own: never both at once.
        ClassicCase{"HomeOneAfterTheOtherLeftIsNoWin", TWO_CRATES, "rrlldr", false, 1,
                    "B:4,2,free;B:3,1,onGoal;"},
        ClassicCase{"BroughtBackAndBothHomeWins", TWO_CRATES, "rrurrdlullldd r", true, 0,
                    "B:3,2,onGoal;B:3,1,onGoal;"},
        ClassicCase{"UndoTakesAPushOntoAGoalBack", TWO_CRATES, "rz", false, 2, "B:2,2,free;B:2,1,free;"},
        ClassicCase{"UndoPutsACrateBackOnItsGoal", TWO_CRATES, "rrz", false, 1, "B:3,2,onGoal;B:2,1,free;"},
        ClassicCase{"UndoneBackOnItsGoalItCountsForTheWin", TWO_CRATES, "rrzldr", true, 0,
                    "B:3,2,onGoal;B:3,1,onGoal;"},
        ClassicCase{"ACrateThatStartsOnAGoalCounts", ONE_ALREADY_HOME, "r", true, 0,
                    "B:3,1,onGoal;B:5,1,onGoal;"},
        ClassicCase{"PushedOffItsStartingGoal", STARTS_ON_A_GOAL, "r", false, 2, "B:3,1,free;B:4,1,free;"},
        ClassicCase{"ASlideOverAGoalDoesNotCount", GOAL_ON_ICE, "r", false, 1, "B:6,2,free;"}),
    [](const testing::TestParamInfo<ClassicCase>& info) { return std::string(info.param.name); });

// The same boards under our own rules: a crate locks on its switch, and one that starts on its
// switch is not counted.
TEST(OwnRulesBeside, ACrateLocksAndOneStartingOnItsSwitchIsNotCounted)
{
    ReplayFixture fixture;
    Json locked = fixture.Replay(ReplayFixture::Level(TWO_CRATES), "rr");
    EXPECT_EQ(DescribeCrates(locked), "B:3,2,locked;B:2,1,free;") << "a locked crate is never pushed off";
    EXPECT_EQ(locked["switchesLeft"].get<int>(), 1);
    Json home = fixture.Replay(ReplayFixture::Level(ONE_ALREADY_HOME), "r");
    EXPECT_FALSE(home["completed"].get<bool>());
    EXPECT_EQ(home["switchesLeft"].get<int>(), 1);
}

} // namespace

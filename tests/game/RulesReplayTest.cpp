// The puzzle rules as data: a small board, a move string, and where everything must end,
// played through the real level screen on the fixed clock.
#include "ReplayFixture.h"

#include <gtest/gtest.h>

namespace
{

using Json = nlohmann::ordered_json;

// One board, the moves played on it and the state expected at the end. Coordinates are (x, y) with
// x counted from the left and y upwards from the bottom row, both from 0, so the middle row of a
// three-row board is y = 1.
struct RuleCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::vector<std::string> rows;
    // l, r, u and d are steps and z is an undo; upper case means the same, and spaces are skipped.
    const char* moves;
    // Expected values; fields left empty are not checked.
    std::optional<bool> completed;
    // An undone push is taken off again: "rzr" onto a switch ends with 1 push, not 2.
    std::optional<int> pushes;
    // Switches without a locked crate. A crate that merely starts on its switch leaves that switch
    // counted here.
    std::optional<int> switchesLeft;
    // The player's final x and y; an empty list skips the check.
    std::vector<int> player;
    // A null pointer skips the check, whereas "" demands that there is nothing to describe. Most
    // cases give "" for the holes, which asserts that the board has none.
    const char* crates = nullptr; // "R:x,y,state;..."
    const char* holes = nullptr;  // "x,y,filled;..."
    // The number of steps that could still be undone: "rrz" leaves 1, and a blocked step adds
    // nothing.
    std::optional<int> history;
};

// Crates are written in the order the report lists them, and the whole text is compared, so an
// expected value must name them in that order, as in "R:2,1,free;B:3,1,free;".
std::string DescribeCrates(const Json& report)
{
    std::string out;
    for (const auto& crate : report["crates"])
        out += crate["code"].get<std::string>() + ":" + std::to_string(crate["x"].get<int>()) + "," +
               std::to_string(crate["y"].get<int>()) + "," + crate["state"].get<std::string>() + ";";
    return out;
}

// Same scheme as DescribeCrates, but a hole has no code, only its place and whether it is filled.
std::string DescribeHoles(const Json& report)
{
    std::string out;
    for (const auto& hole : report["holes"])
        out += std::to_string(hole["x"].get<int>()) + "," + std::to_string(hole["y"].get<int>()) + "," +
               (hole["filled"].get<bool>() ? "filled" : "open") + ";";
    return out;
}

class Rules : public ::testing::TestWithParam<RuleCase>
{
protected:
    ReplayFixture fixture;
};

// Each case replays its board from the start with a fixture of its own, so no case depends on
// another.
TEST_P(Rules, EndsWhereTheRulesSay)
{
    const RuleCase& c = GetParam();
    Json report = fixture.Replay(ReplayFixture::Level(c.rows), c.moves);
    // Adds the whole report to each failure below, so that a wrong field can be seen next to the
    // rest of the final state.
    SCOPED_TRACE(report.dump());
    // Checked for every case, with no way to skip it, since the end positions mean little if the
    // board has not come to rest.
    EXPECT_FALSE(report["unsettled"].get<bool>());
    if (c.completed)
    {
        EXPECT_EQ(report["completed"].get<bool>(), *c.completed);
    }
    if (c.pushes)
    {
        EXPECT_EQ(report["pushes"].get<int>(), *c.pushes);
    }
    // An empty optional skips the check, while an expected 0 is still compared: the optional is
    // tested here, not the number in it.
    if (c.switchesLeft)
    {
        EXPECT_EQ(report["switchesLeft"].get<int>(), *c.switchesLeft);
    }
    if (!c.player.empty())
    {
        EXPECT_EQ(report["player"].get<std::vector<int>>(), c.player);
    }
    if (c.crates)
    {
        EXPECT_EQ(DescribeCrates(report), c.crates);
    }
    if (c.holes)
    {
        EXPECT_EQ(DescribeHoles(report), c.holes);
    }
    if (c.history)
    {
        EXPECT_EQ(report["history"].get<int>(), *c.history);
    }
}

// Puts a wall above and below a single row of play. The walls are nine cells wide, so the row
// should have no more than nine cells.
std::vector<std::string> Corridor(const std::string& row)
{
    return {"#;#;#;#;#;#;#;#;#", row, "#;#;#;#;#;#;#;#;#"};
}

// The values after the moves are completed, pushes, switchesLeft, player, crates, holes and
// history. In CrateRollsOverAFilledHole the play runs "ruurdd" from (1,2): r drops B into the hole
// at (3,2), u, u and r walk round to (3,4), and the two d push R from (3,3) over the filled hole
// to (3,1). That makes 3 pushes and 6 steps of history, with the player at (3,2). A slide over ice
// or arrows counts as a single push however far the crate goes.
INSTANTIATE_TEST_SUITE_P(
    Board, Rules,
    ::testing::Values(
        // Pushing and switches.
        RuleCase{"PushOntoItsOwnSwitchLocksAndFinishes",
                 Corridor("#;P;R; ;r;#"),
                 "rr",
                 true,
                 2,
                 0,
                 {3, 1},
                 "R:4,1,locked;",
                 "",
                 2},
        RuleCase{"SwitchOfAnotherColourIsPlainFloor",
                 Corridor("#;P;R; ;g; ;#"),
                 "rrr",
                 false,
                 3,
                 1,
                 {4, 1},
                 "R:5,1,free;",
                 "",
                 3},
        RuleCase{"CrateAgainstCrateDoesNotMove",
                 Corridor("#;P;R;B; ;#"),
                 "r",
                 false,
                 0,
                 {},
                 {1, 1},
                 "R:2,1,free;B:3,1,free;",
                 "",
                 0},
        RuleCase{"CrateAgainstWallDoesNotMoveAndRecordsNothing",
                 Corridor("#;P;R;#"),
                 "r",
                 false,
                 0,
                 {},
                 {1, 1},
                 "R:2,1,free;",
                 "",
                 0},
        RuleCase{
            "WalkingIntoAWallRecordsNothing", Corridor("#;P;#"), "rl", false, 0, {}, {1, 1}, nullptr, "", 0},
        RuleCase{"CrateStandingOnItsSwitchAtStartIsNotCounted",
                 Corridor("#;P; ;Rr; ;#"),
                 "",
                 false,
                 0,
                 1,
                 {1, 1},
                 "R:3,1,free;",
                 "",
                 0},
        RuleCase{"SwitchWithoutCrateOfItsColourNeverFinishes",
                 Corridor("#;P;R; ;r;g;#"),
                 "rr",
                 false,
                 2,
                 1,
                 {},
                 "R:4,1,locked;",
                 "",
                 2},
        // Ice.
        RuleCase{
            "IceSlidesToTheWall", Corridor("#;P;R;I;I;I;#"), "r", false, 1, {}, {2, 1}, "R:5,1,free;", "", 1},
        RuleCase{"IceSlidesOffOntoTheFirstPlainCell",
                 Corridor("#;P;R;I;I; ; ;#"),
                 "r",
                 false,
                 1,
                 {},
                 {2, 1},
                 "R:5,1,free;",
                 "",
                 1},
        RuleCase{"SwitchOnIceCountsWhereTheSlideStops",
                 Corridor("#;P;R;I;Ir;#"),
                 "r",
                 true,
                 1,
                 0,
                 {},
                 "R:4,1,locked;",
                 "",
                 1},
        RuleCase{"SwitchOnIceIsPassedByASlide",
                 Corridor("#;P;R;Ir;I;#"),
                 "r",
                 false,
                 1,
                 1,
                 {},
                 "R:4,1,free;",
                 "",
                 1},
        RuleCase{"SlideStopsAtAnotherCrate",
                 Corridor("#;P;R;I;I;B;#"),
                 "r",
                 false,
                 1,
                 {},
                 {},
                 "R:4,1,free;B:5,1,free;",
                 "",
                 1},
        // Holes.
        RuleCase{"CrateFallsIntoAHoleThatCanThenBeCrossed",
                 Corridor("#;P;R;H; ;#"),
                 "rrr",
                 false,
                 1,
                 {},
                 {4, 1},
                 "R:3,1,fallen;",
                 "3,1,filled;",
                 3},
        RuleCase{"OpenHoleStopsThePlayer",
                 Corridor("#;P;H; ;#"),
                 "r",
                 false,
                 0,
                 {},
                 {1, 1},
                 nullptr,
                 "2,1,open;",
                 0},
        RuleCase{"SlidingCrateFallsIntoAHole",
                 Corridor("#;P;R;I;H; ;#"),
                 "r",
                 false,
                 1,
                 {},
                 {},
                 "R:4,1,fallen;",
                 "4,1,filled;",
                 1},
        RuleCase{"CrateRollsOverAFilledHole",
                 {"#;#;#;#;#", "#; ; ; ;#", "#; ; ;R;#", "#;P;B;H;#", "#; ; ; ;#", "#;#;#;#;#"},
                 "ruurdd",
                 false,
                 3,
                 {},
                 {3, 2},
                 "R:3,1,free;B:3,2,fallen;",
                 "3,2,filled;",
                 6},
        // Arrows.
        RuleCase{"ArrowsCarryACrateOntoItsSwitch",
                 {"#;#;#;#;#;#", "#; ; ; ;r;#", "#;P;R;>;^;#", "#;#;#;#;#;#"},
                 "r",
                 true,
                 1,
                 0,
                 {2, 1},
                 "R:4,2,locked;",
                 "",
                 1},
        RuleCase{"CrateStartingOnAnArrowMovesAtOnce",
                 Corridor("#;P; ;>R; ; ;#"),
                 "",
                 false,
                 0,
                 {},
                 {},
                 "R:4,1,free;",
                 "",
                 0},
        RuleCase{"ArrowIntoAWallLeavesTheCrateOnTheArrow",
                 Corridor("#;P; ;>R;#"),
                 "",
                 false,
                 0,
                 {},
                 {},
                 "R:3,1,free;",
                 "",
                 0},
        RuleCase{
            "PlayerNeverStepsOntoAnArrow", Corridor("#;P;>; ;#"), "r", false, 0, {}, {1, 1}, nullptr, "", 0},
        RuleCase{"CrateOnAnArrowCannotBePushed",
                 Corridor("#;P;^R; ;#"),
                 "r",
                 false,
                 0,
                 {},
                 {1, 1},
                 nullptr,
                 "",
                 0},
        RuleCase{"CrateWaitsOnItsArrowForThePlayerToLeave",
                 {"#;#;#;#;#", "#; ; ; ;#", "#;P;<R; ;#", "#;#;#;#;#"},
                 "",
                 false,
                 0,
                 {},
                 {1, 1},
                 "R:2,1,free;",
                 "",
                 0},
        RuleCase{"WaitingCrateGoesOnOnceThePlayerHasLeft",
                 {"#;#;#;#;#", "#; ; ; ;#", "#;P;<R; ;#", "#;#;#;#;#"},
                 "u",
                 false,
                 0,
                 {},
                 {1, 2},
                 "R:1,1,free;",
                 "",
                 1},
        // Undo.
        RuleCase{"UndoTakesBackAStep", Corridor("#;P; ; ;#"), "rrz", false, 0, {}, {2, 1}, nullptr, "", 1},
        RuleCase{"UndoOfAnIceSlideIsOnePress",
                 Corridor("#;P;R;I;I;I;#"),
                 "rz",
                 false,
                 0,
                 {},
                 {1, 1},
                 "R:2,1,free;",
                 "",
                 0},
        RuleCase{"UndoFreesALockedCrateAndCountsItsSwitchAgain",
                 Corridor("#;P;R;r; ;r;#"),
                 "rz",
                 false,
                 0,
                 2,
                 {1, 1},
                 "R:2,1,free;",
                 "",
                 0},
        RuleCase{"LockedAgainAfterUndo",
                 Corridor("#;P;R;r; ;r;#"),
                 "rzr",
                 false,
                 1,
                 1,
                 {2, 1},
                 "R:3,1,locked;",
                 "",
                 1},
        RuleCase{"UndoRaisesAFallenCrateAndOpensItsHole",
                 Corridor("#;P;R;H; ;#"),
                 "rz",
                 false,
                 0,
                 {},
                 {1, 1},
                 "R:2,1,free;",
                 "3,1,open;",
                 0},
        RuleCase{"UndoAfterTheWinDoesNothing",
                 Corridor("#;P;R; ;r;#"),
                 "rrz",
                 true,
                 2,
                 0,
                 {3, 1},
                 "R:4,1,locked;",
                 "",
                 2},
        RuleCase{"UndoWithEmptyHistoryDoesNothing",
                 Corridor("#;P; ;#"),
                 "zz",
                 false,
                 0,
                 {},
                 {1, 1},
                 nullptr,
                 "",
                 0},
        RuleCase{"UpperCaseMovesAndSpacesMeanTheSame",
                 Corridor("#;P;R; ;r;#"),
                 " R r ",
                 true,
                 2,
                 0,
                 {3, 1},
                 "R:4,1,locked;",
                 "",
                 2}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The last argument plays the moves through the pad instead of swipes. Two presses must give
// exactly two pushes, taking the crate from x = 2 to its switch at x = 4; a press that repeated
// would show in the push count.
TEST(RulesPad, PadStepsLikeSwipesOneCellPerPress)
{
    ReplayFixture fixture;
    Json report = fixture.Replay(ReplayFixture::Level(Corridor("#;P;R; ;r;#")), "rr", true);
    EXPECT_TRUE(report["completed"].get<bool>());
    EXPECT_EQ(report["pushes"].get<int>(), 2);
    EXPECT_EQ(report["stars"].get<int>(), 3);
}

// The top row is at y = -2, which puts the row of play at -3, and column c is at x = c - 5. The
// crate slides from column 2 to the switch on ice in column 4, so it ends at (-1,-3), and the
// player takes its old cell at (-3,-3). With these line ends a carriage return follows the last
// wall of each row.
TEST(RulesBoard, NegativeCoordinatesAndCrLfLinesPlayTheSame)
{
    ReplayFixture fixture;
    std::string text = ReplayFixture::Level(Corridor("#;P;R;I;Ir;#"), -5, -2, "\r\n");
    Json report = fixture.Replay(text, "r");
    SCOPED_TRACE(report.dump());
    EXPECT_TRUE(report["completed"].get<bool>());
    EXPECT_EQ(DescribeCrates(report), "R:-1,-3,locked;");
    EXPECT_EQ(report["player"].get<std::vector<int>>(), (std::vector<int>{-3, -3}));
}

// The thresholds are the most pushes allowed for three, two and one stars, in that order, and the
// first one that is not exceeded decides. With 2 pushes, {2, 4, 6} gives 3 stars, {1, 2, 6} gives
// 2 and {1, 1, 2} gives 1. With {0, 1, 1} even the last limit is passed, so the level is finished
// with no stars.
TEST(RulesStars, StarsFollowThePushCountAgainstTheThresholds)
{
    ReplayFixture fixture;
    struct Case
    {
        std::array<int, 3> thresholds;
        int stars;
    };
    // Two pushes finish this board; a count equal to a threshold earns that threshold's stars.
    for (Case c :
         {Case{{2, 4, 6}, 3}, Case{{1, 2, 6}, 2}, Case{{1, 1, 2}, 1}, Case{{0, 1, 1}, 0}, Case{{0, 0, 0}, 0}})
    {
        std::string text = ReplayFixture::Level(Corridor("#;P;R; ;r;#"), 0, -1, "\n", c.thresholds);
        Json report = fixture.Replay(text, "rr");
        SCOPED_TRACE(report.dump());
        // Stops the test if the board was not finished, because a star count says nothing before
        // the finish.
        ASSERT_TRUE(report["completed"].get<bool>());
        EXPECT_EQ(report["pushes"].get<int>(), 2);
        EXPECT_EQ(report["stars"].get<int>(), c.stars);
    }
}

// The reason found while reading the level must still be in the message of the replay's own error
// type, which is the only type caught here.
TEST(RulesErrors, BrokenLevelsAreReportedWithTheBuildersReason)
{
    ReplayFixture fixture;
    struct Case
    {
        std::string text;
        const char* fragment;
    };
    // The first text has three lines, too few for a header. The second fills ten lines with valid
    // JSON that is an array. The third has eleven lines, and its first ten are broken JSON, since
    // the numbers after "star3" have no commas between them.
    for (const Case& c : {Case{"{\n}\n#;P;#\n", "header"},
                          Case{"[1,\n2,\n3,\n4,\n5,\n6,\n7,\n8,\n9,\n10]\n#;P;#\n", "JSON object"},
                          Case{"{\n\"star3\":\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", "JSON"}})
    {
        try
        {
            fixture.Replay(c.text, "");
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // texts are still tried.
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const LevelReplay::Error& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

// No level 7 is written to the folder here, so the run has to throw rather than return a report.
TEST(RulesErrors, MissingLevelAndBadMovesAreErrors)
{
    ReplayFixture fixture;
    LevelReplay::Options options;
    options.level = 7;
    options.levelsDir = fixture.Folder();
    EXPECT_THROW(LevelReplay::Run(options), LevelReplay::Error);
    try
    {
        // The offset counts from 0 and includes the space, although a space is no move: in "rr x"
        // the x is at offset 3.
        LevelReplay::ValidateMoves("rr x");
        ADD_FAILURE();
    }
    catch (const LevelReplay::Error& error)
    {
        EXPECT_NE(std::string(error.what()).find("'x' at offset 3"), std::string::npos) << error.what();
    }
}

} // namespace

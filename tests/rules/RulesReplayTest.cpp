// The puzzle rules as data: a small board, a move string, and where everything must end,
// played through the real level screen on the fixed clock.
#include "tests/support/ReplayFixture.h"

#include <gtest/gtest.h>

namespace
{

using Json = nlohmann::ordered_json;

// Plays small text boards through ReplayFixture::Replay, which takes a level text and a move
// string and hands back a JSON report, and compares that report with what is expected. Most of the
// rules sit in a table of cases that one parameterised test runs; the report's crates and holes
// are flattened to short strings first, so a table row can state them as one literal. The separate
// tests after the table cover what a row cannot express: pad input, a shifted origin with CRLF
// line ends, star thresholds, and the errors for broken levels or moves. Replay keeps no result
// between calls that a test relies on, so cases can be added or reordered.
struct RuleCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Rows run from top to bottom with cells split by ';'. Coordinates run the other way: the last
    // row is y 0, so the second of four rows is y 2. An upper-case letter is a crate and the same
    // letter in lower case its switch, and both can share a cell with ice or an arrow, as in "Ir"
    // or ">R".
    std::vector<std::string> rows;
    // The letters r, l, u and d are steps and z is undo. Case and spaces make no difference, and
    // an empty string checks what the board does by itself after loading.
    const char* moves;
    // Expected values; fields left empty are not checked.
    std::optional<bool> completed = std::nullopt;
    // Counts pushes, not cells travelled: on "#;P;R;I;I;I;#" a single r sends the crate from x 2
    // to x 5 and still counts 1. An undo takes the push off again.
    std::optional<int> pushes = std::nullopt;
    // Switches that hold no locked crate. A crate that starts on its own switch is not locked, so
    // that switch still counts here.
    std::optional<int> switchesLeft = std::nullopt;
    // The player's cell as {x, y}; an empty list means it is not checked.
    std::vector<int> player = {};
    // The state is free, locked or fallen. A fallen crate stays in the list at the cell of its
    // hole. Null skips the check.
    const char* crates = nullptr; // "R:x,y,state;..."
    // The last word is "filled" or "open". Null skips the check, while "" demands that the board
    // has no holes.
    const char* holes = nullptr;  // "x,y,filled;..."
    // Undo records left at the end. A plain walk makes one as a push does, a blocked move makes
    // none, and a crate carried by an arrow adds none of its own: in
    // WaitingCrateGoesOnOnceThePlayerHasLeft the single u leaves 1 although the crate moved too.
    std::optional<int> history = std::nullopt;
};

// Joins the crates in the order of the report, so an expected string must list them in that order.
// Each entry ends with ';', the last one included, and a board without crates gives "".
std::string DescribeCrates(const Json& report)
{
    std::string out;
    for (const auto& crate : report["crates"])
        out += crate["code"].get<std::string>() + ":" + std::to_string(crate["x"].get<int>()) + "," +
               std::to_string(crate["y"].get<int>()) + "," + crate["state"].get<std::string>() + ";";
    return out;
}

// Works as DescribeCrates does, but turns the boolean into a word, so that a failed comparison can
// be read without the JSON.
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
    // GoogleTest builds a new Rules object for each table row, so each row gets its own fixture.
    ReplayFixture fixture;
};

// Runs one table row: the whole move string is played first, then only the fields the row has set
// are compared.
TEST_P(Rules, EndsWhereTheRulesSay)
{
    const RuleCase& c = GetParam();
    Json report = fixture.Replay(ReplayFixture::Level(c.rows), c.moves);
    // Adds the full report to the message of any check that fails below, so that a failure shows
    // the whole end state and not just one field.
    SCOPED_TRACE(report.dump());
    // Checked for every row, with no field to turn it off. A key missing from the report would
    // come back as null here, and get<bool>() would then throw and fail the test.
    EXPECT_FALSE(report["unsettled"].get<bool>());
    // Tests whether a value was given, not what it is: a row with .completed = false enters this
    // block and is compared. The same holds for .pushes = 0 and the other optional numbers.
    if (c.completed)
    {
        EXPECT_EQ(report["completed"].get<bool>(), *c.completed);
    }
    if (c.pushes)
    {
        EXPECT_EQ(report["pushes"].get<int>(), *c.pushes);
    }
    if (c.switchesLeft)
    {
        EXPECT_EQ(report["switchesLeft"].get<int>(), *c.switchesLeft);
    }
    if (!c.player.empty())
    {
        EXPECT_EQ(report["player"].get<std::vector<int>>(), c.player);
    }
    // A pointer test, so "" does enter the block and requires an empty list. The comparison inside
    // is by content, since its left side is a std::string.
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

// Closes a single row in with walls above and below, which puts it at y 1 and makes x the index of
// the cell. The walls are nine cells wide, so a longer row would have cells with no wall over or
// under them.
std::vector<std::string> Corridor(const std::string& row)
{
    return {"#;#;#;#;#;#;#;#;#", row, "#;#;#;#;#;#;#;#;#"};
}

// Each row is a complete board with its end state. The longest trace is CrateRollsOverAFilledHole,
// with the player at (1,2), B at (2,2), the hole at (3,2) and R at (3,3). The first r drops B into
// the hole, and u, u, r walk round to (3,4). The first d pushes R onto the filled hole and the
// second pushes it on to (3,1), leaving the player on the hole at (3,2). That makes 3 pushes and 6
// records, as the three walks are recorded too.
INSTANTIATE_TEST_SUITE_P(
    Board, Rules,
    ::testing::Values(
        // Pushing and switches.
        RuleCase{.name = "PushOntoItsOwnSwitchLocksAndFinishes",
                 .rows = Corridor("#;P;R; ;r;#"),
                 .moves = "rr",
                 .completed = true,
                 .pushes = 2,
                 .switchesLeft = 0,
                 .player = {3, 1},
                 .crates = "R:4,1,locked;",
                 .holes = "",
                 .history = 2},
        RuleCase{.name = "SwitchOfAnotherColourIsPlainFloor",
                 .rows = Corridor("#;P;R; ;g; ;#"),
                 .moves = "rrr",
                 .completed = false,
                 .pushes = 3,
                 .switchesLeft = 1,
                 .player = {4, 1},
                 .crates = "R:5,1,free;",
                 .holes = "",
                 .history = 3},
        RuleCase{.name = "CrateAgainstCrateDoesNotMove",
                 .rows = Corridor("#;P;R;B; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .crates = "R:2,1,free;B:3,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "CrateAgainstWallDoesNotMoveAndRecordsNothing",
                 .rows = Corridor("#;P;R;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .crates = "R:2,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "WalkingIntoAWallRecordsNothing",
                 .rows = Corridor("#;P;#"),
                 .moves = "rl",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "CrateStandingOnItsSwitchAtStartIsNotCounted",
                 .rows = Corridor("#;P; ;Rr; ;#"),
                 .moves = "",
                 .completed = false,
                 .pushes = 0,
                 .switchesLeft = 1,
                 .player = {1, 1},
                 .crates = "R:3,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "SwitchWithoutCrateOfItsColourNeverFinishes",
                 .rows = Corridor("#;P;R; ;r;g;#"),
                 .moves = "rr",
                 .completed = false,
                 .pushes = 2,
                 .switchesLeft = 1,
                 .crates = "R:4,1,locked;",
                 .holes = "",
                 .history = 2},
        // Ice.
        RuleCase{.name = "IceSlidesToTheWall",
                 .rows = Corridor("#;P;R;I;I;I;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 1,
                 .player = {2, 1},
                 .crates = "R:5,1,free;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "IceSlidesOffOntoTheFirstPlainCell",
                 .rows = Corridor("#;P;R;I;I; ; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 1,
                 .player = {2, 1},
                 .crates = "R:5,1,free;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "SwitchOnIceCountsWhereTheSlideStops",
                 .rows = Corridor("#;P;R;I;Ir;#"),
                 .moves = "r",
                 .completed = true,
                 .pushes = 1,
                 .switchesLeft = 0,
                 .crates = "R:4,1,locked;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "SwitchOnIceIsPassedByASlide",
                 .rows = Corridor("#;P;R;Ir;I;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 1,
                 .switchesLeft = 1,
                 .crates = "R:4,1,free;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "SlideStopsAtAnotherCrate",
                 .rows = Corridor("#;P;R;I;I;B;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 1,
                 .crates = "R:4,1,free;B:5,1,free;",
                 .holes = "",
                 .history = 1},
        // Holes.
        RuleCase{.name = "CrateFallsIntoAHoleThatCanThenBeCrossed",
                 .rows = Corridor("#;P;R;H; ;#"),
                 .moves = "rrr",
                 .completed = false,
                 .pushes = 1,
                 .player = {4, 1},
                 .crates = "R:3,1,fallen;",
                 .holes = "3,1,filled;",
                 .history = 3},
        RuleCase{.name = "OpenHoleStopsThePlayer",
                 .rows = Corridor("#;P;H; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .holes = "2,1,open;",
                 .history = 0},
        RuleCase{.name = "SlidingCrateFallsIntoAHole",
                 .rows = Corridor("#;P;R;I;H; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 1,
                 .crates = "R:4,1,fallen;",
                 .holes = "4,1,filled;",
                 .history = 1},
        RuleCase{.name = "CrateRollsOverAFilledHole",
                 .rows = {"#;#;#;#;#", "#; ; ; ;#", "#; ; ;R;#", "#;P;B;H;#", "#; ; ; ;#", "#;#;#;#;#"},
                 .moves = "ruurdd",
                 .completed = false,
                 .pushes = 3,
                 .player = {3, 2},
                 .crates = "R:3,1,free;B:3,2,fallen;",
                 .holes = "3,2,filled;",
                 .history = 6},
        // Arrows.
        RuleCase{.name = "ArrowsCarryACrateOntoItsSwitch",
                 .rows = {"#;#;#;#;#;#", "#; ; ; ;r;#", "#;P;R;>;^;#", "#;#;#;#;#;#"},
                 .moves = "r",
                 .completed = true,
                 .pushes = 1,
                 .switchesLeft = 0,
                 .player = {2, 1},
                 .crates = "R:4,2,locked;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "CrateStartingOnAnArrowMovesAtOnce",
                 .rows = Corridor("#;P; ;>R; ; ;#"),
                 .moves = "",
                 .completed = false,
                 .pushes = 0,
                 .crates = "R:4,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "ArrowIntoAWallLeavesTheCrateOnTheArrow",
                 .rows = Corridor("#;P; ;>R;#"),
                 .moves = "",
                 .completed = false,
                 .pushes = 0,
                 .crates = "R:3,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "PlayerNeverStepsOntoAnArrow",
                 .rows = Corridor("#;P;>; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "CrateOnAnArrowCannotBePushed",
                 .rows = Corridor("#;P;^R; ;#"),
                 .moves = "r",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "CrateWaitsOnItsArrowForThePlayerToLeave",
                 .rows = {"#;#;#;#;#", "#; ; ; ;#", "#;P;<R; ;#", "#;#;#;#;#"},
                 .moves = "",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .crates = "R:2,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "WaitingCrateGoesOnOnceThePlayerHasLeft",
                 .rows = {"#;#;#;#;#", "#; ; ; ;#", "#;P;<R; ;#", "#;#;#;#;#"},
                 .moves = "u",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 2},
                 .crates = "R:1,1,free;",
                 .holes = "",
                 .history = 1},
        // Undo.
        RuleCase{.name = "UndoTakesBackAStep",
                 .rows = Corridor("#;P; ; ;#"),
                 .moves = "rrz",
                 .completed = false,
                 .pushes = 0,
                 .player = {2, 1},
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "UndoOfAnIceSlideIsOnePress",
                 .rows = Corridor("#;P;R;I;I;I;#"),
                 .moves = "rz",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .crates = "R:2,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "UndoFreesALockedCrateAndCountsItsSwitchAgain",
                 .rows = Corridor("#;P;R;r; ;r;#"),
                 .moves = "rz",
                 .completed = false,
                 .pushes = 0,
                 .switchesLeft = 2,
                 .player = {1, 1},
                 .crates = "R:2,1,free;",
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "LockedAgainAfterUndo",
                 .rows = Corridor("#;P;R;r; ;r;#"),
                 .moves = "rzr",
                 .completed = false,
                 .pushes = 1,
                 .switchesLeft = 1,
                 .player = {2, 1},
                 .crates = "R:3,1,locked;",
                 .holes = "",
                 .history = 1},
        RuleCase{.name = "UndoRaisesAFallenCrateAndOpensItsHole",
                 .rows = Corridor("#;P;R;H; ;#"),
                 .moves = "rz",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .crates = "R:2,1,free;",
                 .holes = "3,1,open;",
                 .history = 0},
        RuleCase{.name = "UndoAfterTheWinDoesNothing",
                 .rows = Corridor("#;P;R; ;r;#"),
                 .moves = "rrz",
                 .completed = true,
                 .pushes = 2,
                 .switchesLeft = 0,
                 .player = {3, 1},
                 .crates = "R:4,1,locked;",
                 .holes = "",
                 .history = 2},
        RuleCase{.name = "UndoWithEmptyHistoryDoesNothing",
                 .rows = Corridor("#;P; ;#"),
                 .moves = "zz",
                 .completed = false,
                 .pushes = 0,
                 .player = {1, 1},
                 .holes = "",
                 .history = 0},
        RuleCase{.name = "UpperCaseMovesAndSpacesMeanTheSame",
                 .rows = Corridor("#;P;R; ;r;#"),
                 .moves = " R r ",
                 .completed = true,
                 .pushes = 2,
                 .switchesLeft = 0,
                 .player = {3, 1},
                 .crates = "R:4,1,locked;",
                 .holes = "",
                 .history = 2}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Repeats the board of the first table row with pad input, so the same two presses must give the
// same two pushes.
TEST(RulesPad, PadStepsLikeSwipesOneCellPerPress)
{
    ReplayFixture fixture;
    // The last argument selects the pad in place of swipes.
    Json report = fixture.Replay(ReplayFixture::Level(Corridor("#;P;R; ;r;#")), "rr", true);
    EXPECT_TRUE(report["completed"].get<bool>());
    EXPECT_EQ(report["pushes"].get<int>(), 2);
    // No thresholds are passed, so this rests on the fixture's default for three stars being at
    // least 2.
    EXPECT_EQ(report["stars"].get<int>(), 3);
}

// The origin is shifted so that the whole board lies at negative coordinates, where rounding
// towards zero would pick the wrong cell.
TEST(RulesBoard, NegativeCoordinatesAndCrLfLinesPlayTheSame)
{
    ReplayFixture fixture;
    // The two numbers are the x of the first column and the y of the top row. The switch is at
    // index 4 of the second row, so it lies at x -5 + 4 = -1 and y -2 - 1 = -3.
    std::string text = ReplayFixture::Level(Corridor("#;P;R;I;Ir;#"), -5, -2, "\r\n");
    Json report = fixture.Replay(text, "r");
    SCOPED_TRACE(report.dump());
    EXPECT_TRUE(report["completed"].get<bool>());
    EXPECT_EQ(DescribeCrates(report), "R:-1,-3,locked;");
    // The player starts at x -4 and takes one step to -3; the crate slides on without it.
    EXPECT_EQ(report["player"].get<std::vector<int>>(), (std::vector<int>{-3, -3}));
}

TEST(RulesStars, StarsFollowThePushCountAgainstTheThresholds)
{
    ReplayFixture fixture;
    struct Case
    {
        // The highest push counts that still earn three, two and one stars, in that order. With
        // {1, 2, 6}, two pushes miss the first limit and meet the second, which gives 2 stars.
        std::array<int, 3> thresholds;
        int stars;
    };
    // Two pushes finish this board; a count equal to a threshold earns that threshold's stars.
    for (Case c :
         {Case{{2, 4, 6}, 3}, Case{{1, 2, 6}, 2}, Case{{1, 1, 2}, 1}, Case{{0, 1, 1}, 0}, Case{{0, 0, 0}, 0}})
    {
        // The origin and line end are given only to reach the thresholds argument; no coordinates
        // are checked here.
        std::string text = ReplayFixture::Level(Corridor("#;P;R; ;r;#"), 0, -1, "\n", c.thresholds);
        Json report = fixture.Replay(text, "rr");
        SCOPED_TRACE(report.dump());
        // Ends the whole test when the board is not finished, since a star count would mean
        // nothing then. Later cases are not run in that event.
        ASSERT_TRUE(report["completed"].get<bool>());
        EXPECT_EQ(report["pushes"].get<int>(), 2);
        EXPECT_EQ(report["stars"].get<int>(), c.stars);
    }
}

// Feeds texts that must be refused and looks for the reason in the error message.
TEST(RulesErrors, BrokenLevelsAreReportedWithTheBuildersReason)
{
    ReplayFixture fixture;
    struct Case
    {
        std::string text;
        // Only a part of the message is compared, so the wording around it may change.
        const char* fragment;
    };
    // In order: a header that ends too soon, a header that is valid JSON but an array, and a
    // header that is not valid JSON. The last two are sound up to the missing P cell.
    for (const Case& c : {Case{"{\n}\n#;P;#\n", "header"},
                          Case{"[1,\n2,\n3,\n4,\n5,\n6,\n7,\n8,\n9,\n10]\n#;P;#\n", "JSON object"},
                          Case{"{\n\"star3\":\n1\n2\n3\n4\n5\n6\n7\n8\n9\n", "JSON"},
                          // Far from the origin and without a player: refused, not floored to the origin.
                          Case{ReplayFixture::Level({";R;r"}, 30000, 30000), "no player start"},
                          Case{ReplayFixture::Level({"#;#", "#;R;r;#"}), "no player start"}})
    {
        try
        {
            fixture.Replay(c.text, "");
            // Reached only when Replay returned without throwing. It records the failure and lets
            // the loop go on to the next case.
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const LevelReplay::Error& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST(RulesErrors, ABrokenLevelIsReportedWithItsFileItsLineAndItsField)
{
    ReplayFixture fixture;
    std::string text = ReplayFixture::Level({"#;P;#"});
    // 1e39 is a well-formed JSON number but lies beyond the largest float, about 3.4e38, so the
    // fault is in the value and not the syntax. If the fixture wrote this field differently, find
    // would return npos and replace would throw, so the test cannot pass on an unchanged text.
    text.replace(text.find("\"cameraSize\": 6"), std::string("\"cameraSize\": 6").size(),
                 "\"cameraSize\": 1e39");
    try
    {
        fixture.Replay(text, "");
        ADD_FAILURE() << "no error";
    }
    catch (const LevelReplay::Error& error)
    {
        const std::string message = error.what();
        // Replay stores the text as level 1 in the fixture's folder, so the message has to carry
        // that full path.
        EXPECT_NE(message.find((fixture.Folder() / "level_1.txt").string()), std::string::npos) << message;
        EXPECT_NE(message.find("line 5: field \"cameraSize\""), std::string::npos) << message;
    }
}

TEST(RulesErrors, MissingLevelAndBadMovesAreErrors)
{
    ReplayFixture fixture;
    LevelReplay::Options options;
    // This test writes no level, so there is no file for number 7.
    options.level = 7;
    options.levelsDir = fixture.Folder();
    EXPECT_THROW(LevelReplay::Run(options), LevelReplay::Error);
    try
    {
        // The offset counts from 0 and includes the space: r, r, space, x puts the x at 3.
        LevelReplay::ValidateMoves("rr x");
        ADD_FAILURE();
    }
    catch (const LevelReplay::Error& error)
    {
        EXPECT_NE(std::string(error.what()).find("'x' at offset 3"), std::string::npos) << error.what();
    }
}

} // namespace

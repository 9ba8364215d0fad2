// The solver under both rule sets, held to a plain exhaustive search on boards made by playing
// backwards from solved positions, and on hand-made boards where the two rule sets part.
#include "tests/support/ExhaustivePushes.h"
#include "tests/support/LevelFile.h"
#include "tests/support/SolutionReplay.h"
#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

std::string Describe(const Solver::BackwardBoards::Made& made)
{
    std::string text;
    for (const std::string& row : made.rows)
        text += row + "\n";
    return text;
}

// Holds the solver's answer on `text` to the exhaustive search's, with every pruning, with each
// switched off, and expanding in parts from the start.
void ExpectTheFewestPushes(const std::string& text, const std::string& shown)
{
    const ExhaustiveResult exhaustive = ExhaustivePushes(text);
    ASSERT_TRUE(exhaustive.complete) << shown;
    struct Run
    {
        const char* name;
        Solver::Prunings prunings;
        double partialShare;
    };
    for (const Run run : {Run{"every pruning", {}, Solver::SearchLimits::DEFAULT_PARTIAL_SHARE},
                          Run{"no corrals", {.corrals = false}, Solver::SearchLimits::DEFAULT_PARTIAL_SHARE},
                          Run{"in parts", {}, 0}})
    {
        SCOPED_TRACE(run.name);
        const Solver::Result result =
            Solver::Solve(text, {.maxSeconds = 60, .partialShare = run.partialShare}, run.prunings);
        ASSERT_EQ(result.pushes, exhaustive.pushes) << shown << result.moves;
        EXPECT_EQ(result.Solvable(), exhaustive.pushes.has_value()) << shown;
        if (result.pushes)
        {
            EXPECT_TRUE(PlaysToAWin(text, result.moves, *result.pushes)) << shown << result.moves;
        }
    }
}

struct MadeCase
{
    const char* name;
    Solver::BackwardBoards::Recipe recipe;
    std::vector<const char*> ruleSets = {"classic", ""};
    int seeds = 12;
};

class BackwardBoardsAgree : public testing::TestWithParam<MadeCase>
{
};

TEST_P(BackwardBoardsAgree, WithTheExhaustiveSearchUnderBothRuleSets)
{
    Solver::BackwardBoards::Recipe recipe = GetParam().recipe;
    for (int seed = 1; seed <= GetParam().seeds; ++seed)
    {
        recipe.seed = GetParam().recipe.seed * 1000 + seed;
        for (const char* rules : GetParam().ruleSets)
        {
            recipe.rules = rules;
            const Solver::BackwardBoards::Made made = Solver::BackwardBoards::Make(recipe);
            SCOPED_TRACE(std::string("seed ") + std::to_string(recipe.seed) + " rules '" + rules + "'");
            ExpectTheFewestPushes(made.text, Describe(made));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Small, BackwardBoardsAgree,
    testing::Values(
        MadeCase{"OneCrateOpen", {.width = 5, .height = 4, .crates = 1, .wallPercent = 10, .seed = 1}},
        MadeCase{"TwoCrates",
                 {.width = 5, .height = 5, .crates = 2, .wallPercent = 20, .seed = 2, .walks = 4}},
        MadeCase{"ThreeCrates",
                 {.width = 6, .height = 5, .crates = 3, .wallPercent = 20, .seed = 3, .walks = 6}},
        MadeCase{"FourCratesTight",
                 {.width = 6, .height = 6, .crates = 4, .wallPercent = 30, .seed = 4, .walks = 6}},
        MadeCase{"Corridors",
                 {.width = 7, .height = 6, .crates = 3, .wallPercent = 35, .seed = 7, .walks = 6}},
        MadeCase{"GoalRoom",
                 {.width = 7,
                  .height = 5,
                  .crates = 4,
                  .wallPercent = 15,
                  .seed = 8,
                  .walks = 8,
                  .goalRoom = true}},
        MadeCase{"WiderGoalRoom",
                 {.width = 8,
                  .height = 6,
                  .crates = 5,
                  .wallPercent = 20,
                  .seed = 10,
                  .walks = 8,
                  .goalRoom = true},
                 {"classic", ""},
                 2},
        MadeCase{"SixCratesTight",
                 {.width = 7, .height = 6, .crates = 6, .wallPercent = 25, .seed = 11, .walks = 8},
                 {"classic", ""},
                 6},
        MadeCase{"FiveCratesGoalRoom",
                 {.width = 6,
                  .height = 6,
                  .crates = 5,
                  .wallPercent = 20,
                  .seed = 9,
                  .walks = 8,
                  .goalRoom = true}},
        MadeCase{"RoomsDoorsAndCarriedCrates",
                 {.width = 9,
                  .height = 7,
                  .crates = 4,
                  .wallPercent = 4,
                  .roomSize = 4,
                  .seed = 12,
                  .walks = 4,
                  .carry = true,
                  .goalRoom = true},
                 {"classic", ""},
                 6},
        MadeCase{
            "TwoColours",
            {.width = 6, .height = 5, .crates = 3, .wallPercent = 20, .seed = 5, .walks = 4, .colours = 2}},
        MadeCase{"IceArrowsHoles",
                 {.width = 6,
                  .height = 5,
                  .crates = 2,
                  .wallPercent = 15,
                  .seed = 6,
                  .icePercent = 15,
                  .arrowPercent = 8,
                  .holePercent = 6},
                 {""}}),
    [](const testing::TestParamInfo<MadeCase>& info) { return std::string(info.param.name); });

// Rows of cells written as words ("." for an empty cell, "Bb" a crate on a switch), top row first.
std::string Level(const std::vector<std::string>& rows, const std::string& rules)
{
    return LevelFile::Text(
        {.cameraSize = 8, .startPositionY = static_cast<int>(rows.size()) - 1, .rules = rules},
        LevelFile::FromWords(rows));
}

struct RulesCase
{
    const char* name;
    std::vector<std::string> rows;
    std::optional<int> classic; // nothing: cannot be won
    std::optional<int> own;
};

class RuleSetsPart : public testing::TestWithParam<RulesCase>
{
};

TEST_P(RuleSetsPart, WhereCratesLockOrStartOnSwitches)
{
    const RulesCase& c = GetParam();
    for (const auto& [rules, expected] : {std::pair{"classic", c.classic}, std::pair{"own", c.own}})
    {
        const std::string text = Level(c.rows, rules);
        SCOPED_TRACE(rules);
        EXPECT_EQ(ExhaustivePushes(text).pushes, expected);
        const Solver::Result result = Solver::Solve(text, 10);
        EXPECT_EQ(result.pushes, expected) << result.moves;
        EXPECT_EQ(result.Solvable(), expected.has_value());
        if (result.pushes)
        {
            EXPECT_TRUE(PlaysToAWin(text, result.moves, *result.pushes)) << result.moves;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RuleSetsPart,
    testing::Values(
        // The crate on the far switch counts from the start under classic rules; under ours it
        // would have to step onto it again, and nothing can push it from the wall's side.
        RulesCase{"ACrateStartingOnItsSwitch",
                  {"# # # # # # #", "# P B . b Bb #", "# # # # # # #"},
                  2,
                  std::nullopt},
        // Already won under classic rules; ours want the crate pushed off and back on.
        RulesCase{
            "EveryCrateHomeAtTheStart", {"# # # # # #", "# P . Bb . #", "# . . . . #", "# # # # # #"}, 0, 2},
        // The first crate must pass the near switch of a dead-end corridor to reach the far one:
        // under our own rules it locks on the near one and shuts the far one away.
        RulesCase{"PassingASwitchInACorridor",
                  {"# # # # # # # #", "# . . . . # # #", "# . . B . # # #", "# P B . . b b #",
                   "# . . . . # # #", "# # # # # # # #"},
                  7,
                  std::nullopt}),
    [](const testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

} // namespace

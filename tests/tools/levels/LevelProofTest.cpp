// The editor's proof of a board being drawn is check-levels' verdict on it: the same fewest pushes,
// star limits check-levels then finds right, and each of its problems named by kind.
#include "level/draft/LevelDraft.h"
#include "tests/support/LevelFile.h"
#include "tools/aids/SolverProof.h"
#include "tools/levels/LevelChecker.h"

#include <gtest/gtest.h>

namespace
{

using Problem = LevelProof::Problem;
using Solver::LevelChecker;

// A board and the proof expected of it. An empty `solvable` means the question was not decided,
// which differs from false, a proof that the board cannot be won.
struct ProofCase
{
    const char* name;
    std::vector<std::string> words;
    std::optional<bool> solvable;
    int pushes = 0;
    // The first finding's kind (none: the board is sound).
    std::optional<Problem> problem = std::nullopt;
    // The colour the first finding is about, or -1 when it concerns no colour. In the cases below
    // L is 0, B is 1 and R is 4.
    int colour = -1;
    std::string rules = {};
};

// The board as the editor writes it, with no star limits yet.
std::string DraftText(const ProofCase& board)
{
    return TileTool::Draft::LevelDraft::FromText(
               LevelFile::Text({.rules = board.rules}, LevelFile::FromWords(board.words)))
        .Text(std::nullopt);
}

// Allows ten seconds, under the same memory ceiling as a proof made in the game.
Solver::SearchLimits Limits()
{
    return {.maxSeconds = 10, .maxBytes = Solver::SearchLimits::IN_GAME_MAX_BYTES};
}

class ProofCases : public testing::TestWithParam<ProofCase>
{
};

// A sound board is written out again with its proven stars and must then pass the ordinary check.
// For an unsound one the proof and the checker must list the same problems in the same order.
TEST_P(ProofCases, AgreeWithTheLevelChecker)
{
    const ProofCase& board = GetParam();
    const std::string text = DraftText(board);
    const LevelProof proof = LevelChecker::Prove(text, Limits());
    EXPECT_EQ(proof.solvable, board.solvable);
    EXPECT_EQ(proof.pushes, board.pushes);
    if (!board.problem)
    {
        EXPECT_TRUE(proof.Sound()) << proof.findings.front().words;
        // The level with its proven stars is one check-levels passes, with the same fewest pushes.
        const std::string proven = TileTool::Draft::LevelDraft::FromText(text).Text(proof.pushes);
        // The draft had no star limits, so this checks that the ones derived from the proof are
        // the ones the checker demands.
        const auto report = LevelChecker::Check(1, proven, 10);
        EXPECT_TRUE(report.problems.empty()) << report.problems.front();
        EXPECT_EQ(report.result.pushes, proof.pushes);
        EXPECT_EQ(proof.stars.threeStars, report.star3);
        EXPECT_EQ(proof.stars.twoStars, report.star2);
        EXPECT_EQ(proof.stars.oneStar, report.star1);
        return;
    }
    // Stops the test here if there are no findings, because the lines below call front().
    ASSERT_FALSE(proof.findings.empty());
    EXPECT_EQ(proof.findings.front().problem, *board.problem) << proof.findings.front().words;
    EXPECT_EQ(proof.findings.front().colour, board.colour);
    EXPECT_FALSE(proof.findings.front().words.empty());
    // check-levels finds the same problems, in the same words.
    const auto report = LevelChecker::Check(0, text, Limits(), LevelChecker::StarRule::FromFewestPushes);
    // The loop indexes both lists together, so their sizes have to match first.
    ASSERT_EQ(report.problems.size(), proof.findings.size());
    for (std::size_t i = 0; i < proof.findings.size(); ++i)
        EXPECT_EQ(report.problems[i], proof.findings[i].words);
}

// In TwoColours the blue crate needs 2 pushes and the red one 3, making 5. In Classic the upper
// crate needs 2 and the lower one 1, making 3. Two crates for one switch are a problem under the
// classic rules, which want equal numbers. An open board can still be won, so its proof has both 2
// pushes and a finding. In the last case two crates stand in line in a corridor one cell wide, and
// the player cannot push both.
INSTANTIATE_TEST_SUITE_P(
    Boards, ProofCases,
    testing::Values(
        ProofCase{"Corridor", {"# # # # # # #", "# P . L . l #", "# # # # # # #"}, true, 2},
        ProofCase{"TwoColours",
                  {"# # # # # # #", "# P L . l . #", "# . . . . . #", "# . R . . r #", "# # # # # # #"},
                  true,
                  5},
        ProofCase{"AcrossIce", {"# # # # # # # #", "# P L I I l . #", "# # # # # # # #"}, true, 1},
        ProofCase{"Classic",
                  {"# # # # # #", "# P B . b #", "# . B b . #", "# # # # # #"},
                  true,
                  3,
                  std::nullopt,
                  -1,
                  "classic"},
        ProofCase{"NoPlayer",
                  {"# # # # # # #", "# . . L . l #", "# # # # # # #"},
                  std::nullopt,
                  0,
                  Problem::NoPlayer},
        ProofCase{"FewerCratesThanSwitches",
                  {"# # # # # # #", "# P L . l l #", "# # # # # # #"},
                  false,
                  0,
                  Problem::CratesAndSwitches,
                  0},
        ProofCase{"ClassicCountsUnequal",
                  {"# # # # # # #", "# P B B . b #", "# # # # # # #"},
                  false,
                  0,
                  Problem::CratesAndSwitches,
                  1,
                  "classic"},
        ProofCase{"CrateInACorner",
                  {"# # # # # #", "# R . . . #", "# . P . r #", "# # # # # #"},
                  false,
                  0,
                  Problem::DeadCrate,
                  4},
        ProofCase{"OpenToTheOutside",
                  {"# # # # # # #", "# P . L . l .", "# # # # # # #"},
                  true,
                  2,
                  Problem::OpenBoard},
        // With nothing to win the solver finds it won at once; the finding says why it is no level.
        ProofCase{
            "NoSwitch", {"# # # # # # #", "# P . L . . #", "# # # # # # #"}, true, 0, Problem::NoSwitch},
        ProofCase{"CratesInEachOthersWay",
                  {"# # # # # # #", "# P L L l l #", "# # # # # # #"},
                  false,
                  0,
                  Problem::Unsolvable}),
    [](const testing::TestParamInfo<ProofCase>& info) { return std::string(info.param.name); });

// The corridor is proven in 2 pushes above, so the time limit of zero is what stops it here.
// `solvable` is an optional, and EXPECT_FALSE checks that it is empty, not that it holds false.
TEST(SolverProof, ABoardItHasNoTimeForIsTooLongToProve)
{
    const std::string text = DraftText({"", {"# # # # # # #", "# P . L . l #", "# # # # # # #"}, true});
    const LevelProof proof = Solver::SolverProof(0).Prove(text, std::atomic<bool>(false));
    EXPECT_FALSE(proof.solvable);
    ASSERT_FALSE(proof.findings.empty());
    EXPECT_EQ(proof.findings.back().problem, Problem::TooLongToProve);
}

// The flag is already set when the proof begins, and the time limit is left at its default, so the
// flag alone ends the search. The result reads the same as running out of time.
TEST(SolverProof, AStoppedProofGivesUpAtOnce)
{
    const std::string text = DraftText({"", {"# # # # # # #", "# P . L . l #", "# # # # # # #"}, true});
    const std::atomic<bool> stop(true);
    const LevelProof proof = Solver::SolverProof().Prove(text, stop);
    EXPECT_FALSE(proof.solvable);
    ASSERT_FALSE(proof.findings.empty());
    EXPECT_EQ(proof.findings.back().problem, Problem::TooLongToProve);
}

} // namespace

/*
 * Runs the designer on small sketches and checks what it proposes. Improve takes a sketch and
 * options and returns a changed sketch with its score, while Sound judges one sketch and fills in
 * a score through its last argument. The tests compare the proposal with the starting sketch,
 * score it again independently and pass it through the level checker. They also hold the designer
 * to the kinds of piece it may move, and expect an exception for a sketch that is not sound.
 */
#include "tools/levels/LevelDesigner.h"

#include "tests/support/LevelFile.h"
#include "tools/levels/LevelChecker.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

Solver::LevelSketch Sketch(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& row : LevelFile::FromWords(words))
        text += row + "\n";
    return Solver::LevelSketch::FromText(text);
}

// A room with a strip of ice before the switch: sliding along it is the cheapest way home.
const std::vector<std::string> ROOM = {"# # # # # # # #", "# . . . . . . #", "# l I I I . . #",
                                       "# . . . L . . #", "# . . . . . . #", "# . P . . . . #",
                                       "# # # # # # # #"};

// The fixed seed keeps the random choices the same from run to run, and the time and node limits
// bound the work. Leaving out `moves` uses the designer's own defaults.
Solver::LevelDesigner::Options Options(int steps, Solver::LevelDesigner::Moves moves = {})
{
    Solver::LevelDesigner::Options options;
    options.steps = steps;
    options.seed = 7;
    options.maxSeconds = 5;
    options.maxNodes = 100000;
    options.moves = moves;
    return options;
}

TEST(LevelDesigner, ProposesASoundBoardNoEasierThanTheSketch)
{
    const auto sketch = Sketch(ROOM);
    Solver::LevelScorer::Score start;
    // This must succeed before `start` is used, because the call is what fills in the score that
    // the proposal is measured against.
    ASSERT_TRUE(Solver::LevelDesigner::Sound(sketch, Options(0), start));
    const auto proposal = Solver::LevelDesigner::Improve(sketch, Options(40));
    EXPECT_GE(Solver::LevelDesigner::Hardness(proposal.score), Solver::LevelDesigner::Hardness(start));
    // Without a kept change the proposal would be the sketch itself, and the comparison above
    // would hold trivially.
    EXPECT_GT(proposal.changesKept, 0);
    Solver::LevelScorer::Score again;
    EXPECT_TRUE(Solver::LevelDesigner::Sound(proposal.sketch, Options(0), again));
    EXPECT_EQ(again.result.pushes, proposal.score.result.pushes);
    // What it proposes passes the level checks once framed with its star limits.
    const std::string text = proposal.sketch.ToText(*proposal.score.result.pushes);
    const auto report = Solver::LevelChecker::Check(60, text, 10);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

// Switches alone may move, so with the switch code taken out each cell must read the same before
// and after. A cell can hold several codes, such as ice with a switch on it, so the code is erased
// from the cell's text rather than the cell being skipped.
TEST(LevelDesigner, MovesOnlyTheKindsOfPieceItIsAllowedTo)
{
    const auto sketch = Sketch(ROOM);
    const auto proposal = Solver::LevelDesigner::Improve(
        sketch, Options(30, {.crates = false, .switches = true, .player = false, .walls = false}));
    ASSERT_GT(proposal.changesKept, 0);
    auto withoutSwitches = [](std::string codes)
    {
        std::erase_if(codes, [](char code) { return code == 'l'; });
        return codes;
    };
    for (int row = 0; row < sketch.Height(); ++row)
        for (int column = 0; column < sketch.Width(); ++column)
            EXPECT_EQ(withoutSwitches(sketch.At(column, row)),
                      withoutSwitches(proposal.sketch.At(column, row)))
                << "cell " << column << ", " << row;
}

TEST(LevelDesigner, PutsWallsUpButNeverTakesDownTheSketchsOwn)
{
    auto room = ROOM;
    // Adds an inner wall in column 3, so the test covers a wall of the sketch that is not part of
    // the outer border.
    room[1] = "# . . # . . . #";
    const auto sketch = Sketch(room);
    const auto proposal = Solver::LevelDesigner::Improve(
        sketch, Options(40, {.crates = false, .switches = false, .player = false, .walls = true}));
    ASSERT_GT(proposal.changesKept, 0);
    for (int row = 0; row < sketch.Height(); ++row)
        for (int column = 0; column < sketch.Width(); ++column)
            if (sketch.At(column, row) == "#")
            {
                EXPECT_EQ(proposal.sketch.At(column, row), "#") << "cell " << column << ", " << row;
            }
}

// In the third sketch the crate reaches the switch in 2 pushes and the ice lies beyond it, so
// plain floor would do as well. The designer must throw instead of trying to repair such a start.
TEST(LevelDesigner, RefusesASketchThatIsNotSound)
{
    // Open to the outside, unwinnable, and with ice that nothing needs.
    for (const auto& words : {std::vector<std::string>{"# # # # #", "# P L l .", "# # # # #"},
                              std::vector<std::string>{"# # # # # #", "# P . R l #", "# # # # # #"},
                              std::vector<std::string>{"# # # # # # #", "# P L . l I #", "# # # # # # #"}})
        EXPECT_THROW(Solver::LevelDesigner::Improve(Sketch(words), Options(5)), std::invalid_argument);
}

} // namespace

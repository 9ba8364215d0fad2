// Hints from the solver on classic boards, without the level screen: the first hint is the first
// push of a fewest-push solution, following the hints wins in exactly as many pushes as each one
// promised, and a player who strays from them is hinted from where he stands.
#include "tools/aids/SolverHints.h"

#include "tools/aids/PlayPosition.h"
#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Small classic boards with their switches in a goal room.
std::vector<std::string> SmallBoards()
{
    std::vector<std::string> texts;
    // Seeds 1 to 6 differ in nothing else, so each gives a board of the same size, crate count and
    // wall share.
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        texts.push_back(Solver::BackwardBoards::Make({.width = 7,
                                                      .height = 6,
                                                      .crates = 5,
                                                      .wallPercent = 15,
                                                      .pulls = 300,
                                                      .seed = seed,
                                                      .walks = 30,
                                                      .goalRoom = true})
                            .text);
    return texts;
}

// Plays the push a hint names.
Solver::Position Follow(const Solver::Board& board, const Solver::PushRules& rules,
                        const Solver::Position& from, const Hint& hint)
{
    std::vector<std::int16_t> occupancy;
    rules.FillOccupancy(from, occupancy);
    // Turns the hint's grid cell into an index into the occupancy table, whose origin lies two
    // cells before MinX and MinY. With both minimums 0 and a Width of 11, a crate at (2, 1) gives
    // (1 + 2) * 11 + 2 + 2 = 37.
    const int cell = (hint.crate.y - (board.MinY() - 2)) * board.Width() + hint.crate.x - (board.MinX() - 2);
    Solver::PushRules::Outcome outcome;
    // The occupancy entry at the crate's cell serves as its crate index, and the hint's direction
    // is cast straight to the number the rules use, so the two numberings must agree.
    rules.Push(from, occupancy, occupancy[cell], static_cast<int>(hint.direction), outcome);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_EQ(outcome.kind, Solver::PushRules::Kind::Moved);
    return outcome.next;
}

TEST(SolverHintsOnClassicBoards, FollowingTheHintsWinsInThePushesEachPromised)
{
    for (const std::string& text : SmallBoards())
    {
        SCOPED_TRACE(text);
        const Solver::Board board = Solver::Board::FromText(text);
        const Solver::PushRules rules(board);
        const Solver::Result solved = Solver::Solve(text, 30);
        ASSERT_TRUE(solved.pushes);

        // One hints object serves the whole board, so later hints come from an object that has
        // already answered for earlier positions.
        Solver::SolverHints hints(30);
        Solver::Position position = rules.Start();
        // A solution of 3 pushes must be hinted with pushesLeft 3, then 2, then 1; a hint that
        // wasted a push would break the count.
        for (int left = *solved.pushes; left > 0; --left)
        {
            const Hint hint = hints.NextPush(Solver::InPlay(board, text, position));
            // Stops here when there is no push, since Follow reads the hint's crate and direction.
            ASSERT_EQ(hint.kind, Hint::Kind::Push);
            ASSERT_EQ(hint.pushesLeft, left);
            position = Follow(board, rules, position, hint);
        }
        EXPECT_TRUE(rules.IsWon(position));
        EXPECT_EQ(hints.NextPush(Solver::InPlay(board, text, position)).kind, Hint::Kind::Unknown)
            << "nothing left to push";
    }
}

TEST(SolverHintsOnClassicBoards, AStrayPushIsHintedFromWhereThePlayerStands)
{
    const std::string text = SmallBoards().front();
    const Solver::Board board = Solver::Board::FromText(text);
    const Solver::PushRules rules(board);
    Solver::SolverHints hints(30);
    const Solver::Position start = rules.Start();
    // Asked before straying, so that the object has already dealt with the start when the strayed
    // position comes.
    const Hint first = hints.NextPush(Solver::InPlay(board, text, start));
    ASSERT_EQ(first.kind, Hint::Kind::Push);

    // Some other push than the hinted one, and what the solver says of the position it leaves.
    std::vector<std::int16_t> occupancy;
    std::vector<std::uint64_t> region;
    rules.FillOccupancy(start, occupancy);
    rules.Reach(start, region);
    std::vector<Solver::PushRules::Move> moves;
    rules.PushesInReach(start, region, moves);
    Solver::PushRules::Outcome outcome;
    // Each trial starts from the same start position, so the one occupancy table fits them all.
    // Pushes with another outcome than Moved are passed over.
    for (const Solver::PushRules::Move& move : moves)
    {
        const int cell = Solver::Position::CellOf(start.crates[move.crateIndex]);
        // Both crate and direction must match, so the hinted crate pushed another way still counts
        // as straying.
        const bool hinted = board.GridX(cell) == first.crate.x && board.GridY(cell) == first.crate.y &&
                            move.direction == static_cast<int>(first.direction);
        if (hinted)
            continue;
        rules.Push(start, occupancy, move.crateIndex, move.direction, outcome);
        if (outcome.kind == Solver::PushRules::Kind::Moved)
            break;
    }
    // Also catches a board where no other push moves a crate, as the loop then ends without a
    // usable outcome.
    ASSERT_EQ(outcome.kind, Solver::PushRules::Kind::Moved);
    const BoardPosition strayed = Solver::InPlay(board, text, outcome.next);

    const Hint after = hints.NextPush(strayed);
    Solver::SolverHints fresh(30);
    const Hint expected = fresh.NextPush(strayed);
    // The stray push may have spoilt the board, so the kind is compared with a fresh object's
    // answer instead of being required to be Push.
    EXPECT_EQ(after.kind, expected.kind);
    EXPECT_EQ(after.pushesLeft, expected.pushesLeft);
    EXPECT_EQ(after.crate, expected.crate);
    EXPECT_EQ(after.direction, expected.direction);
}

} // namespace

// The search's bound repaired from a parent along one augmenting path equals the bound solved
// afresh, for every push of a random walk over many-crate boards under both rule sets.
#include "tools/solver/PushBound.h"

#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Ten to thirteen crates stand on a 10 by 9 board, since seed 1 to 4 adds to nine. Every position
// of the walk is the parent of all its pushes, so one parent state has to serve many children in
// turn.
TEST(PushBound, ARepairedChildBoundEqualsOneSolvedAfresh)
{
    for (const char* rules : {"classic", ""})
        for (int seed = 1; seed <= 4; ++seed)
        {
            const auto made = Solver::BackwardBoards::Make({.width = 10,
                                                            .height = 9,
                                                            .crates = 9 + seed,
                                                            .wallPercent = 12,
                                                            .pulls = 200,
                                                            .seed = static_cast<std::uint64_t>(seed),
                                                            .rules = rules});
            const Solver::Board board = Solver::Board::FromText(made.text);
            const Solver::PushRules pushRules(board);
            const Solver::PushDistances distances(board);
            // Both bounds read the same distances but are separate objects, so solving with
            // `fresh` cannot disturb the parent state that `repaired` keeps between `Parent` and
            // `Child`.
            Solver::PushBound repaired(distances), fresh(distances);
            Solver::Position position = pushRules.Start();
            std::vector<std::int16_t> occupancy, childOccupancy;
            std::vector<std::uint64_t> region;
            Solver::PushRules::Outcome outcome;
            std::vector<Solver::PushRules::Move> moves;
            int compared = 0;
            for (int step = 0; step < 60; ++step)
            {
                // Occupancy, reach and the parent bound all belong to one position, so they are
                // rebuilt together on each step before `Child` is asked about any push from it.
                pushRules.FillOccupancy(position, occupancy);
                pushRules.Reach(position, region);
                repaired.Parent(position, occupancy);
                std::vector<Solver::Position> children;
                pushRules.PushesInReach(position, region, moves);
                for (const Solver::PushRules::Move& move : moves)
                {
                    pushRules.Push(position, occupancy, move.crateIndex, move.direction, outcome);
                    // Only pushes that end as `Moved` are compared and offered as the next
                    // position of the walk.
                    if (outcome.kind != Solver::PushRules::Kind::Moved)
                        continue;
                    // The child gets its own buffer because `occupancy` must still describe the
                    // parent for the remaining moves.
                    pushRules.FillOccupancy(outcome.next, childOccupancy);
                    ASSERT_EQ(repaired.Child(outcome.next, childOccupancy),
                              fresh.Of(outcome.next, childOccupancy))
                        << rules << " seed " << seed << " step " << step;
                    ++compared;
                    children.push_back(outcome.next);
                }
                if (children.empty())
                    break;
                // The choice is fixed by step and seed, so a failure can be repeated: step 3, seed
                // 2 and five children give (21 + 2) % 5 = 3.
                position = children[(step * 7 + seed) % children.size()];
            }
            // A walk that ended early would pass with hardly anything compared, so a minimum is
            // required.
            EXPECT_GT(compared, 100) << rules << " seed " << seed;
        }
}

} // namespace

// Frozen crates: the crates no push can ever move, judged all at once. The hand-made boards name
// them; on boards made by playing backwards every crate judged frozen is still in its place in
// every position the pushes can reach.
#include "tests/support/LevelFile.h"
#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Board.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/PushDistances.h"
#include "tools/solver/PushRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Cells = std::set<std::pair<int, int>>;

struct FrozenCase
{
    const char* name;
    std::vector<std::string> rows; // top row at y = rows - 1
    const char* rules;
    Cells frozen;
};

class FrozenCrates : public testing::TestWithParam<FrozenCase>
{
};

TEST_P(FrozenCrates, AreTheCratesNoPushCanEverMove)
{
    const FrozenCase& c = GetParam();
    const std::string text = LevelFile::Text(
        {.cameraSize = 8, .startPositionY = static_cast<int>(c.rows.size()) - 1, .rules = c.rules},
        LevelFile::FromWords(c.rows));
    const Solver::Board board = Solver::Board::FromText(text);
    const Solver::PushRules rules(board);
    const Solver::PushDistances distances(board);
    const Solver::Position& start = rules.Start();
    std::vector<std::int16_t> occupancy;
    rules.FillOccupancy(start, occupancy);
    std::vector<char> frozen;
    distances.FrozenCrates(start, occupancy, frozen);
    Cells named;
    for (std::size_t i = 0; i < start.crates.size(); ++i)
    {
        const int cell = Solver::Position::CellOf(start.crates[i]);
        EXPECT_EQ(distances.IsFrozenCrate(start, occupancy, cell), frozen[i] != 0);
        if (frozen[i])
            named.insert({board.GridX(cell), board.GridY(cell)});
    }
    EXPECT_EQ(named, c.frozen);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FrozenCrates,
    testing::Values(
        FrozenCase{"AloneInTheOpenOrAlongAWall",
                   {"# # # # # # #", "# . . B . . #", "# . . . . . #", "# . B . . P #", "# # # # # # #"},
                   "classic",
                   {}},
        FrozenCase{
            "InACorner", {"# # # # # #", "# B . . . #", "# . . . P #", "# # # # # #"}, "classic", {{1, 2}}},
        // Side by side along a wall each holds the other along it, and the wall holds both across.
        FrozenCase{"TwoSideBySideAlongAWall",
                   {"# # # # # # #", "# . B B . . #", "# . . . . P #", "# # # # # # #"},
                   "classic",
                   {{2, 2}, {3, 2}}},
        FrozenCase{"ASquareOfFourInTheOpen",
                   {"# # # # # # #", "# . . . . . #", "# . B B . . #", "# . B B . . #", "# . . . . P #",
                    "# # # # # # #"},
                   "classic",
                   {{2, 2}, {3, 2}, {2, 3}, {3, 3}}},
        // Below a crate on the wall another can still leave sideways, so neither is held.
        FrozenCase{"OneBelowAnotherOnAWall",
                   {"# # # # # # #", "# . . B . . #", "# . . B . . #", "# . . . . P #", "# # # # # # #"},
                   "classic",
                   {}},
        // A corner holds a row along the wall from it, but not a crate that only touches the row
        // from the open side.
        FrozenCase{
            "ARowFromACornerAndOneBelowIt",
            {"# # # # # # # #", "# B B B . . . #", "# . B . . . . #", "# . . . . . P #", "# # # # # # # #"},
            "classic",
            {{1, 3}, {2, 3}, {3, 3}}},
        // A crate on an arrow rests while its way is shut, and shuts the way of the one behind it.
        FrozenCase{"OnAnArrowIntoAWall",
                   {"# # # # # # #", "# . . . B> # #", "# P . . . . #", "# b . . . . #", "# # # # # # #"},
                   "",
                   {{4, 3}}},
        // Our own rules: a crate locked on its switch (it rode there from its arrow) holds its
        // neighbour as a wall would.
        FrozenCase{
            "BesideALockedCrate",
            {"# # # # # # # #", "# L> l L . . . #", "# . . . . . P #", "# . . . . . l #", "# # # # # # # #"},
            "",
            {{3, 3}}}),
    [](const testing::TestParamInfo<FrozenCase>& info) { return std::string(info.param.name); });

// Every position the pushes reach from `from`, up to `limit` of them.
std::vector<Solver::Position> Reachable(const Solver::PushRules& rules, const Solver::Board& board,
                                        const Solver::Position& from, int limit)
{
    Solver::PositionTable seen(board);
    std::vector<Solver::Position> found;
    std::vector<std::uint64_t> region;
    std::vector<std::int16_t> occupancy;
    std::vector<Solver::PushRules::Move> moves;
    Solver::PushRules::Outcome outcome;
    Solver::Position start = from;
    start.player = rules.Reach(start, region);
    bool inserted = false;
    seen.FindOrInsert(start, inserted);
    found.push_back(start);
    for (std::size_t head = 0; head < found.size() && static_cast<int>(found.size()) < limit; ++head)
    {
        const Solver::Position position = found[head];
        rules.FillOccupancy(position, occupancy);
        rules.Reach(position, region);
        rules.PushesInReach(position, region, moves);
        for (const Solver::PushRules::Move& move : moves)
        {
            rules.Push(position, occupancy, move.crateIndex, move.direction, outcome);
            if (outcome.kind != Solver::PushRules::Kind::Moved)
                continue;
            outcome.next.player = rules.Reach(outcome.next, region);
            seen.FindOrInsert(outcome.next, inserted);
            if (inserted)
                found.push_back(outcome.next);
        }
    }
    return found;
}

TEST(FrozenCratesOnMadeBoards, StayWhereTheyAreWhateverIsPushed)
{
    int judged = 0;
    for (const char* ruleSet : {"classic", ""})
        for (int seed = 1; seed <= 6; ++seed)
        {
            const auto made = Solver::BackwardBoards::Make({.width = 6,
                                                            .height = 5,
                                                            .crates = 4,
                                                            .wallPercent = 20,
                                                            .pulls = 40,
                                                            .seed = static_cast<std::uint64_t>(seed),
                                                            .rules = ruleSet});
            const Solver::Board board = Solver::Board::FromText(made.text);
            const Solver::PushRules rules(board);
            const Solver::PushDistances distances(board);
            const std::vector<Solver::Position> positions = Reachable(rules, board, rules.Start(), 3000);
            std::vector<std::int16_t> occupancy;
            std::vector<char> frozen;
            // Each position a tenth of the way apart is judged against every position it leads to.
            for (std::size_t p = 0; p < positions.size();
                 p += std::max<std::size_t>(1, positions.size() / 10))
            {
                const Solver::Position& position = positions[p];
                rules.FillOccupancy(position, occupancy);
                distances.FrozenCrates(position, occupancy, frozen);
                if (std::count(frozen.begin(), frozen.end(), 1) == 0)
                    continue;
                ++judged;
                for (const Solver::Position& later : Reachable(rules, board, position, 20000))
                    for (std::size_t i = 0; i < frozen.size(); ++i)
                    {
                        const std::uint16_t crate = position.crates[i];
                        if (!frozen[i])
                            continue;
                        ASSERT_TRUE(std::binary_search(later.crates.begin(), later.crates.end(), crate))
                            << "seed " << seed << " rules '" << ruleSet << "': the crate at "
                            << board.CellName(Solver::Position::CellOf(crate)) << " moved";
                    }
            }
        }
    EXPECT_GT(judged, 5) << "too few positions with a frozen crate to tell";
}

} // namespace

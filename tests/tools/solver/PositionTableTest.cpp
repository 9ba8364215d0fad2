// The compact transposition table gives every position back as it was put in, finds it again
// (in one step or in a look and an insertion), and tells positions apart, on boards whose crates take one
// byte and on boards where they take two.
#include "tools/solver/PositionTable.h"

#include "tools/levels/BackwardBoards.h"
#include "tools/solver/Board.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{

struct TableCase
{
    const char* name;
    Solver::BackwardBoards::Recipe recipe;
    int keyBytes; // at most
};

class PositionTableKeys : public testing::TestWithParam<TableCase>
{
};

TEST_P(PositionTableKeys, GiveBackEveryPositionAndFindItAgain)
{
    const TableCase& c = GetParam();
    const Solver::Board board = Solver::Board::FromText(Solver::BackwardBoards::Make(c.recipe).text);
    // The floor within the level's walls, where the pieces can be.
    std::vector<int> floor{board.PlayerStart()};
    std::vector<char> seen(board.CellCount(), 0);
    seen[board.PlayerStart()] = 1;
    for (std::size_t head = 0; head < floor.size(); ++head)
        for (int d = 0; d < Solver::DIRECTION_COUNT; ++d)
        {
            const int next = board.Step(floor[head], d);
            if (!seen[next] && !board.At(next).wall)
            {
                seen[next] = 1;
                floor.push_back(next);
            }
        }
    const int crates = static_cast<int>(board.Crates().size());
    const int switches = static_cast<int>(board.SwitchCells().size());
    const int holes = static_cast<int>(board.HoleCells().size());

    Solver::PositionTable table(board);
    EXPECT_LE(table.KeyBytes(), c.keyBytes);
    std::map<std::vector<std::uint64_t>, int> ids;
    std::uint64_t state = 11;
    auto next = [&](int n)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int trial = 0; trial < 3000; ++trial)
    {
        Solver::Position position;
        position.player = floor[next(static_cast<int>(floor.size()))];
        std::vector<int> cells = floor;
        const int kept = crates - next(std::min(crates, 3) + 1);
        for (int i = 0; i < kept; ++i)
        {
            std::swap(cells[i], cells[i + next(static_cast<int>(cells.size()) - i)]);
            position.crates.push_back(Solver::Position::Pack(cells[i], board.Crates()[i].colour));
        }
        std::sort(position.crates.begin(), position.crates.end());
        if (!board.Classic() && switches > 0)
            position.locked = static_cast<std::uint64_t>(next(1 << std::min(switches, 16)));
        if (holes > 0)
            position.filled = static_cast<std::uint64_t>(next(1 << std::min(holes, 16)));

        // Every other position goes through the two steps the search takes: a look, then the
        // insertion of what the look did not find.
        bool inserted = false;
        int id = -1;
        if (trial % 2 == 0)
            id = table.FindOrInsert(position, inserted);
        else if (id = table.Find(position); id < 0)
        {
            inserted = true;
            id = table.InsertFound();
        }
        std::vector<std::uint64_t> key{static_cast<std::uint64_t>(position.player), position.locked,
                                       position.filled};
        key.insert(key.end(), position.crates.begin(), position.crates.end());
        const auto [found, isNew] = ids.emplace(key, id);
        ASSERT_EQ(inserted, isNew) << trial;
        ASSERT_EQ(id, found->second) << trial;
        ASSERT_EQ(table.Get(id), position) << trial;
    }
    EXPECT_EQ(table.Size(), static_cast<int>(ids.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PositionTableKeys,
    testing::Values(
        // Twelve crates on fewer than 256 cells: a byte a crate and one for the player.
        TableCase{"ClassicOneByteACrate", {.width = 10, .height = 8, .crates = 12, .pulls = 50}, 13},
        // Three colours of our own rules with holes: locked and filled bits follow the crates.
        TableCase{
            "OwnRulesWithHoles",
            {.width = 9, .height = 7, .crates = 6, .pulls = 40, .rules = "", .colours = 3, .holePercent = 10},
            6 + 1 + 1 + 1},
        // More than 255 floor cells: two bytes a crate.
        TableCase{"ClassicTwoBytesACrate",
                  {.width = 24, .height = 20, .crates = 8, .wallPercent = 5, .pulls = 60},
                  2 * 8 + 2}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

} // namespace

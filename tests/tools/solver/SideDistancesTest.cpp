// Push distances that know the player's side of the crate: where the crate's cell cuts the floor,
// the side he stands on decides the pushes, and the plain distances are the floor under them.
#include "tools/solver/SideDistances.h"

#include "tests/support/LevelFile.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushDistances.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

struct SideCase
{
    const char* name;
    std::vector<std::string> rows; // one crate, one switch, the player; top row at y = rows - 1
    std::vector<std::pair<int, int>> players;
    std::vector<int> pushes; // by player; -1 when the crate can never reach the switch
};

class SideDistancesOnBoards : public testing::TestWithParam<SideCase>
{
};

TEST_P(SideDistancesOnBoards, CountThePushesFromThePlayersSide)
{
    const SideCase& c = GetParam();
    const std::string text = LevelFile::Text(
        {.cameraSize = 8, .startPositionY = static_cast<int>(c.rows.size()) - 1, .rules = "classic"},
        LevelFile::FromWords(c.rows));
    const Solver::Board board = Solver::Board::FromText(text);
    ASSERT_TRUE(Solver::SideDistances::Applies(board));
    const Solver::SideDistances sides(board, Solver::Deadline(10));
    const Solver::PushDistances plain(board);
    ASSERT_TRUE(sides.Complete());
    const int crate = board.Crates().front().cell;
    auto cellAt = [&](std::pair<int, int> xy)
    { return (xy.second - (board.MinY() - 2)) * board.Width() + xy.first - (board.MinX() - 2); };
    for (std::size_t i = 0; i < c.players.size(); ++i)
    {
        const int distance = sides.ToSwitch(0, crate, cellAt(c.players[i]));
        EXPECT_EQ(distance == Solver::SideDistances::UNREACHABLE ? -1 : distance, c.pushes[i]) << i;
        EXPECT_LE(plain.ToSwitch(0, crate), distance) << "the plain distance is a bound on it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SideDistancesOnBoards,
    testing::Values(
        // A corridor: from the left the crate can only go right, away from its switch.
        SideCase{"ACorridor",
                 {"# # # # # # #", "# . b B . P #", "# # # # # # #"},
                 {{1, 1}, {4, 1}, {5, 1}},
                 {-1, 1, 1}},
        // A crate in the door between two rooms: from the left room it must first be pushed two cells
        // into the right one, clear of the door, for the player to get round it; from the right room
        // it goes straight home.
        SideCase{"ADoorway",
                 {"# # # # # # # # #", "# . . # . . . . #", "# b . B . P . . #", "# . . # . . . . #",
                  "# # # # # # # # #"},
                 {{1, 1}, {5, 2}},
                 {6, 2}},
        // In the open every side is one: the plain distance.
        SideCase{"AnOpenRoom",
                 {"# # # # # #", "# b . . P #", "# . . B . #", "# . . . . #", "# # # # # #"},
                 {{1, 1}, {4, 3}},
                 {3, 3}}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

} // namespace

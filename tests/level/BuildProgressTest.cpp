// A level's build tells the platform how far it has come, so a big board can show a loading card.
#include "engine/app/Platform.h"
#include "tests/support/ReplayFixture.h"
#include "tests/support/TimedPlayFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Lays out a square board with cells joined by ";": a ring of walls, the player at column 1 of row
// 1, a red crate at column 2 of row 2 and its switch right beside it. The side must be at least 5,
// or the wall test, which comes first, takes the switch's cell.
std::vector<std::string> Board(int side)
{
    std::vector<std::string> rows;
    for (int y = 0; y < side; ++y)
    {
        std::string row;
        for (int x = 0; x < side; ++x)
        {
            const bool edge = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            row += edge                 ? "#"
                   : (x == 2 && y == 2) ? "R"
                   : (x == 3 && y == 2) ? "r"
                   : (x == 1 && y == 1) ? "P"
                                        : " ";
            if (x + 1 < side)
                row += ";";
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(BuildProgressTest, TheBuildReportsRisingProgressOnceARowAndEndsAtOne)
{
    const int side = 40;
    TimedPlay play(ReplayFixture::Level(Board(side)));
    ASSERT_TRUE(play.Built());
    std::vector<float> heard;
    engine::Platform& platform = play.Runtime().GetPlatform();
    // Set only once the fixture's own build is over, so the list holds the reports of the reload
    // alone.
    platform.SetProgressView([&](float fraction) { heard.push_back(fraction); });
    play.Runtime().Scenes().Load(GameUI::LEVEL);
    play.Runner().Step(2);
    // The callback writes to a local vector that is destroyed before the fixture, so it is taken
    // off here.
    platform.SetProgressView({});
    // For 40 rows at least 42 reports: one a row, the 0 and the 1.
    ASSERT_GE(heard.size(), static_cast<std::size_t>(side) + 2);
    EXPECT_EQ(heard.front(), 0);
    EXPECT_EQ(heard.back(), 1);
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_LE(heard[i - 1], heard[i]) << "report " << i;
    EXPECT_EQ(platform.LastProgress(), 1);
}

TEST(BuildProgressTest, ABrokenLevelStillEndsItsProgress)
{
    TimedPlay play(std::string("{\n\"star3\": 1\n}\nnot a board\n"));
    EXPECT_FALSE(play.Built());
    EXPECT_EQ(play.Runtime().GetPlatform().LastProgress(), 1);
}

} // namespace

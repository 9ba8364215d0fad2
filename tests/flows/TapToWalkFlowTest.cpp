// Walking by tapping the board, through the driver's "tap X Y" on board cells: the player takes a
// shortest way that pushes nothing, one recorded step at a time at the usual pace, under either
// control scheme; a tap it cannot reach does nothing, any new input ends the walk, and a tap on a
// crate next to the player pushes it.
#include "tests/support/FlowFixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace
{

// y = 3 at the top. The player at (1, 1), a red crate at (2, 1) in the straight way to (4, 1):
// the shortest way round it is up, right three times and down, five steps.
constexpr const char* DETOUR = "#;#;#;#;#;#;#\n"
                               "#; ; ; ; ; ;#\n"
                               "#;P;R; ; ;r;#\n"
                               "#;#;#;#;#;#;#\n";
constexpr int DETOUR_STEPS = 5;

// A corridor cut by an arrow floor the player never steps on; a wall pocket at (5, 2).
constexpr const char* ARROW_CUT = "#;#;#;#;#;#;#\n"
                                  "#;#;#;#;#; ;#\n"
                                  "#;P; ;>;R;r;#\n"
                                  "#;#;#;#;#;#;#\n";

class TapToWalkFlow : public FlowFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void Play(const char* rows, bool swipes)
    {
        const LevelHeader header{.star3 = 1,
                                 .star2 = 2,
                                 .star1 = 3,
                                 .cameraSize = 6,
                                 .cameraHorizontal = 3.5,
                                 .cameraVertical = 1.5,
                                 .startPositionX = 0,
                                 .startPositionY = 3};
        LevelFile::Write(LevelsDir(), 1, LevelFile::Header(header) + rows);
        Launch();
        if (swipes)
            Run("tap OptionsButton\ntap SwipeOptionButton\ntap OptionsDoneButton");
        ToLevelSelection();
        Run("tap Level1Button");
    }
    nlohmann::json State() { return nlohmann::json::parse(driver->Execute("state")); }
    std::vector<int> Player() { return State()["player"].get<std::vector<int>>(); }
    std::vector<int> Crate()
    {
        auto crate = State()["crates"][0];
        return {crate["x"].get<int>(), crate["y"].get<int>()};
    }
    std::size_t History() { return State()["history"].get<std::size_t>(); }
    int Pushes() { return State()["pushes"].get<int>(); }
};

TEST_P(TapToWalkFlow, WalksTheShortestWayRoundACrateWithoutPushingIt)
{
    Play(DETOUR, GetParam());
    Run("tap 4 1\nwait 0.35");
    // At the pace of a held direction: about one step of 0.3 s so far.
    EXPECT_GE(History(), 1u);
    EXPECT_LE(History(), 2u);
    Run("wait 3");
    EXPECT_EQ(Player(), (std::vector<int>{4, 1}));
    EXPECT_EQ(History(), static_cast<std::size_t>(DETOUR_STEPS));
    EXPECT_EQ(Pushes(), 0);
    EXPECT_EQ(Crate(), (std::vector<int>{2, 1}));
    // Every step is a record of its own: one undo takes back the last one.
    Run("key z\nwait 0.5");
    const std::vector<int> back = Player();
    EXPECT_EQ(std::abs(back[0] - 4) + std::abs(back[1] - 1), 1);
    EXPECT_EQ(History(), static_cast<std::size_t>(DETOUR_STEPS - 1));
}

TEST_P(TapToWalkFlow, ATapOnTheCrateNextToThePlayerPushesIt)
{
    Play(DETOUR, GetParam());
    Run("tap 2 1\nwait 1");
    EXPECT_EQ(Pushes(), 1);
    EXPECT_EQ(Crate(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Player(), (std::vector<int>{2, 1}));
    EXPECT_EQ(History(), 1u);
}

TEST_P(TapToWalkFlow, ATapItCannotReachDoesNothing)
{
    Play(ARROW_CUT, GetParam());
    // Beyond the arrow floor, on the arrow, on a wall, on a crate further off.
    for (const char* tap : {"tap 5 2", "tap 3 1", "tap 0 1", "tap 4 1"})
    {
        Run(std::string(tap) + "\nwait 1.5");
        EXPECT_EQ(Player(), (std::vector<int>{1, 1})) << tap;
        EXPECT_EQ(History(), 0u) << tap;
    }
    // The one free cell it can reach is still walked to.
    Run("tap 2 1\nwait 1");
    EXPECT_EQ(Player(), (std::vector<int>{2, 1}));
}

TEST_P(TapToWalkFlow, ANewTapTakesOverTheWalk)
{
    Play(DETOUR, GetParam());
    Run("tap 4 1\nwait 0.4\ntap 1 2\nwait 3");
    EXPECT_EQ(Player(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Pushes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, TapToWalkFlow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Swipes" : "Pad"; });

TEST_F(TapToWalkFlow, AKeyOrASwipeEndsTheWalkAfterTheStepUnderWay)
{
    for (const char* input : {"key up", "swipe left"})
    {
        Play(DETOUR, true);
        Run("tap 4 1\nwait 0.4");
        const std::size_t made = History();
        ASSERT_GE(made, 1u);
        Run(std::string(input) + "\nwait 3");
        // The key is refused while the step in hand ends; nothing after it.
        EXPECT_LE(History(), made + 1) << input;
        EXPECT_NE(Player(), (std::vector<int>{4, 1})) << input;
        EXPECT_EQ(Pushes(), 0) << input;
    }
}

TEST_F(TapToWalkFlow, ASwipeIsNeverATap)
{
    Play(DETOUR, true);
    Run("swipe right\nwait 1");
    EXPECT_EQ(Pushes(), 1);
    EXPECT_EQ(History(), 1u);
}

TEST_F(TapToWalkFlow, ABoardCellTakesWholeNumbers)
{
    Play(DETOUR, false);
    EXPECT_EQ(
        driver->Execute("tap 1.5 2"),
        "error: a board cell takes two whole numbers, x and y, from -65536 to 65536, not \"1.5\" \"2\"\n");
    EXPECT_EQ(
        driver->Execute("tap x 2"),
        "error: a board cell takes two whole numbers, x and y, from -65536 to 65536, not \"x\" \"2\"\n");
}

} // namespace

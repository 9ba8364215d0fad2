// The window changes shape mid-game: the canvas follows it, the screen lays itself out again
// without being built again, and nothing of the level in play is lost, even mid-walk; board taps,
// swipes and widget taps keep landing where the new layout shows things.
#include "engine/sdl/render/Screenshot.h"
#include "tests/support/FlowFixture.h"

#include <nlohmann/json.hpp>

namespace
{

// y = 3 at the top. The player at (1, 1), a red crate at (2, 1), its switch at (5, 1).
constexpr const char* DETOUR = "#;#;#;#;#;#;#\n"
                               "#; ; ; ; ; ;#\n"
                               "#;P;R; ; ;r;#\n"
                               "#;#;#;#;#;#;#\n";

class ResizeFlow : public FlowFixture
{
protected:
    void Play(bool swipes)
    {
        const LevelHeader header{.star3 = 3,
                                 .star2 = 4,
                                 .star1 = 5,
                                 .cameraSize = 6,
                                 .cameraHorizontal = 3.5,
                                 .cameraVertical = 1.5,
                                 .startPositionX = 0,
                                 .startPositionY = 3};
        LevelFile::Write(LevelsDir(), 1, LevelFile::Header(header) + DETOUR);
        Launch();
        if (swipes)
            Run("tap OptionsButton\ntap SwipeOptionButton\ntap OptionsDoneButton");
        ToLevelSelection();
        Run("tap Level1Button\nwait 0.5");
    }
    nlohmann::json State()
    {
        nlohmann::json state = nlohmann::json::parse(driver->Execute("state"));
        // Everything but the clock.
        state.erase("seconds");
        return state;
    }
};

TEST_F(ResizeFlow, AResizeMidWalkKeepsTheLevelAndTheWalkGoesOn)
{
    Play(false);
    Run("tap 4 1\nwait 0.35");
    const nlohmann::json before = State();
    ASSERT_GE(before["history"].get<int>(), 1);
    for (const char* size : {"1920 1080", "768 1024", "2520 1080", "540 960"})
    {
        Run(std::string("resize ") + size);
        EXPECT_EQ(State()["player"], before["player"]) << size;
        EXPECT_EQ(State()["crates"], before["crates"]) << size;
        EXPECT_EQ(State()["pushes"], before["pushes"]) << size;
    }
    Run("resize 1920 1080\nwait 3");
    EXPECT_EQ(State()["player"], (nlohmann::json{4, 1})) << "the walk went on to its end";
    EXPECT_EQ(State()["history"], 5);
}

TEST_F(ResizeFlow, TapsAndSwipesLandOnTheNewLayout)
{
    Play(true);
    Run("resize 1920 1080");
    EXPECT_EQ(Run("canvas"), "1920 1080\n");
    // A tap on a board cell, a swipe and a tap on a widget, each where the landscape screen shows it.
    Run("tap 1 2\nwait 1");
    EXPECT_EQ(State()["player"], (nlohmann::json{1, 2}));
    Run("tap 1 1\nwait 1\nswipe right\nwait 1");
    EXPECT_EQ(State()["pushes"], 1);
    Run("tap UndoButton\nwait 1");
    EXPECT_EQ(State()["pushes"], 0);
    Run("resize 768 1024");
    EXPECT_EQ(Run("canvas"), "1080 1440\n");
    EXPECT_EQ(
        driver->Execute("touch 1200 100"),
        "error: touch takes a canvas point, x from 0 to 1080 and y from 0 to 1440, not \"1200\" \"100\"\n");
}

TEST_F(ResizeFlow, AScreenshotIsLaidOutForItsOwnShapeAndLeavesTheScreenAsItWas)
{
    Play(false);
    driver->SetScreenshot([](engine::Runtime& runtime, const std::filesystem::path& file, std::string& error,
                             int width, int height)
                          { return engine::Screenshot::Save(runtime, file, error, width, height); });
    const auto before = driver->Dump();
    const auto picture =
        std::filesystem::temp_directory_path() / ("resize-flow-" + std::to_string(::getpid()) + ".png");
    Run("screenshot " + picture.string() + " 960 540");
    std::filesystem::remove(picture);
    EXPECT_EQ(Run("canvas"), "1080 1920\n");
    EXPECT_EQ(driver->Dump(), before) << "every widget where it was";
    EXPECT_EQ(driver->Execute("resize 0 10"),
              "error: resize sizes are whole numbers from 1 to 8192, not \"0\" \"10\"\n");
}

} // namespace

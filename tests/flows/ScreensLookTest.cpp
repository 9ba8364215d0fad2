// Every screen of the game, rendered off-screen as the desktop edition draws it in a tall and in
// a wide window, must show a real picture: many colours, no large blank stretch where content
// belongs, and content out to both ends of the window's long side rather than a column between
// two plain bars.
#include "engine/sdl/render/Screenshot.h"
#include "engine/text/Localisation.h"
#include "tests/support/FlowFixture.h"
#include "tutorial/TutorialUI.h"
#include "tutorial/WindowHandlerTutorial.h"

#include <SDL.h>
#include <algorithm>
#include <set>

namespace
{

struct Shape
{
    const char* name;
    int windowWidth, windowHeight;
    // The picture taken of it: small, of the same shape.
    int pictureWidth, pictureHeight;
};

struct Look
{
    std::size_t colours = 0;
    double darkShare = 0; // share of pixels darker than the letterbox bars would be
    // The fewer colours of the two strips at the ends of the long side (an eighth of it each): a
    // plain bar has one.
    std::size_t endColours = 0;
};

// A colour to five bits a channel, so that the smooth shading of one surface counts once.
std::uint32_t Colour(const std::uint8_t* p)
{
    return (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
}

Look Measure(const SDL_Surface& rgba)
{
    const bool wide = rgba.w > rgba.h;
    const int longSide = wide ? rgba.w : rgba.h;
    const int strip = longSide / 8;
    std::set<std::uint32_t> colours, first, last;
    std::size_t dark = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = 0; y < rgba.h; ++y)
        for (int x = 0; x < rgba.w; ++x)
        {
            const std::uint8_t* p = pixels + y * rgba.pitch + x * 4;
            const std::uint32_t colour = Colour(p);
            colours.insert(colour);
            const int along = wide ? x : y;
            if (along < strip)
                first.insert(colour);
            else if (along >= longSide - strip)
                last.insert(colour);
            dark += p[0] + p[1] + p[2] < 30;
        }
    return {colours.size(), static_cast<double>(dark) / (rgba.w * rgba.h),
            std::min(first.size(), last.size())};
}

Look Measure(engine::Runtime& runtime, int width, int height)
{
    std::string error;
    SDL_Surface* surface = engine::Screenshot::Render(runtime, width, height, error);
    EXPECT_NE(surface, nullptr) << error;
    if (!surface)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    const Look look = Measure(*rgba);
    SDL_FreeSurface(rgba);
    return look;
}

class ScreensLook : public FlowFixture, public ::testing::WithParamInterface<Shape>
{
protected:
    void Start()
    {
        Launch();
        Run("resize " + std::to_string(GetParam().windowWidth) + " " +
            std::to_string(GetParam().windowHeight));
    }

    void ExpectLooksLikeAScreen(const std::string& which)
    {
        const Shape& shape = GetParam();
        const Look look = Measure(driver->Runtime(), shape.pictureWidth, shape.pictureHeight);
        const std::string where = std::string(shape.name) + " " + which;
        EXPECT_GT(look.colours, 60u) << where;
        EXPECT_LT(look.darkShare, 0.2) << where;
        EXPECT_GE(look.endColours, 8u) << where << ": an end of the window is a plain bar";
    }
};

TEST_P(ScreensLook, EveryScreenShowsAPicture)
{
    Start();
    Run("wait 2");
    ExpectLooksLikeAScreen("main menu");
    Run("tap OptionsButton");
    ExpectLooksLikeAScreen("options");
    Run("tap OptionsDoneButton");
    TouchTheMenu();
    ExpectLooksLikeAScreen("tutorial prompt");
    Run("tap TutorialNoButton");
    ExpectLooksLikeAScreen("collections");
    Run("tap Entry1Button");
    ExpectLooksLikeAScreen("level selection");
    Run("tap Level1Button\nwait 1");
    ExpectLooksLikeAScreen("level");
    WinLevel();
    ExpectLooksLikeAScreen("success panel");
    Run("tap SucceedReloadButton\nwait 0.2\ntap HelpButton");
    ASSERT_TRUE(Shown("FirstMeetingCard"));
    ExpectLooksLikeAScreen("first-meeting card");
}

// Every tutorial window in a language with short words and one with long ones; each window is
// shown alone, as the script shows them.
TEST_P(ScreensLook, EveryTutorialWindowShowsAPictureInTwoLanguages)
{
    Start();
    for (const char* language : {"English", "German"})
    {
        ASSERT_TRUE(driver->Runtime().Texts().SetCurrentLanguage(language));
        driver->Runtime().Scenes().Load(1);
        Run("wait 0.1");
        ASSERT_EQ(Screen(), 1);
        auto& windows = TutorialUI::Instance()->tutorialWindows;
        for (std::size_t i = 0; i < windows.size(); ++i)
        {
            // The first window is on show from the start; each window shows only once a visit.
            for (std::size_t other = 0; other < windows.size(); ++other)
                if (other != i)
                    windows[other].Get()->Hide();
            windows[i].Get()->Show();
            Run("wait 0.1");
            const std::string which = std::string(language) + " tutorial window " + std::to_string(i);
            EXPECT_TRUE(Shown("TutorialWindow" + std::to_string(i) + "Text")) << which;
            ExpectLooksLikeAScreen(which);
        }
        for (auto& window : windows)
            window.Get()->Hide();
        TutorialUI::Instance()->Completed();
        Run("wait 0.1");
        ExpectLooksLikeAScreen("tutorial success panel");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensLook,
                         ::testing::Values(Shape{"Tall", 540, 960, 270, 480},
                                           Shape{"Wide", 1920, 1080, 480, 270}),
                         [](const auto& info) { return info.param.name; });

} // namespace

// Every screen of the game, rendered off-screen as the desktop edition draws it, must show a
// real picture: many colours and no large blank stretch where content belongs.
#include "engine/sdl/render/Screenshot.h"
#include "engine/text/Localisation.h"
#include "tests/support/FlowFixture.h"
#include "tutorial/TutorialUI.h"
#include "tutorial/WindowHandlerTutorial.h"

#include <SDL.h>
#include <set>

namespace
{

struct Look
{
    std::size_t colours = 0;
    double darkShare = 0; // share of pixels darker than the letterbox bars would be
};

Look Measure(engine::Runtime& runtime)
{
    std::string error;
    SDL_Surface* surface = engine::Screenshot::Render(runtime, 270, 480, error);
    EXPECT_NE(surface, nullptr) << error;
    Look look;
    if (!surface)
        return look;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    std::set<std::uint32_t> colours;
    std::size_t dark = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
        {
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            dark += p[0] + p[1] + p[2] < 30;
        }
    look.colours = colours.size();
    look.darkShare = static_cast<double>(dark) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return look;
}

class ScreensLook : public FlowFixture
{
protected:
    void ExpectLooksLikeAScreen(const char* which)
    {
        Look look = Measure(driver->Runtime());
        EXPECT_GT(look.colours, 60u) << which;
        EXPECT_LT(look.darkShare, 0.2) << which;
    }
};

TEST_F(ScreensLook, EveryScreenShowsAPicture)
{
    Launch();
    Run("wait 2");
    ExpectLooksLikeAScreen("main menu");
    Run("tap OptionsButton");
    ExpectLooksLikeAScreen("options");
    Run("tap OptionsDoneButton\ntouch 540 1460");
    ExpectLooksLikeAScreen("tutorial prompt");
    Run("tap TutorialNoButton");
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
TEST_F(ScreensLook, EveryTutorialWindowShowsAPictureInTwoLanguages)
{
    Launch();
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
            ExpectLooksLikeAScreen(which.c_str());
        }
        for (auto& window : windows)
            window.Get()->Hide();
        TutorialUI::Instance()->Completed();
        Run("wait 0.1");
        ExpectLooksLikeAScreen("tutorial success panel");
    }
}

} // namespace

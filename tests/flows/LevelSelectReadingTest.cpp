// Level selection read at a glance in every language: the heading in the player's language and
// the star counter on one line whatever the total.
#include "engine/sdl/render/Screenshot.h"
#include "engine/text/Localisation.h"
#include "layouts/GameLanguages.h"
#include "layouts/ScreenStyle.h"
#include "tests/support/FlowFixture.h"

#include <SDL.h>
#include <cctype>
#include <cmath>

namespace
{

// The first word of a text, its ASCII letters in lower case.
std::string FirstWordLower(const std::string& text)
{
    std::string word = text.substr(0, text.find(' '));
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// A pixel of the colour texts on the sky are drawn in (the letters' own, not their smoothed edges).
bool IsInk(const std::uint8_t* pixel)
{
    const engine::Color ink = ScreenStyle::ON_SKY;
    const float channels[3] = {ink.r, ink.g, ink.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - channels[i] * 255) > 20)
            return false;
    return true;
}

class LevelSelectReading : public FlowFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    // The height in canvas pixels of the counter's text, from its top row to its bottom row.
    int CounterTextHeight()
    {
        std::string error;
        SDL_Surface* surface = engine::Screenshot::Render(driver->Runtime(), 1080, 1920, error);
        EXPECT_NE(surface, nullptr) << error;
        if (!surface)
            return 0;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        int top = -1, bottom = -1;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        // Between the subtitle and the first row of level buttons, right of the counter's star.
        for (int y = 262; y < 430; ++y)
            for (int x = 404; x < 1000; ++x)
            {
                const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
                if (IsInk(p))
                {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        SDL_FreeSurface(rgba);
        return top < 0 ? 0 : bottom - top + 1;
    }
};

TEST_P(LevelSelectReading, TheHeadingIsTranslatedAndTheCounterKeepsToOneLine)
{
    const std::string language = GetParam();
    Seed(
        [&](engine::SettingsStore& store)
        {
            store.SetString("Language", language);
            // 36 levels with three stars and one with one: 109.
            for (int level = 1; level <= 37; ++level)
                store.SetInt("Level_" + std::to_string(level) + "_StarCount", level <= 36 ? 3 : 1);
            store.SetInt("StarCollected", 109);
            store.SetInt("MaxLevel", 38);
        });
    Launch();
    ToLevelSelection();
    EXPECT_EQ(Text("StarCounterText"), OutOf(109, 3 * LEVEL_COUNT));
    const std::string title = driver->Runtime().Texts().Lookup("title_level_select");
    EXPECT_EQ(Text("TitleText"), title);
    if (language != "English")
    {
        EXPECT_NE(title, "LEVEL SELECT") << language << " keeps the English heading";
    }
    // The subtitle says something of its own, not the heading again in small letters.
    EXPECT_NE(FirstWordLower(title), FirstWordLower(Text("SubtitleText"))) << language;
    const int height = CounterTextHeight();
    EXPECT_GT(height, 30) << "the counter is drawn";
    EXPECT_LT(height, 90) << language << ": the counter wraps onto a second line";
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelSelectReading, ::testing::ValuesIn(GameLanguages::Names()),
                         [](const auto& info) { return info.param; });

} // namespace

// Every text the player can read stands out from what is behind it: on each screen and dialog, in
// every language, the screen is rendered as the desktop draws it and each text's colour is held
// against the colour that covers most of its box on the picture, at a contrast of at least 4.5 to 1.
#include "engine/sdl/render/Screenshot.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Text.h"
#include "layouts/GameLanguages.h"
#include "tests/support/FlowFixture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr double LEAST_CONTRAST = 4.5;
// The picture is drawn at half the design's size: texts keep enough pixels to read their box.
constexpr int SHOT_WIDTH = 540;
constexpr int SHOT_HEIGHT = 960;

double Linear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b)
{
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The luminance of what lies behind a text: the median of its box's pixels. The letters cover
// less than half of their box, so the median falls on the ground even where it is a gradient
// (a button's face) or the box's corners show something else (a round button's).
double GroundLuminance(const SDL_Surface& rgba, const SDL_Rect& box)
{
    std::vector<double> luminances;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = std::max(0, box.y); y < std::min(rgba.h, box.y + box.h); ++y)
        for (int x = std::max(0, box.x); x < std::min(rgba.w, box.x + box.w); ++x)
        {
            const std::uint8_t* p = pixels + y * rgba.pitch + x * 4;
            luminances.push_back(Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
        }
    if (luminances.empty())
        return 0;
    auto middle = luminances.begin() + static_cast<std::ptrdiff_t>(luminances.size() / 2);
    std::nth_element(luminances.begin(), middle, luminances.end());
    return *middle;
}

class TextContrast : public FlowFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    // The texts a player can read now: shown, with something to say, and on the dialog on top when
    // one is up (what lies under its dimmed backdrop is not meant to be read).
    std::vector<const engine::Text*> ReadableTexts()
    {
        engine::UiSystem& ui = driver->Runtime().Ui();
        engine::Widget* scope = nullptr;
        engine::Focus::Candidates(ui, &scope);
        const std::vector<engine::Widget*> order = ui.DrawOrder();
        auto first = std::find(order.begin(), order.end(), scope);
        if (first == order.end())
            first = order.begin();
        std::vector<const engine::Text*> texts;
        for (auto at = first; at != order.end(); ++at)
            if (const auto* text = dynamic_cast<const engine::Text*>(*at);
                text && text->IsShown() && !text->Displayed().empty() && text->EffectiveAlpha() > 0.5f)
                texts.push_back(text);
        return texts;
    }

    void ExpectReadable(const std::string& where)
    {
        std::string error;
        SDL_Surface* shot = engine::Screenshot::Render(driver->Runtime(), SHOT_WIDTH, SHOT_HEIGHT, error);
        ASSERT_NE(shot, nullptr) << error;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(shot);
        const engine::Vec2 canvas = driver->Runtime().Ui().CanvasSize();
        const double scale = SHOT_WIDTH / canvas.x;
        for (const engine::Text* text : ReadableTexts())
        {
            const engine::Rect rect = text->CanvasRect();
            const SDL_Rect box{static_cast<int>(rect.x * scale), static_cast<int>(rect.y * scale),
                               std::max(1, static_cast<int>(rect.width * scale)),
                               std::max(1, static_cast<int>(rect.height * scale))};
            const double ground = GroundLuminance(*rgba, box);
            const engine::Color ink = text->TextColor();
            // A see-through colour is drawn over what is behind it.
            const double letters = ink.a * Luminance(ink.r, ink.g, ink.b) + (1 - ink.a) * ground;
            EXPECT_GE(Contrast(letters, ground), LEAST_CONTRAST)
                << where << ": \"" << text->Displayed() << "\" (" << text->Object().Name() << ") at "
                << Contrast(letters, ground) << ":1";
        }
        SDL_FreeSurface(rgba);
    }

    // Each screen and dialog a player meets, measured in the language now chosen.
    void ExpectEveryScreenReadable(const std::string& language)
    {
        Launch();
        ASSERT_TRUE(driver->Runtime().Texts().SetCurrentLanguage(language));
        Run("wait 1");
        ExpectReadable(language + " main menu");
        Run("tap OptionsButton\nwait 0.5");
        ExpectReadable(language + " options");
        Run("tap OptionsDoneButton\nwait 0.5");
        TouchTheMenu();
        Run("wait 0.5");
        ExpectReadable(language + " tutorial prompt");
        Run("tap TutorialNoButton\nwait 0.5");
        ExpectReadable(language + " collections");
        Run("tap Entry1Button\nwait 0.5");
        ExpectReadable(language + " level selection");
        Run("tap Level1Button\nwait 1");
        ExpectReadable(language + " level");
        WinLevel();
        Run("wait 1");
        ExpectReadable(language + " success panel");
    }
};

TEST_P(TextContrast, EveryTextStandsOutOnEveryScreen)
{
    ExpectEveryScreenReadable(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextContrast, ::testing::ValuesIn(GameLanguages::Names()),
                         [](const auto& info) { return info.param; });

} // namespace

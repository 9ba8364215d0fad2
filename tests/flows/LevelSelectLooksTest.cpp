// Level selection read at a glance, measured on the rendered screen: earned stars stand out from
// the gold button, a level finished with no star looks apart from one never played, the next level
// to play is ringed, and the page button shows a lock while the next page needs more stars.
#include "engine/sdl/render/Screenshot.h"
#include "engine/ui/Widget.h"
#include "level/LevelCatalog.h"
#include "tests/support/FlowFixture.h"

#include <SDL.h>
#include <cmath>

namespace
{

double Linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The whole canvas as drawn, 1080 x 1920, read pixel by pixel.
class Canvas
{
public:
    explicit Canvas(engine::Runtime& runtime)
    {
        std::string error;
        SDL_Surface* shot = engine::Screenshot::Render(runtime, 1080, 1920, error);
        EXPECT_NE(shot, nullptr) << error;
        if (shot)
        {
            surface = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(shot);
        }
    }
    ~Canvas() { SDL_FreeSurface(surface); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double Luminance(int x, int y) const
    {
        if (!surface)
            return 0;
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
    }
    double Luminance(engine::Vec2 point) const
    {
        return Luminance(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    double MeanLuminance(const engine::Rect& rect) const
    {
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x, ++count)
                sum += Luminance(x, y);
        return count ? sum / count : 0;
    }

private:
    SDL_Surface* surface = nullptr;
};

class LevelSelectLooks : public FlowFixture
{
protected:
    // Level 1 with three stars, 2 finished with none, 3 with one, 4 finished before its stars were
    // kept (level 5 is open), 5 open and never played, 6 locked.
    void OpenWithProgress()
    {
        Seed(
            [](engine::SettingsStore& store)
            {
                store.SetInt("Level_1_StarCount", 3);
                store.SetInt("Level_2_StarCount", 0);
                store.SetInt("Level_3_StarCount", 1);
                store.SetInt("StarCollected", 4);
                store.SetInt("MaxLevel", 5);
            });
        Launch();
        ToLevelSelection();
    }
    engine::Rect RectOf(const std::string& name) const
    {
        const engine::Widget* widget = driver->ShownWidget(name);
        EXPECT_NE(widget, nullptr) << name << " is not shown";
        return widget ? widget->CanvasRect() : engine::Rect{};
    }
    static std::string Name(int level, const std::string& part)
    {
        return "Level" + std::to_string(level) + part;
    }
};

TEST_F(LevelSelectLooks, EachLevelShowsWhetherItWasFinishedAndWhichComesNext)
{
    OpenWithProgress();
    struct Case
    {
        int level;
        bool well; // the dark well with three star places
        int filled;
        bool next;
    };
    for (const Case c : {Case{1, true, 3, false}, Case{2, true, 0, false}, Case{3, true, 1, false},
                         Case{4, true, 0, false}, Case{5, false, 0, true}, Case{6, false, 0, false}})
    {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(Shown(Name(c.level, "StarWell")), c.well);
        for (int i = 1; i <= 3; ++i)
        {
            EXPECT_EQ(Shown(Name(c.level, "StarEmpty" + std::to_string(i))), c.well);
            EXPECT_EQ(Shown(Name(c.level, "Star" + std::to_string(i))), i <= c.filled);
        }
        EXPECT_EQ(Shown(Name(c.level, "NextRing")), c.next);
    }
}

TEST_F(LevelSelectLooks, EarnedStarsStandOutOnTheirButton)
{
    OpenWithProgress();
    const engine::Rect first = RectOf("Level1Star1"), second = RectOf("Level1Star2");
    const Canvas canvas(driver->Runtime());
    // Midway between two stars, at their height: the well, clear of both.
    const engine::Vec2 well{(first.Centre().x + second.Centre().x) / 2, second.Centre().y};
    EXPECT_GE(Contrast(canvas.Luminance(second.Centre()), canvas.Luminance(well)), 4.5);
    // Without the well the gold star would sit on the gold face.
    const engine::Rect face = RectOf("Level5Button");
    EXPECT_LT(
        Contrast(canvas.Luminance(second.Centre()), canvas.Luminance(face.Centre().x - 60, face.y + 40)), 1.5)
        << "the face is gold as the star is; the well is what sets the star off";
}

TEST_F(LevelSelectLooks, AFinishWithoutStarsLooksApartFromALevelNeverPlayed)
{
    OpenWithProgress();
    // The same row of each button, where the stars go.
    auto starRow = [&](int level)
    {
        const engine::Rect left = RectOf(Name(level, "Button"));
        const engine::Rect star = RectOf("Level1Star1");
        const engine::Rect button1 = RectOf("Level1Button");
        return engine::Rect{left.x + 24, left.y + (star.y - button1.y), left.width - 48, star.height};
    };
    const engine::Rect noStars = starRow(2), neverPlayed = starRow(5);
    const Canvas canvas(driver->Runtime());
    EXPECT_GE(Contrast(canvas.MeanLuminance(noStars), canvas.MeanLuminance(neverPlayed)), 2.5);
}

TEST_F(LevelSelectLooks, TheNextLevelsRingShowsOnTheSky)
{
    OpenWithProgress();
    const engine::Rect ringed = RectOf("Level5Button"), plain = RectOf("Level4Button");
    const Canvas canvas(driver->Runtime());
    // On the ring's white stroke beside the button's face, against the same place of a plain one.
    const int dx = 7, dy = static_cast<int>(ringed.height / 2);
    const double ring = canvas.Luminance(static_cast<int>(ringed.x) + dx, static_cast<int>(ringed.y) + dy);
    const double sky = canvas.Luminance(static_cast<int>(plain.x) + dx, static_cast<int>(plain.y) + dy);
    EXPECT_GE(Contrast(ring, sky), 1.8);
}

TEST_F(LevelSelectLooks, ThePageButtonShowsALockWhileTheNextPageNeedsMoreStars)
{
    using TileTool::Data::PAGE_STARS_REQUIRED;
    struct Case
    {
        int stars;
        int maxLevel; // the first visit opens this level's page
        bool locked;
    };
    const int lastPageLevel = (TileTool::Data::PAGE_COUNT - 1) * TileTool::Data::PAGE_SIZE + 1;
    for (const Case c : {Case{0, 1, true}, Case{PAGE_STARS_REQUIRED[1] - 1, 1, true},
                         Case{PAGE_STARS_REQUIRED[1], 1, false}, Case{PAGE_STARS_REQUIRED[1], 17, true},
                         Case{PAGE_STARS_REQUIRED[2], 17, false}, Case{0, lastPageLevel, false}})
    {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, page of level " + std::to_string(c.maxLevel));
        Seed(
            [&](engine::SettingsStore& store)
            {
                // The total must be what the levels' best stars add up to.
                for (int level = 1, left = c.stars; level <= LEVEL_COUNT; ++level, left -= std::min(left, 3))
                    store.SetInt("Level_" + std::to_string(level) + "_StarCount", std::min(left, 3));
                store.SetInt("StarCollected", c.stars);
                store.SetInt("MaxLevel", c.maxLevel);
                store.SetString("Tutorial", "False");
            });
        Launch();
        ToLevelSelection();
        EXPECT_EQ(Shown("NextPageLock"), c.locked);
        if (c.locked)
        {
            Run("tap NextButton");
            EXPECT_TRUE(Shown("StarsNeededDialog")) << "the lock tells what the button does";
        }
    }
}

} // namespace

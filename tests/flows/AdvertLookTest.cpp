// The test adverts as the desktop edition draws them: real pictures with the game's art, clearly
// marked, with their texts in every language the game ships.
#include "engine/ads/AdService.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/sdl/render/Screenshot.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"
#include "tests/support/FlowFixture.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{

// What Measure finds in one rendered picture. Both numbers stay zero when rendering fails, so the
// tests' lower bounds fail too.
struct Look
{
    // Counted after each channel is cut to five bits, so near shades count as one.
    std::size_t colours = 0;
    std::size_t badge = 0; // pixels of the test badge's amber
};

// With CRATESWITCH_SHOTS set to a folder, each measured picture is kept there for a look.
void Keep(engine::Runtime& runtime, const std::string& name)
{
    // Nothing is written when the variable is unset. A failed save marks the test as failed but
    // lets it go on.
    if (const char* folder = std::getenv("CRATESWITCH_SHOTS"))
    {
        std::string error;
        EXPECT_TRUE(engine::Screenshot::Save(runtime, std::filesystem::path(folder) / (name + ".png"), error))
            << error;
    }
}

Look Measure(engine::Runtime& runtime)
{
    std::string error;
    // The height is a quarter of the canvas's 1920, and the badge's pixel bounds in the tests hold
    // for this size only.
    SDL_Surface* surface = engine::Screenshot::Render(runtime, 270, 480, error);
    EXPECT_NE(surface, nullptr) << error;
    Look look;
    // The check above does not stop the function, and GoogleTest's ASSERT macros cannot be used in
    // one that returns a value, so a null surface has to leave here.
    if (!surface)
        return look;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the indices
    // below rely on. The first surface is freed at once, the converted one after the count.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    std::set<std::uint32_t> colours;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
        {
            // Rows are stepped by pitch, since a surface's row may be longer than its width times
            // four.
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            // Packs the top five bits of each channel into one key: 200 and 207 both become 25,
            // while white gives 32767. Small steps of a gradient therefore do not swell the count.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            // The comparison adds 1 or 0. A pixel of 255, 200, 40 counts; white does not, as its
            // green is over the limit.
            look.badge += p[0] > 230 && p[1] > 180 && p[1] < 215 && p[2] < 80;
        }
    look.colours = colours.size();
    SDL_FreeSurface(rgba);
    return look;
}

class AdvertLook : public FlowFixture
{
protected:
    engine::AdService& Ads() { return driver->Runtime().Ads(); }
    // The wait lets the placements become ready before a test shows one.
    void LaunchReady()
    {
        Launch();
        Run("wait 2");
    }
};

TEST_F(AdvertLook, TheInterstitialIsAFullPictureMarkedAsATest)
{
    LaunchReady();
    // Shown straight through the service, so neither the advert counter nor a level start plays a
    // part.
    Ads().Show("interstitial");
    Run("wait 0.1");
    Keep(driver->Runtime(), "interstitial");
    Look look = Measure(driver->Runtime());
    EXPECT_GT(look.colours, 60u);
    EXPECT_GT(look.badge, 1000u) << "the amber test badge";
}

TEST_F(AdvertLook, TheRewardedVideoShowsItsCountdownAndSkip)
{
    LaunchReady();
    Ads().Show("rewardedVideo");
    Run("wait 0.1");
    EXPECT_EQ(Text("AdvertCountdown"), "Reward in 10 s");
    Run("wait 4");
    // The waits add up to 4.1 seconds, so about 5.9 remain and must read as 6, just as the 9.9
    // left at first read as 10.
    EXPECT_EQ(Text("AdvertCountdown"), "Reward in 6 s");
    EXPECT_TRUE(Shown("AdvertSkipButton"));
    Keep(driver->Runtime(), "rewarded");
    EXPECT_GT(Measure(driver->Runtime()).colours, 60u);
    Run("advert skip");
    EXPECT_FALSE(Shown("AdvertBackdrop"));
}

TEST_F(AdvertLook, TheBannerIsAStripAtTheBottomOverTheScreen)
{
    LaunchReady();
    // The banner is loaded first and given a second before it is shown.
    Ads().LoadBanner("bannerPlacement", nullptr, nullptr);
    Run("wait 1");
    Ads().ShowBanner("bannerPlacement", nullptr, nullptr);
    Run("wait 0.1");
    auto strip = Widget("AdBanner");
    ASSERT_FALSE(strip.is_null());
    // The rect holds x, y, width and height, so top plus height must meet the canvas's lower edge
    // at 1920.
    EXPECT_EQ(strip["rect"][1].get<float>() + strip["rect"][3].get<float>(), 1920);
    EXPECT_EQ(Text("AdBannerText"), "Test banner: Crate Switch");
    Keep(driver->Runtime(), "banner");
    EXPECT_GT(Measure(driver->Runtime()).badge, 200u);
    // This point lies on the menu, above the strip. The dialog opening proves that the banner does
    // not swallow touches outside itself.
    Run("touch 540 1460");
    EXPECT_TRUE(Shown("TutorialDialog")) << "the menu beneath still hears the player";
}

// The badge's words keep clear of its edges in every language, set on one line as drawn.
TEST_F(AdvertLook, TheBadgeKeepsAMarginAroundItsWordsInEveryLanguage)
{
    LaunchReady();
    Ads().Show("interstitial");
    Run("wait 0.1");
    engine::FontLibrary fonts;
    for (const std::string& language : driver->Runtime().Texts().Languages())
    {
        // The language changes while the advert is up, so both widgets are looked up again and the
        // words read afterwards in each round.
        ASSERT_TRUE(driver->Runtime().Texts().SetCurrentLanguage(language));
        const auto* badge = driver->ShownWidget("AdvertBadge");
        const auto* words = dynamic_cast<const engine::Text*>(driver->ShownWidget("AdvertBadgeText"));
        ASSERT_TRUE(badge && words);
        engine::TextKey key;
        key.text = words->Displayed();
        // The size on the canvas is the font size times the text's own scale, rounded to whole
        // pixels as the font needs.
        key.pixelSize = static_cast<int>(std::lround(words->FontSize() * words->Scale()));
        key.bold = words->Bold();
        SDL_Surface* set = fonts.Render(key);
        ASSERT_NE(set, nullptr);
        // Half of the width left over goes to each side. A badge 400 wide with words 340 wide
        // leaves 30, which passes at a pixel size of 40, where at least 20 is needed.
        const float margin = (badge->CanvasRect().width - static_cast<float>(set->w)) / 2;
        SDL_FreeSurface(set);
        EXPECT_GE(margin, 0.5f * static_cast<float>(key.pixelSize)) << language << ": \"" << key.text << "\"";
    }
}

TEST_F(AdvertLook, EveryLanguageHasTheAdvertsTexts)
{
    Launch();
    engine::Localisation& texts = driver->Runtime().Texts();
    const std::vector<std::string> keys = {
        engine::AdService::TEXT_BADGE,     engine::AdService::TEXT_HEADLINE,
        engine::AdService::TEXT_BODY,      engine::AdService::TEXT_CLOSE_IN,
        engine::AdService::TEXT_REWARD_IN, engine::AdService::TEXT_REWARD_EARNED,
        engine::AdService::TEXT_SKIP,      engine::AdService::TEXT_BANNER};
    const auto languages = texts.Languages();
    // Adding or dropping a language means changing this number.
    EXPECT_EQ(languages.size(), 6u);
    ASSERT_TRUE(texts.SetCurrentLanguage("English"));
    // Lookup answers in the current language, so the English words are fetched before the loop
    // switches away.
    const std::string englishBadge = texts.Lookup(engine::AdService::TEXT_BADGE);
    for (const std::string& language : languages)
    {
        ASSERT_TRUE(texts.SetCurrentLanguage(language));
        for (const std::string& key : keys)
            EXPECT_TRUE(texts.HasText(key)) << language << " " << key;
        if (language != "English")
        {
            EXPECT_NE(texts.Lookup(engine::AdService::TEXT_BADGE), englishBadge)
                << language << " is translated";
        }
        // The digit must turn up in the finished text, which fails for a translation that has lost
        // the token for the seconds.
        texts.SetToken(engine::AdService::SECONDS_TOKEN, 3);
        EXPECT_NE(texts.Lookup(engine::AdService::TEXT_REWARD_IN).find('3'), std::string::npos) << language;
    }
}

} // namespace

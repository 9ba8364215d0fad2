// The live network on the engine's ad service: game ids, initialisation, the banner's waiting
// routine and the rewarded video's listener rules.
#include "ads/Core/Component/CorvaneAds.h"

#include "ads/Core/Format/Corvane/Banner.h"
#include "ads/Core/Format/Corvane/Interstitial.h"
#include "ads/Core/Format/Corvane/RewardedVideo.h"
#include "engine/ads/AdvertView.h"
#include "tests/support/AdFixture.h"

#include <optional>

using namespace Spotwell::Core;
using Component::CorvaneAds;
using Util::AdType;
using Util::PlatformIdDictionary;

namespace
{

// The game runs on the desktop, so "Desktop" is the platform key the ids are looked up by.
struct PrepareCase
{
    const char* name;
    // No value and a map without entries are separate inputs, and the table covers both.
    std::optional<PlatformIdDictionary> given;
    PlatformIdDictionary expected;
};

class CorvanePrepare : public AdFixture, public ::testing::WithParamInterface<PrepareCase>
{
};

// Prepare must return true even when no usable id was given, because it fills in the desktop entry
// itself.
TEST_P(CorvanePrepare, CompletesTheGameIdsAndAgrees)
{
    const PrepareCase& c = GetParam();
    CorvaneAds network;
    network.SetGameIds(c.given);
    EXPECT_TRUE(network.Prepare()) << c.name;
    // Stops the case here if there is still no map, since the next line dereferences the optional.
    ASSERT_TRUE(network.GameIds().has_value()) << c.name;
    EXPECT_EQ(*network.GameIds(), c.expected) << c.name;
}

// A missing, empty or whitespace-only desktop id ends as the same fallback id, while entries for
// other platforms pass through unchanged, even the blank iOS one in the last row. The instances
// are named by index because GoogleTest does not accept spaces in parameter names, and the row
// names contain them.
INSTANTIATE_TEST_SUITE_P(
    Ids, CorvanePrepare,
    ::testing::Values(
        PrepareCase{"no map", std::nullopt, {{"Desktop", "unexpected_platform"}}},
        PrepareCase{"empty map", PlatformIdDictionary{}, {{"Desktop", "unexpected_platform"}}},
        PrepareCase{"platform missing",
                    PlatformIdDictionary{{"Android", "droid"}},
                    {{"Android", "droid"}, {"Desktop", "unexpected_platform"}}},
        PrepareCase{"empty id", PlatformIdDictionary{{"Desktop", ""}}, {{"Desktop", "unexpected_platform"}}},
        PrepareCase{
            "blank id", PlatformIdDictionary{{"Desktop", " \t\n"}}, {{"Desktop", "unexpected_platform"}}},
        PrepareCase{"proper id",
                    PlatformIdDictionary{{"Desktop", "game-7"}, {"iOS", " "}},
                    {{"Desktop", "game-7"}, {"iOS", " "}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class CorvaneTest : public AdFixture
{
protected:
    // The live network with its three formats on one object, initialised in test mode.
    void LayNetwork(bool bannerShowsOnInitialization = false)
    {
        // The callback fills the fixture's pointers, and the tests use them as soon as LayNetwork
        // returns.
        Lay("Ads",
            [&](engine::GameObject& at)
            {
                network = &at.Add<CorvaneAds>();
                network->SetGameIds(PlatformIdDictionary{{"Desktop", "desk-1"}});
                banner = &at.Add<Format::Corvane::Banner>();
                banner->SetShowOnInitialization(bannerShowsOnInitialization);
                interstitial = &at.Add<Format::Corvane::Interstitial>();
                interstitial->SetPlacementId("interstitial");
                rewarded = &at.Add<Format::Corvane::RewardedVideo>();
                // These three entries account for the InitializeCount of 3 expected after one
                // Initialize. The map refers to the components themselves, so they have to be
                // added to the object first.
                network->adFormats = {{AdType::BANNER, *banner},
                                      {AdType::INTERSTITIAL, *interstitial},
                                      {AdType::REWARDED_VIDEO, *rewarded}};
            });
    }

    // These stay null until LayNetwork has run, so a test must call it before touching any of
    // them.
    CorvaneAds* network = nullptr;
    Format::Corvane::Banner* banner = nullptr;
    Format::Corvane::Interstitial* interstitial = nullptr;
    Format::Corvane::RewardedVideo* rewarded = nullptr;
};

// Three formats each start the service, which gives a count of 3, yet the listener count is 1 and
// stays 1 after a second Initialize.
TEST_F(CorvaneTest, InitialiseStartsTheServiceOncePerFormatWithTheSameIdAndFlag)
{
    LayNetwork();
    ASSERT_TRUE(network->Prepare());
    network->Initialize(true);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_EQ(Service().InitializeCount(), 3);
    EXPECT_EQ(Service().GameId(), "desk-1");
    EXPECT_TRUE(Service().TestMode());
    EXPECT_EQ(Service().ListenerCount(), 1u);
    network->Initialize(true);
    EXPECT_EQ(Service().ListenerCount(), 1u) << "the service holds its listeners as a set";
    network->Destroy();
    EXPECT_FALSE(network->IsInitialized());
}

TEST_F(CorvaneTest, AnUnsupportedServiceIsLeftAloneButTheNetworkCountsAsInitialised)
{
    Service().SetSupported(false);
    // The banner is set to show on initialization here, so the zero load count below comes from
    // the unsupported service and not from the banner's own setting.
    LayNetwork(true);
    network->Prepare();
    network->Initialize(true);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_EQ(Service().InitializeCount(), 0);
    EXPECT_EQ(Service().BannerLoadCount(), 0);
    EXPECT_EQ(Service().ListenerCount(), 0u);
}

TEST_F(CorvaneTest, TheInterstitialBecomesReadyShortlyAfterInitialisationAndShowsThroughTheService)
{
    LayNetwork();
    network->Initialize(true);
    EXPECT_FALSE(interstitial->IsReady());
    // The extra 0.05 seconds takes the clock past the ready time, so the check does not hang on
    // the exact boundary.
    runner.StepSeconds(Service().GetSettings().readySeconds + 0.05);
    ASSERT_TRUE(interstitial->IsReady());
    interstitial->Display();
    EXPECT_EQ(Service().ShownPlacement(), "interstitial");
    EXPECT_FALSE(interstitial->IsReady()) << "not while it is on show";
}

// Counts the banner's readiness questions, which is all its waiting routine does between shows.
class CountingBanner : public engine::Cloneable<CountingBanner, Format::Corvane::Banner>
{
public:
    CountingBanner() = default;
    CountingBanner(const CountingBanner&) = default;
    int questions = 0;
    // Counts the question and passes on the base class's answer, so the waiting routine behaves as
    // it does with a plain banner. The call must stay qualified with Banner, or it would recurse
    // into this override.
    bool IsReady() override
    {
        ++questions;
        return Banner::IsReady();
    }
};

class BannerRoutine : public AdFixture
{
protected:
    CountingBanner& LayBanner()
    {
        CountingBanner* made = nullptr;
        // The callback has to have run by the time Lay returns, since `made` is dereferenced
        // straight after it.
        Lay("Banner",
            [&](engine::GameObject& at)
            {
                made = &at.Add<CountingBanner>();
                // Kept off so that loads and polls come from the Display calls a test makes and
                // the question count starts from a known point.
                made->SetShowOnInitialization(false);
                made->OnShowBanner().AddListener([this] { ++shown; });
            });
        return *made;
    }
    // Raised by the show event, so it counts banners that really came on show and not calls to
    // Display.
    int shown = 0;
};

TEST_F(BannerRoutine, TwoDisplaysLoadTwiceAndPollEveryHalfSecondUntilEachShowsTheBanner)
{
    // The load takes 0.3 seconds but the service is ready only at 2.0, so readiness decides when
    // the polling ends. The settings go in before Initialize so that these times apply from its
    // start.
    engine::AdService::Settings settings;
    settings.readySeconds = 2.0;
    settings.bannerLoadSeconds = 0.3;
    Service().SetSettings(settings);
    CountingBanner& banner = LayBanner();
    Service().Initialize("game", true);
    banner.Display();
    banner.Display();
    EXPECT_EQ(Service().BannerLoadCount(), 2);
    EXPECT_EQ(banner.questions, 4) << "each display asks once, each routine's first turn once";
    // Both routines poll once at 0.5 seconds: 4 + 2 = 6.
    runner.StepSeconds(0.5);
    EXPECT_EQ(banner.questions, 6);
    // Each routine polls twice more, at 1.0 and 1.5 seconds: 6 + 2 × 2 = 10, still short of the
    // ready time.
    runner.StepSeconds(1.0);
    EXPECT_EQ(banner.questions, 10);
    EXPECT_EQ(shown, 0);
    // Brings the clock to 2.0 seconds, where each routine's next poll finds the banner ready.
    runner.StepSeconds(0.5);
    EXPECT_EQ(shown, 2) << "each routine shows the banner once it is ready";
    // Taken after both shows; a routine still alive would add about six polls in the three seconds
    // that follow and change the count.
    const int settled = banner.questions;
    runner.StepSeconds(3);
    EXPECT_EQ(banner.questions, settled) << "both routines have ended";
    EXPECT_TRUE(Service().IsBannerShown());
}

TEST_F(BannerRoutine, ABannerThatNeverBecomesReadyKeepsPolling)
{
    CountingBanner& banner = LayBanner();
    // Test mode is off here, and the banner stays unready for the whole ten seconds. The next test
    // passes true with the same default settings and does get its banner.
    Service().Initialize("game", false);
    banner.Display();
    // Read after Display so that its opening questions are left out; ten seconds at one poll every
    // half second then make exactly 20.
    const int first = banner.questions;
    runner.StepSeconds(10);
    EXPECT_EQ(banner.questions - first, 20);
}

TEST_F(BannerRoutine, HideKeepsTheLoadedBannerAndDestroyDiscardsIt)
{
    CountingBanner& banner = LayBanner();
    int hidden = 0;
    banner.OnHideBanner().AddListener([&] { ++hidden; });
    Service().Initialize("game", true);
    banner.Display();
    runner.StepSeconds(2);
    // The steps below need a banner that has been loaded and shown once, so the test stops here
    // without one.
    ASSERT_EQ(shown, 1);
    banner.Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Service().IsBannerLoaded());
    // No time passes between this call and the check, so the second show must come from Display
    // itself and not from a later poll.
    banner.Display();
    EXPECT_EQ(shown, 2) << "a loaded banner shows at once";
    // Destroy raises the hide event as well, taking the count from 1 to 2, and unlike Hide it
    // drops the loaded banner.
    banner.Destroy();
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(Service().IsBannerLoaded());
}

TEST_F(BannerRoutine, ALoadThatFailsRaisesTheErrorWithTheServicesMessage)
{
    CountingBanner& banner = LayBanner();
    // Set before Display, which starts the load that this unknown placement makes fail.
    banner.SetPlacementId("nowhere");
    std::string error;
    banner.OnErrorBanner().AddListener([&](const std::string& message) { error = message; });
    Service().Initialize("game", true);
    banner.Display();
    // Gives the load a second to fail before the message is read.
    runner.StepSeconds(1);
    EXPECT_EQ(error, "Placement \"nowhere\" is unknown to the ad service");
}

// Which events one callback raises on a rewarded format whose placement is "rewardedVideo".
struct ListenerCase
{
    const char* name;
    std::function<void(Format::Corvane::RewardedVideo&)> call;
    // The expected events in order, each written as its name, a space and its argument; an empty
    // list means that nothing may be raised.
    std::vector<std::string> raised;
};

class RewardedListener : public AdFixture, public ::testing::WithParamInterface<ListenerCase>
{
};

// All six events are recorded in one list, so an event raised in addition to the right one fails
// the comparison just as a missing one does.
TEST_P(RewardedListener, RaisesExactlyItsEvent)
{
    const ListenerCase& c = GetParam();
    Format::Corvane::RewardedVideo* rewarded = nullptr;
    std::vector<std::string> raised;
    Lay("Rewarded",
        [&](engine::GameObject& at)
        {
            rewarded = &at.Add<Format::Corvane::RewardedVideo>();
            // Builds a listener that tags its argument with the event's name. The inner lambda
            // copies the `event` pointer because the parameter is gone by the time the event
            // fires; the literals it points to live as long as the program. `raised` is held by
            // reference so that the listeners share one list.
            auto record = [&raised](const char* event) {
                return [&raised, event](const std::string& argument)
                { raised.push_back(event + (" " + argument)); };
            };
            rewarded->OnReady().AddListener(record("ready"));
            rewarded->OnDidStart().AddListener(record("start"));
            rewarded->OnDidError().AddListener(record("error"));
            rewarded->OnResultFailed().AddListener(record("failed"));
            rewarded->OnResultSkipped().AddListener(record("skipped"));
            rewarded->OnResultFinished().AddListener(record("finished"));
        });
    c.call(*rewarded);
    EXPECT_EQ(raised, c.raised) << c.name;
}

using engine::AdShowResult;
using RV = Format::Corvane::RewardedVideo;
// Ready and start are raised only for the format's own placement, and the match is case-sensitive:
// "rewardedvideo" raises nothing. Finish results are not filtered that way, as the failed and
// finished rows for "interstitial" show. An error carries a message and no placement. A result
// value outside the known ones raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Corvane, RewardedListener,
    ::testing::Values(
        ListenerCase{
            "ready, own", [](RV& r) { r.OnCorvaneAdsReady("rewardedVideo"); }, {"ready rewardedVideo"}},
        ListenerCase{"ready, other", [](RV& r) { r.OnCorvaneAdsReady("interstitial"); }, {}},
        ListenerCase{
            "start, own", [](RV& r) { r.OnCorvaneAdsDidStart("rewardedVideo"); }, {"start rewardedVideo"}},
        ListenerCase{"start, other", [](RV& r) { r.OnCorvaneAdsDidStart("rewardedvideo"); }, {}},
        ListenerCase{"error", [](RV& r) { r.OnCorvaneAdsDidError("no fill"); }, {"error no fill"}},
        ListenerCase{"failed, other",
                     [](RV& r) { r.OnCorvaneAdsDidFinish("interstitial", AdShowResult::Failed); },
                     {"failed interstitial"}},
        ListenerCase{"skipped, own",
                     [](RV& r) { r.OnCorvaneAdsDidFinish("rewardedVideo", AdShowResult::Skipped); },
                     {"skipped rewardedVideo"}},
        ListenerCase{"finished, other",
                     [](RV& r) { r.OnCorvaneAdsDidFinish("interstitial", AdShowResult::Finished); },
                     {"finished interstitial"}},
        ListenerCase{"unknown result",
                     [](RV& r) { r.OnCorvaneAdsDidFinish("rewardedVideo", static_cast<AdShowResult>(5)); },
                     {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CorvaneTest, TheRewardedVideoHearsTheServiceEvenAfterTheNetworkIsTornDown)
{
    LayNetwork();
    std::vector<std::string> results;
    rewarded->OnResultFailed().AddListener([&](const std::string& p) { results.push_back("failed " + p); });
    rewarded->OnResultFinished().AddListener([&](const std::string& p)
                                             { results.push_back("finished " + p); });
    network->Initialize(true);
    // The network is torn down before any result arrives, so neither result below depends on it
    // still being initialised.
    network->Destroy();
    // No time has passed since Initialize, so the video cannot be ready and the service answers
    // with a failure.
    rewarded->Display();
    runner.Step(2);
    EXPECT_EQ(results, (std::vector<std::string>{"failed rewardedVideo"})) << "shown before it was ready";
    // Waits out the ready time so that the interstitial can be shown now.
    runner.StepSeconds(Service().GetSettings().readySeconds);
    interstitial->Display();
    // The advert is dereferenced below, so the test stops here if nothing is on show.
    ASSERT_NE(Service().ShownAdvert(), nullptr);
    // Runs 0.1 seconds past the close time, after which Close is expected to succeed and the
    // finished result to go out.
    runner.StepSeconds(Service().GetSettings().closeSeconds + 0.1);
    ASSERT_TRUE(Service().ShownAdvert()->Close());
    EXPECT_EQ(results.back(), "finished interstitial") << "another placement's result reaches it too";
}

} // namespace

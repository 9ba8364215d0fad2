// The six networks without a client library: never initialised through the manager, never ready,
// with their few exact rules (placement ids, waiting routines, callbacks).
#include "ads/Core/Component/AdColonyComponent.h"
#include "ads/Core/Component/Chartboost.h"
#include "ads/Core/Component/GoogleAdMob.h"
#include "ads/Core/Component/StartApp.h"
#include "ads/Core/Component/SuperAwesome.h"
#include "ads/Core/Component/VungleComponent.h"
#include "ads/Core/Format/AdColony/Banner.h"
#include "ads/Core/Format/AdColony/Interstitial.h"
#include "ads/Core/Format/AdColony/RewardedVideo.h"
#include "ads/Core/Format/Chartboost/Interstitial.h"
#include "ads/Core/Format/Chartboost/RewardedVideo.h"
#include "ads/Core/Format/Google/Banner.h"
#include "ads/Core/Format/Google/Interstitial.h"
#include "ads/Core/Format/Google/RewardedVideo.h"
#include "ads/Core/Format/StartApp/Banner.h"
#include "ads/Core/Format/StartApp/Interstitial.h"
#include "ads/Core/Format/StartApp/RewardedVideo.h"
#include "ads/Core/Format/StartApp/SplashAd.h"
#include "ads/Core/Format/SuperAwesome/Banner.h"
#include "ads/Core/Format/SuperAwesome/Interstitial.h"
#include "ads/Core/Format/SuperAwesome/RewardedVideo.h"
#include "ads/Core/Format/VungleSDK/Banner.h"
#include "ads/Core/Format/VungleSDK/Interstitial.h"
#include "ads/Core/Format/VungleSDK/RewardedVideo.h"
#include "engine/time/RoutineScheduler.h"
#include "tests/support/AdFixture.h"

#include <functional>
#include <memory>

using namespace Spotwell::Core;
using Util::AdType;

namespace
{

using AddNetwork = std::function<SpotwellComponent&(engine::GameObject&)>;

// Turns a component type into a value, so that types can stand in a parameter table. The returned
// function adds a T to the object it is given and hands it back as its base class. No component
// exists until a test calls it, so each test gets a fresh one.
template <class T> AddNetwork Network()
{
    return [](engine::GameObject& at) -> SpotwellComponent& { return at.Add<T>(); };
}

class InertNetwork : public AdFixture,
                     public ::testing::WithParamInterface<std::pair<const char*, AddNetwork>>
{
};

// Two different rules hold the counts at zero. A Prepare that answers false keeps the manager from
// calling Initialize, so no format is initialised. It does not by itself stop a display, since the
// manager still shows a format that reports itself ready. The displays stay at zero because the
// fakes are left unready.
TEST_P(InertNetwork, TheManagerNeverInitialisesItNorShowsThroughIt)
{
    // These are filled in by the callback below and read after Lay has returned.
    SpotwellManager* manager = nullptr;
    SpotwellComponent* network = nullptr;
    std::vector<FakeFormat*> formats;
    Lay("Ads",
        [&](engine::GameObject& at)
        {
            manager = &at.Add<SpotwellManager>();
            network = &GetParam().second(at);
            // All four kinds get a fake, so a call sent to the wrong kind would be counted too.
            for (AdType kind : {AdType::BANNER, AdType::INTERSTITIAL, AdType::REWARDED_VIDEO, AdType::CUSTOM})
            {
                formats.push_back(&at.Add<FakeFormat>());
                // The network's entry and the last pointer in the list are the same fake, so the
                // counts checked at the end belong to the formats the manager can reach.
                network->adFormats[kind] = *formats.back();
            }
            manager->component = *network;
            manager->defaultType = AdType::INTERSTITIAL;
        });
    // Gives the manager its own start before the displays, so the zeros below cover both ways in:
    // the start and Display.
    runner.Step();
    // An uninitialised network makes Display try to initialise it again, so three calls show that
    // repeated attempts are refused as well.
    for (int i = 0; i < 3; ++i)
        manager->Display();
    // Asked directly, because this answer is what stops the manager. IsInitialized is read
    // afterwards, so it also shows that asking leaves no mark on the network.
    EXPECT_FALSE(network->Prepare()) << GetParam().first;
    EXPECT_FALSE(network->IsInitialized()) << GetParam().first;
    for (FakeFormat* format : formats)
    {
        EXPECT_EQ(format->initializes, 0) << GetParam().first;
        EXPECT_EQ(format->displays, 0) << GetParam().first;
    }
}

// The last argument makes the network's name the test's suffix. GoogleTest accepts only letters,
// digits and underscores there and needs the names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Networks, InertNetwork,
                         ::testing::Values(std::pair{"AdColony", Network<Component::AdColonyComponent>()},
                                           std::pair{"Chartboost", Network<Component::Chartboost>()},
                                           std::pair{"GoogleAdMob", Network<Component::GoogleAdMob>()},
                                           std::pair{"StartApp", Network<Component::StartApp>()},
                                           std::pair{"SuperAwesome", Network<Component::SuperAwesome>()},
                                           std::pair{"Vungle", Network<Component::VungleComponent>()}),
                         [](const auto& info) { return std::string(info.param.first); });

// Initialised by hand (nothing in the game does so), each network's own rule.
struct HandCase
{
    // Also used as the test's suffix, so it must hold no spaces or punctuation.
    const char* name;
    AddNetwork add;
    // Initialize calls the kinds' formats received, as a string of B, I, R; then "/" and what
    // IsInitialized answers after Initialize and after Destroy.
    std::string expected;
};

class InertByHand : public AdFixture, public ::testing::WithParamInterface<HandCase>
{
};

// Gathers everything observed into one string and compares it once, so a failure shows the
// network's whole behaviour. StartApp, for example, builds "BIR", then "/yes", then ",no", then
// ",torn".
TEST_P(InertByHand, InitialiseAndTearDown)
{
    const HandCase& c = GetParam();
    SpotwellComponent* network = nullptr;
    FakeFormat* formats[3] = {};
    Lay("Network",
        [&](engine::GameObject& at)
        {
            network = &c.add(at);
            int i = 0;
            for (AdType kind : {AdType::BANNER, AdType::INTERSTITIAL, AdType::REWARDED_VIDEO})
            {
                formats[i] = &at.Add<FakeFormat>();
                // The index moves on here, after both statements have used the same slot.
                // Advancing it earlier would register a different fake from the one just added.
                network->adFormats[kind] = *formats[i++];
            }
        });
    // Called without Prepare, as Prepare answers false for these networks and the manager would
    // never get this far.
    network->Initialize(true);
    std::string seen;
    // A letter means at least one call. A second Initialize on the same format would not change
    // the string.
    for (int i = 0; i < 3; ++i)
        if (formats[i]->initializes)
            seen += "BIR"[i];
    seen += "/";
    seen += network->IsInitialized() ? "yes" : "no";
    // Must come after the first IsInitialized reading, so that the string holds the answers from
    // before and after the teardown.
    network->Destroy();
    seen += network->IsInitialized() ? ",yes" : ",no";
    // Looks at the banner's fake alone. "kept" therefore says that Destroy did not reach the
    // banner and tells nothing about the other two formats.
    seen += formats[0]->destroys ? ",torn" : ",kept";
    EXPECT_EQ(seen, c.expected) << c.name;
}

// The rows differ in three ways. Chartboost passes neither Initialize nor Destroy on to the
// banner. SuperAwesome and Vungle initialise no format yet still tear the banner down. StartApp
// alone counts as initialised straight after Initialize.
INSTANTIATE_TEST_SUITE_P(
    Networks, InertByHand,
    ::testing::Values(HandCase{"AdColony", Network<Component::AdColonyComponent>(), "BIR/no,no,torn"},
                      HandCase{"Chartboost", Network<Component::Chartboost>(), "IR/no,no,kept"},
                      HandCase{"GoogleAdMob", Network<Component::GoogleAdMob>(), "BIR/no,no,torn"},
                      HandCase{"StartApp", Network<Component::StartApp>(), "BIR/yes,no,torn"},
                      HandCase{"SuperAwesome", Network<Component::SuperAwesome>(), "/no,no,torn"},
                      HandCase{"Vungle", Network<Component::VungleComponent>(), "/no,no,torn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Complements the Chartboost row above, where Initialize left IsInitialized false. Here Initialize
// is not called at all and the callback alone sets the flag.
TEST_F(AdFixture, ChartboostIsInitialisedOnlyByItsCallback)
{
    auto& chartboost = World().Create("Chartboost").Add<Component::Chartboost>();
    std::vector<bool> raised;
    chartboost.OnInitialized().AddListener([&](bool status) { raised.push_back(status); });
    chartboost.Initialized(true);
    EXPECT_TRUE(chartboost.IsInitialized());
    chartboost.Destroy();
    EXPECT_FALSE(chartboost.IsInitialized());
    // One entry only: Destroy clears the flag without raising the event a second time with false.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

using AddFormat = std::function<Format::SpotwellFormat&(engine::GameObject&)>;
// The counterpart of Network for formats: it adds a T to the given object and returns it as
// SpotwellFormat.
template <class T> AddFormat Of()
{
    return [](engine::GameObject& at) -> Format::SpotwellFormat& { return at.Add<T>(); };
}

class InertFormat : public AdFixture, public ::testing::WithParamInterface<std::pair<const char*, AddFormat>>
{
};

// Goes through the life of a format twice, first outside test mode and then, after Destroy, in
// test mode. Readiness is read once straight after the calls and once after simulated time has
// passed.
TEST_P(InertFormat, IsNeverReady)
{
    Format::SpotwellFormat& format = GetParam().second(World().Create("Format"));
    format.Initialize("", false);
    format.Display();
    format.Hide();
    EXPECT_FALSE(format.IsReady()) << GetParam().first;
    format.Destroy();
    format.Initialize("", true);
    // Lets waiting routines run, so a format that became ready with a delay would be caught.
    runner.StepSeconds(2);
    EXPECT_FALSE(format.IsReady()) << GetParam().first;
}

// The kinds differ by network: Chartboost has no banner here and StartApp adds a splash ad. Each
// name joins network and kind, because "Banner" alone would occur several times in the suite.
INSTANTIATE_TEST_SUITE_P(
    Formats, InertFormat,
    ::testing::Values(std::pair{"AdColonyBanner", Of<Format::AdColony::Banner>()},
                      std::pair{"AdColonyInterstitial", Of<Format::AdColony::Interstitial>()},
                      std::pair{"AdColonyRewardedVideo", Of<Format::AdColony::RewardedVideo>()},
                      std::pair{"ChartboostInterstitial", Of<Format::Chartboost::Interstitial>()},
                      std::pair{"ChartboostRewardedVideo", Of<Format::Chartboost::RewardedVideo>()},
                      std::pair{"GoogleBanner", Of<Format::Google::Banner>()},
                      std::pair{"GoogleInterstitial", Of<Format::Google::Interstitial>()},
                      std::pair{"GoogleRewardedVideo", Of<Format::Google::RewardedVideo>()},
                      std::pair{"StartAppBanner", Of<Format::StartApp::Banner>()},
                      std::pair{"StartAppInterstitial", Of<Format::StartApp::Interstitial>()},
                      std::pair{"StartAppRewardedVideo", Of<Format::StartApp::RewardedVideo>()},
                      std::pair{"StartAppSplashAd", Of<Format::StartApp::SplashAd>()},
                      std::pair{"SuperAwesomeBanner", Of<Format::SuperAwesome::Banner>()},
                      std::pair{"SuperAwesomeInterstitial", Of<Format::SuperAwesome::Interstitial>()},
                      std::pair{"SuperAwesomeRewardedVideo", Of<Format::SuperAwesome::RewardedVideo>()},
                      std::pair{"VungleBanner", Of<Format::VungleSDK::Banner>()},
                      std::pair{"VungleInterstitial", Of<Format::VungleSDK::Interstitial>()},
                      std::pair{"VungleRewardedVideo", Of<Format::VungleSDK::RewardedVideo>()}),
    [](const auto& info) { return std::string(info.param.first); });

// Every format is given "12" and none of them ends up with it. In test mode the supplied id is
// ignored, even by the interstitial, whose own test placement is 0.
TEST_F(AdFixture, SuperAwesomeKeepsItsTestPlacementsInTestMode)
{
    auto& banner = World().Create("B").Add<Format::SuperAwesome::Banner>();
    auto& interstitial = World().Create("I").Add<Format::SuperAwesome::Interstitial>();
    auto& rewarded = World().Create("R").Add<Format::SuperAwesome::RewardedVideo>();
    // The element type is spelled out because the three pointers have different types, from which
    // a plain braced list could not deduce a common base.
    for (Format::SuperAwesome::SuperAwesomeFormat* format :
         std::initializer_list<Format::SuperAwesome::SuperAwesomeFormat*>{&banner, &interstitial, &rewarded})
    {
        format->SetPlacementIds(Util::PlatformIdDictionary{{"Desktop", "12"}});
        format->Initialize("", true);
    }
    EXPECT_EQ(banner.PlacementId(), 30471);
    EXPECT_EQ(interstitial.PlacementId(), 0);
    EXPECT_EQ(rewarded.PlacementId(), 30479);
}

// With no ids supplied, the dictionary holds a text that is no number for Desktop, and that text
// parses to 0. A supplied " 42 " has its blanks trimmed and gives 42.
TEST_F(AdFixture, SuperAwesomeOutsideTestModeReadsTheNumberOrPlacementZero)
{
    auto& banner = World().Create("B").Add<Format::SuperAwesome::Banner>();
    banner.Initialize("", false);
    EXPECT_EQ(banner.PlacementId(), 0);
    // Stops the test here if there is no dictionary, as the next line reads through the optional.
    ASSERT_TRUE(banner.PlacementIds().has_value());
    EXPECT_EQ(banner.PlacementIds()->at("Desktop"), "unexpected_platform");
    banner.SetPlacementIds(Util::PlatformIdDictionary{{"Desktop", " 42 "}});
    banner.Initialize("", false);
    EXPECT_EQ(banner.PlacementId(), 42);
}

// Blanks around the number and one leading sign are accepted; whatever else does not fit gives 0.
// Nothing is salvaged from a bad text: "12a" gives 0 and not 12, and 2147483648, one above the
// largest int, gives 0 and is not clamped.
TEST(SuperAwesomePlacement, ParsesSignedDecimal32BitNumbersOnly)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would yield a wider type.
    const std::vector<std::pair<std::string, int>> cases = {{"42", 42},
                                                            {" 42\t", 42},
                                                            {"-7", -7},
                                                            {"+5", 5},
                                                            {"2147483647", 2147483647},
                                                            {"-2147483648", -2147483647 - 1},
                                                            {"2147483648", 0},
                                                            {"4 2", 0},
                                                            {"", 0},
                                                            {"  ", 0},
                                                            {"0x10", 0},
                                                            {"unexpected_platform", 0},
                                                            {"-", 0},
                                                            {"12a", 0}};
    // The quotes in the failure message make blank and empty texts visible.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Format::SuperAwesome::SuperAwesomeFormat::ParsePlacement(text), expected)
            << '"' << text << '"';
}

// The two callbacks filter differently. OnAdPlayable drops a placement that is not the banner's
// own, while OnAdStarted passes on whatever placement it is given.
TEST_F(AdFixture, VunglePlayableCountsForItsOwnPlacementStartedForAny)
{
    auto& banner = World().Create("V").Add<Format::VungleSDK::Banner>();
    banner.SetShowOnInitialization(false);
    banner.SetPlacementIds(Util::PlatformIdDictionary{{"Desktop", "BANNER-1"}});
    banner.Initialize("", false);
    std::vector<std::string> raised;
    banner.AdPlayableEvent().AddListener(
        [&](const std::string& p, bool playable)
        { raised.push_back("playable " + p + (playable ? " yes" : " no")); });
    banner.OnAdStartedEvent().AddListener([&](const std::string& p) { raised.push_back("started " + p); });
    banner.OnInitializeEvent().AddListener([&] { raised.push_back("initialized"); });
    banner.OnAdPlayable("OTHER", true);
    // Playable is false here, yet the event is still raised: the filter looks at the placement and
    // not at the flag.
    banner.OnAdPlayable("BANNER-1", false);
    banner.OnAdStarted("OTHER");
    banner.OnInitialize();
    EXPECT_EQ(raised, (std::vector<std::string>{"playable BANNER-1 no", "started OTHER", "initialized"}));
}

// Displays do not share or replace a routine. Each one adds its own, and all are still waiting
// after five seconds.
TEST_F(AdFixture, EveryVungleBannerDisplayLeavesOneMoreRoutinePolling)
{
    auto& banner = World().Create("V").Add<Format::VungleSDK::Banner>();
    // A baseline, so that routines already waiting in the fixture do not count. The difference is
    // unsigned, so a drop below the baseline would wrap to a huge number and fail too.
    const std::size_t before = runtime.Routines().WaitingCount();
    banner.Initialize("", false);
    for (int i = 0; i < 3; ++i)
        banner.Display();
    runner.StepSeconds(5);
    EXPECT_EQ(runtime.Routines().WaitingCount() - before, 4u) << "one from initialising, three from displays";
}

// Display is called without Initialize, so the single extra routine comes from the display itself.
TEST_F(AdFixture, GoogleInterstitialDisplayWaitsForAReadinessThatNeverComes)
{
    auto& interstitial = World().Create("G").Add<Format::Google::Interstitial>();
    const std::size_t before = runtime.Routines().WaitingCount();
    interstitial.Display();
    runner.StepSeconds(3);
    EXPECT_EQ(runtime.Routines().WaitingCount() - before, 1u);
}

} // namespace

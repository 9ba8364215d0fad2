// Every logger text, as a table: the handler called with sample arguments and the line it writes
// to the log and its label.
#include "ads/Example/AdColony/AdColonyDebugger.h"
#include "ads/Example/Chartboost/ChartboostDebugger.h"
#include "ads/Example/CorvaneAds/CorvaneAdsDebugger.h"
#include "ads/Example/Google/GoogleAdMobDebugger.h"
#include "ads/Example/StartApp/StartAppDebugger.h"
#include "ads/Example/SuperAwesome/SuperAwesomeDebugger.h"
#include "ads/Example/Vungle/VungleDebugger.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace Spotwell::Example;

// One row of the table: a call to make on a logger and the traces it must leave. The logger's type
// does not appear, so rows for unrelated logger classes fit in one vector.
struct Line
{
    // Run twice on the same object by the test, so the second run has to reuse the logger that the
    // first one added.
    std::function<void(engine::GameObject&)> write;
    // Compared in full with the logger's last text and the label, but only searched for in the
    // captured log, which may hold more than this one line.
    std::string text;
    // Chooses the log the text belongs in; the text must then be absent from the other one. The
    // three AdColony rows set it, the one for a granted reward included.
    bool error = false;
};

// Turns a call on one logger type into a function of a plain object, so that the type is known
// only inside the closure. Logger has to be named at each use, as in With<C>(...), because the
// compiler cannot deduce it from a lambda passed as a std::function.
template <class Logger> std::function<void(engine::GameObject&)> With(std::function<void(Logger&)> call)
{
    // Captures `call` by copy, since the parameter is gone long before the test runs the row.
    return [call](engine::GameObject& at)
    {
        // Looks for a logger before adding one. The test binds its label to the logger from the
        // first run, so a second logger made on the next run would write its text without that
        // label.
        auto* logger = at.Get<Logger>();
        if (!logger)
            logger = &at.Add<Logger>();
        call(*logger);
    };
}

using C = CorvaneAds::CorvaneAdsDebugger;
using A = AdColony::AdColonyDebugger;
using B = Chartboost::ChartboostDebugger;
using G = Google::GoogleAdMobDebugger;
using S = StartApp::StartAppDebugger;
using SA = SuperAwesome::SuperAwesomeDebugger;
using V = Vungle::VungleDebugger;

// Builds the table in two parts: rows written out by hand, then the SuperAwesome rows made from a
// shorter list. The texts are exact, so a change to a handler's wording must be made here too.
// Booleans appear as True and False with a capital, and an empty argument still leaves the space
// after the colon, as the second row shows.
std::vector<Line> Lines()
{
    // Rows that leave out the third value keep `error` false and are looked for in the info log.
    std::vector<Line> lines = {
        {With<C>([](C& l) { l.OnCorvaneAdsReady("rv"); }), "CorvaneAds Ready: rv"},
        {With<C>([](C& l) { l.OnCorvaneAdsReady(""); }), "CorvaneAds Ready: "},
        {With<C>([](C& l) { l.OnCorvaneAdsDidStart("rv"); }), "CorvaneAds Did Start: rv"},
        {With<C>([](C& l) { l.OnCorvaneAdsDidError("oops"); }), "CorvaneAds Did Error: oops"},
        {With<C>([](C& l) { l.OnCorvaneAdsResultFinished("rv"); }), "CorvaneAds Did Finished: rv"},
        {With<C>([](C& l) { l.OnCorvaneAdsResultSkipped("rv"); }), "CorvaneAds Did Skipped: rv"},
        {With<C>([](C& l) { l.OnCorvaneAdsResultFailed("rv"); }), "CorvaneAds Did Failed: rv"},
        {With<C>([](C& l) { l.OnLoadBanner(); }), "CorvaneAds - Banner loaded"},
        {With<C>([](C& l) { l.OnErrorBanner("no fill"); }), "CorvaneAds - Banner error: no fill"},
        {With<C>([](C& l) { l.OnShowBanner(); }), "CorvaneAds - Banner showed"},
        {With<C>([](C& l) { l.OnHideBanner(); }), "CorvaneAds - Banner hidden"},
        {With<A>([](A& l) { l.OnRequestInterstitialFailedWithZone("z1"); }),
         "AdColony - Interstitial ad request failed for zone z1", true},
        {With<A>([](A& l) { l.OnRequestRewardedFailedWithZone("z2"); }),
         "AdColony - Rewarded ad request failed for zone z2", true},
        {With<A>([](A& l) { l.OnRewardedGranted("z3", true, "coins", 5); }),
         "AdColony - Rewarded ad granted for zone z3, success True, rewardTypeName coins, rewardAmount 5",
         true},
        {With<B>([](B& l) { l.OnInitialized(true); }), "Chartboost - Initialized - status: True"},
        {With<B>([](B& l) { l.OnInitialized(false); }), "Chartboost - Initialized - status: False"},
        {With<G>([](G& l) { l.OnBannerLoaded(); }), "Google AdMob - Banner loaded"},
        {With<G>([](G& l) { l.OnBannerFailedToLoad("m"); }), "Google AdMob - Banner failed to load: m"},
        {With<G>([](G& l) { l.OnBannerOpening(); }), "Google AdMob - Banner opening"},
        {With<G>([](G& l) { l.OnBannerClosed(); }), "Google AdMob - Banner closed"},
        {With<G>([](G& l) { l.OnBannerLeavingApplication(); }), "Google AdMob - Banner leaving application"},
        {With<G>([](G& l) { l.OnInterstitialLoaded(); }), "Google AdMob - Interstitial loaded"},
        {With<G>([](G& l) { l.OnInterstitialFailedToLoad("m"); }),
         "Google AdMob - Interstitial failed to load: m"},
        {With<G>([](G& l) { l.OnInterstitialOpening(); }), "Google AdMob - Interstitial opening"},
        {With<G>([](G& l) { l.OnInterstitialClosed(); }), "Google AdMob - Interstitial closed"},
        {With<G>([](G& l) { l.OnInterstitialLeavingApplication(); }),
         "Google AdMob - Interstitial leaving application"},
        {With<G>([](G& l) { l.OnRewardedLoaded(); }), "Google AdMob - Rewarded loaded"},
        {With<G>([](G& l) { l.OnRewardedFailedToLoad("m"); }), "Google AdMob - Rewarded failed to load: m"},
        {With<G>([](G& l) { l.OnRewardedOpening(); }), "Google AdMob - Rewarded opening"},
        {With<G>([](G& l) { l.OnRewardedClosed(); }), "Google AdMob - Rewarded closed"},
        {With<G>([](G& l) { l.OnRewardedFailedToShow("m"); }), "Google AdMob - Rewarded failed to show: m"},
        {With<S>([](S& l) { l.OnBannerAdLoadingFailed("m"); }), "StartApp - Banner ad loading failed: m"},
        {With<S>([](S& l) { l.OnBannerAdShown(); }), "StartApp - Banner ad shown"},
        {With<S>([](S& l) { l.OnBannerAdClicked(); }), "StartApp - Banner ad clicked"},
        {With<S>([](S& l) { l.OnInterstitialAdLoaded(); }), "StartApp - Interstitial ad loaded"},
        {With<S>([](S& l) { l.OnInterstitialAdLoadingFailed("m"); }),
         "StartApp - Interstitial ad loading failed: m"},
        {With<S>([](S& l) { l.OnInterstitialAdShown(); }), "StartApp - Interstitial ad shown"},
        {With<S>([](S& l) { l.OnInterstitialAdClicked(); }), "StartApp - Interstitial ad clicked"},
        {With<S>([](S& l) { l.OnInterstitialAdClosed(); }), "StartApp - Interstitial ad closed"},
        {With<S>([](S& l) { l.OnRewardedAdLoaded(); }), "StartApp - Rewarded ad loaded"},
        {With<S>([](S& l) { l.OnRewardedAdLoadingFailed("m"); }), "StartApp - Rewarded ad loading failed: m"},
        {With<S>([](S& l) { l.OnRewardedAdShown(); }), "StartApp - Rewarded ad shown"},
        {With<S>([](S& l) { l.OnRewardedAdClicked(); }), "StartApp - Rewarded ad clicked"},
        {With<S>([](S& l) { l.OnRewardedAdClosed(); }), "StartApp - Rewarded ad closed"},
        {With<S>([](S& l) { l.OnRewardedAdVideoCompleted(); }), "StartApp - Rewarded ad video completed"},
        {With<V>([](V& l) { l.OnSDKInitialized(); }), "Vungle - SDK initialized"},
        {With<V>([](V& l) { l.OnBannerAdStarted("p"); }), "Vungle - Banner ad started: p"},
        {With<V>([](V& l) { l.OnBannerAdPlayable("p", true); }),
         "Vungle - Banner ad playable - placement: p, adPlayable: True"},
        {With<V>([](V& l) { l.OnInterstitialAdStarted("p"); }), "Vungle - Interstitial ad started: p"},
        {With<V>([](V& l) { l.OnInterstitialAdPlayable("p", false); }),
         "Vungle - Interstitial ad playable - placement: p, adPlayable: False"},
        {With<V>([](V& l) { l.OnRewardedAdStarted("p"); }), "Vungle - Rewarded ad started: p"},
        {With<V>([](V& l) { l.OnRewardedAdPlayable("p", true); }),
         "Vungle - Rewarded ad playable - placement: p, adPlayable: True"},
    };
    // SuperAwesome: one handler per format and event, each with the placement number.
    using Handler = void (SA::*)(int);
    // These handlers share one signature, so a member pointer is enough to pick each of them. The
    // string is just the middle of the line, the part that differs between handlers. The handlers
    // for a loaded advert write "ready", so the wording cannot be worked out from the handler's
    // name.
    const std::vector<std::pair<Handler, std::string>> superAwesome = {
        {&SA::OnBannerAdLoaded, "Banner ready"},
        {&SA::OnBannerAdEmpty, "Banner empty"},
        {&SA::OnBannerAdFailedToLoad, "Banner failed to load"},
        {&SA::OnBannerAdShown, "Banner shown"},
        {&SA::OnBannerAdFailedToShow, "Banner failed to show"},
        {&SA::OnBannerAdClicked, "Banner clicked"},
        {&SA::OnBannerAdEnded, "Banner ended"},
        {&SA::OnBannerAdClosed, "Banner closed"},
        {&SA::OnInterstitialAdLoaded, "Interstitial ready"},
        {&SA::OnInterstitialAdEmpty, "Interstitial empty"},
        {&SA::OnInterstitialAdFailedToLoad, "Interstitial failed to load"},
        {&SA::OnInterstitialAdShown, "Interstitial shown"},
        {&SA::OnInterstitialAdFailedToShow, "Interstitial failed to show"},
        {&SA::OnInterstitialAdClicked, "Interstitial clicked"},
        {&SA::OnInterstitialAdEnded, "Interstitial ended"},
        {&SA::OnInterstitialAdClosed, "Interstitial closed"},
        {&SA::OnRewardedVideoAdLoaded, "RewardedVideo ready"},
        {&SA::OnRewardedVideoAdEmpty, "RewardedVideo empty"},
        {&SA::OnRewardedVideoAdFailedToLoad, "RewardedVideo failed to load"},
        {&SA::OnRewardedVideoAdShown, "RewardedVideo shown"},
        {&SA::OnRewardedVideoAdFailedToShow, "RewardedVideo failed to show"},
        {&SA::OnRewardedVideoAdClicked, "RewardedVideo clicked"},
        {&SA::OnRewardedVideoAdEnded, "RewardedVideo ended"},
        {&SA::OnRewardedVideoAdClosed, "RewardedVideo closed"},
    };
    // Adds the common prefix and the number: "Banner ready" becomes "Super Awesome - Banner ready:
    // 30471". The capture is spelled `handler = handler` because C++17 does not let a lambda
    // capture a structured binding by name. The parentheses around l.*handler are needed because a
    // call binds more tightly than the member-pointer operator.
    for (const auto& [handler, wording] : superAwesome)
        lines.push_back({With<SA>([handler = handler](SA& l) { (l.*handler)(30471); }),
                         "Super Awesome - " + wording + ": 30471"});
    return lines;
}

// Each row is written twice to one object. The first write happens with no label bound and is
// checked through LastText; the second goes through the bound label. The log is examined after
// both, so it holds the output of the two writes together.
TEST(DebugLoggers, EveryHandlerWritesItsTextToTheLogAndTheLabel)
{
    // One runtime serves the whole table, while each row gets its own object and its own log
    // capture, so text left by one row cannot satisfy another.
    engine::Runtime runtime;
    for (const Line& line : Lines())
    {
        engine::GameObject& object = runtime.World().Create("Logger");
        // Added before the row runs, so that the label takes component index 0 and the logger
        // lands at index 1, where the cast below looks for it.
        auto& label = object.Add<engine::Text>();
        // Created before the first write so that it sees both, and scoped to the loop body so that
        // the next row starts with a fresh capture.
        engine::LogCapture log;
        line.write(object);
        // The row hides the logger's concrete type, so the logger is fetched by position and seen
        // through its base class. The cast gives null if the component there is not a DebugLogger.
        auto* logger = dynamic_cast<DebugLogger*>(object.ComponentAt(1));
        // Ends the whole test, rows not yet run included, because the lines below use the pointer.
        ASSERT_NE(logger, nullptr);
        EXPECT_EQ(logger->LastText(), line.text);
        // The label is bound after the first write here, so write again through it.
        logger->debugText = label;
        // With finds the logger already on the object, so this write goes through the one just
        // bound to the label.
        line.write(object);
        EXPECT_EQ(label.PlainText(), line.text);
        const std::string& written = line.error ? log.Errors() : log.Infos();
        // A search and not an equality test, because the capture holds the text of two writes.
        EXPECT_NE(written.find(line.text), std::string::npos) << line.text << " in " << written;
        // Looks in the opposite log from the line above, so a handler that writes its text to both
        // logs fails as well.
        EXPECT_EQ((line.error ? log.Infos() : log.Errors()).find(line.text), std::string::npos) << line.text;
        // Takes the row's label and logger out of the world before the next row creates its own.
        runtime.World().Destroy(object);
    }
}

} // namespace

// The engine's ad service on the fixed clock: readiness after initialising, the test adverts on
// their modal layer, their close, skip and countdown, the banner strip, and the listeners.
#include "engine/ads/AdService.h"

#include "engine/ads/AdvertView.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Writes each callback down as a word and its placement or message, so that a test can compare
// both what was reported and in what order.
class Recorder : public AdListener
{
public:
    std::vector<std::string> heard;
    void OnAdReady(const std::string& p) override { heard.push_back("ready " + p); }
    void OnAdError(const std::string& m) override { heard.push_back("error " + m); }
    void OnAdStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnAdFinish(const std::string& p, AdShowResult r) override
    {
        // Indexed by the value of AdShowResult, so the names must keep the order of that enum, and
        // a new result needs a name here.
        static const char* names[] = {"failed", "skipped", "finished"};
        heard.push_back(std::string(names[static_cast<int>(r)]) + " " + p);
    }
};

// Counts the touches and keys the game itself would read.
class GameReader : public Cloneable<GameReader>
{
public:
    GameReader() = default;
    GameReader(const GameReader&) = default;
    int touches = 0;
    int escapes = 0;

protected:
    void OnFrame() override
    {
        Input& input = Runtime::Current().GetInput();
        // Adds up over frames: a touch that lasts two frames counts twice, so tests check for zero
        // or more than zero, not an exact number.
        touches += input.TouchCount();
        escapes += input.KeyReleased(Key::Escape) ? 1 : 0;
    }
};

// Registers three placements, one of each kind, and two scenes that hold no widgets, so what a
// test finds in the draw order comes from the adverts or from the test itself. Time passes only
// when the runner steps, and waits are worked out from the service's own settings so that they
// follow any change to them.
class AdServiceTest : public ::testing::Test
{
protected:
    AdServiceTest()
    {
        Ads().AddPlacement("video", AdPlacementKind::Interstitial);
        Ads().AddPlacement("rewarded", AdPlacementKind::Rewarded);
        Ads().AddPlacement("banner", AdPlacementKind::Banner);
        Ads().AddListener(recorder);
        runtime.Scenes().Register(0, "First", [](Scene& scene) { scene.Create("FirstScreen"); });
        runtime.Scenes().Register(1, "Second", [](Scene& scene) { scene.Create("SecondScreen"); });
        runtime.Scenes().LoadNow(0);
    }
    // The recorder is the last member and so the first to be destroyed; it has to leave the
    // service before that, while the runtime still lives.
    ~AdServiceTest() override { Ads().RemoveListener(recorder); }

    AdService& Ads() { return runtime.Ads(); }
    const AdService::Settings& Settings() { return Ads().GetSettings(); }
    void InitialiseAndWait()
    {
        Ads().Initialize("game", true);
        // The extra 0.02 s is a little more than one frame of 1/60 s, so the frame that makes the
        // placements ready has surely run.
        runner.StepSeconds(Settings().readySeconds + 0.02);
    }
    // Gives the first shown widget of that name in draw order, or null. A hidden widget counts as
    // missing, which is how tests see that a button is not offered yet.
    Widget* Shown(const std::string& name)
    {
        for (Widget* widget : runtime.Ui().DrawOrder())
            if (widget->Object().Name() == name && widget->IsShown())
                return widget;
        return nullptr;
    }

    Runtime runtime;
    HeadlessRunner runner{runtime};
    Recorder recorder;
};

TEST_F(AdServiceTest, PlacementsBecomeReadyAShortMomentAfterInitialisingInTestModeOnly)
{
    EXPECT_TRUE(Ads().IsSupported());
    EXPECT_FALSE(Ads().IsReady("video"));
    Ads().Initialize("game", true);
    runner.StepSeconds(Settings().readySeconds - 0.1);
    EXPECT_FALSE(Ads().IsReady("video"));
    // Goes from 0.1 s before the ready time to 0.1 s after it.
    runner.StepSeconds(0.2);
    EXPECT_TRUE(Ads().IsReady("video"));
    EXPECT_TRUE(Ads().IsReady("rewarded"));
    EXPECT_FALSE(Ads().IsReady("elsewhere"));
    // The banner placement is not announced, and "rewarded" is heard before "video" although it
    // was added later.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"ready rewarded", "ready video"}));
    Ads().Initialize("game", false);
    EXPECT_FALSE(Ads().IsReady("video")) << "outside test mode there is nothing to show";
}

TEST_F(AdServiceTest, InitialisingAgainWithTheSameIdKeepsTheTimeline)
{
    Ads().Initialize("game", true);
    runner.StepSeconds(Settings().readySeconds * 0.6);
    Ads().Initialize("game", true);
    Ads().Initialize("game", true);
    // By now 1.1 of the ready time has passed since the first call but only 0.5 since the last, so
    // the placement is ready only if the repeated calls did not start the wait again.
    runner.StepSeconds(Settings().readySeconds * 0.5);
    EXPECT_TRUE(Ads().IsReady("video"));
    EXPECT_EQ(Ads().InitializeCount(), 3);
}

TEST_F(AdServiceTest, TheInterstitialTakesThePointerAndTheBackKeyAndOffersItsCloseAfterAWhile)
{
    auto& reader = runtime.World().Create("Reader").Add<GameReader>();
    auto& beneath = runtime.World().Create("Beneath").Add<Button>();
    // Covers the whole canvas, so a tap that got through the advert would land on it wherever it
    // fell.
    beneath.SetRect({0, 0, Canvas::PORTRAIT.x, Canvas::PORTRAIT.y});
    int beneathClicks = 0;
    beneath.OnClick([&] { ++beneathClicks; });
    InitialiseAndWait();
    Ads().Show("video");
    runner.Step();
    ASSERT_NE(Ads().ShownAdvert(), nullptr);
    EXPECT_EQ(recorder.heard.back(), "start video");
    // Showing uses the placement up; it has to load again before the next Show.
    EXPECT_FALSE(Ads().IsReady("video"));
    EXPECT_TRUE(runtime.Ui().ModalActive());
    EXPECT_NE(Shown("AdvertBadgeText"), nullptr) << "clearly marked as a test advert";
    EXPECT_EQ(Shown(AdvertView::CLOSE_BUTTON), nullptr);

    runner.Tap({540, 1700});
    runner.PressAndReleaseKey(Key::Escape);
    // The modal layer keeps input from code that polls Input as well as from the widgets beneath.
    EXPECT_EQ(reader.touches, 0);
    EXPECT_EQ(reader.escapes, 0);
    EXPECT_EQ(beneathClicks, 0);
    ASSERT_NE(Ads().ShownAdvert(), nullptr) << "the back key closes nothing before the close is offered";

    runner.StepSeconds(Settings().closeSeconds);
    Widget* close = Shown(AdvertView::CLOSE_BUTTON);
    ASSERT_NE(close, nullptr);
    runner.Tap(close->CanvasRect().Centre());
    EXPECT_EQ(Ads().ShownAdvert(), nullptr);
    EXPECT_EQ(recorder.heard.back(), "finished video");
    // The tap that closes the advert is spent on it and does not also click the button underneath.
    EXPECT_EQ(beneathClicks, 0);
    runner.Tap({540, 1700});
    EXPECT_EQ(beneathClicks, 1) << "the screen hears the pointer again";
    EXPECT_GT(reader.touches, 0);
    runner.StepSeconds(Settings().readySeconds + 0.02);
    EXPECT_TRUE(Ads().IsReady("video")) << "the placement loads again";
}

TEST_F(AdServiceTest, TheBackKeyClosesOnceTheCloseIsOffered)
{
    InitialiseAndWait();
    Ads().Show("video");
    runner.StepSeconds(Settings().closeSeconds + 0.1);
    runner.PressAndReleaseKey(Key::Escape);
    EXPECT_EQ(Ads().ShownAdvert(), nullptr);
}

TEST_F(AdServiceTest, TheAdvertStaysOverTheNextScreen)
{
    InitialiseAndWait();
    Ads().Show("video");
    runtime.Scenes().Load(1);
    // Load takes effect in a later frame, unlike the LoadNow of the fixture.
    runner.Step(2);
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), 1);
    ASSERT_NE(Ads().ShownAdvert(), nullptr);
    const auto order = runtime.Ui().DrawOrder();
    ASSERT_FALSE(order.empty());
    // Neither scene has widgets, so the first thing drawn is the advert's backdrop, still there
    // after the change of scene.
    EXPECT_EQ(order.front()->Object().Name(), "AdvertBackdrop");
    runtime.World().Create("LateScreenWidget").Add<Button>().SetRect({0, 0, 10, 10});
    // The last widget in draw order lies on top. Its topmost parent tells whether it belongs to
    // the advert, whichever of the advert's widgets it is.
    const GameObject* root = &runtime.Ui().DrawOrder().back()->Object();
    while (root->Parent())
        root = root->Parent();
    EXPECT_EQ(root->Name(), AdvertView::ROOT) << "drawn above widgets made after it";
}

TEST_F(AdServiceTest, TheRewardedVideoCountsDownAndFinishes)
{
    InitialiseAndWait();
    Ads().Show("rewarded");
    runner.Step();
    AdvertView* view = Ads().ShownAdvert();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->CanSkip());
    EXPECT_FALSE(view->CanClose());
    runner.StepSeconds(Settings().rewardSeconds - 0.1);
    // The skip is offered partway through the countdown, while the close waits for its end.
    EXPECT_TRUE(view->CanSkip());
    EXPECT_EQ(recorder.heard.back(), "start rewarded");
    runner.StepSeconds(0.2);
    // The result is reported when the countdown runs out, not when the advert is closed, so the
    // later Close must add no second report.
    EXPECT_EQ(recorder.heard.back(), "finished rewarded");
    EXPECT_FALSE(view->CanSkip());
    ASSERT_TRUE(view->CanClose());
    view->Close();
    EXPECT_EQ(Ads().ShownAdvert(), nullptr);
    EXPECT_EQ(recorder.heard.back(), "finished rewarded") << "reported once";
}

TEST_F(AdServiceTest, SkippingTheRewardedVideoReportsSkipped)
{
    InitialiseAndWait();
    Ads().Show("rewarded");
    runner.StepSeconds(Settings().skipSeconds + 0.05);
    Widget* skip = Shown(AdvertView::SKIP_BUTTON);
    ASSERT_NE(skip, nullptr);
    runner.Tap(skip->CanvasRect().Centre());
    EXPECT_EQ(Ads().ShownAdvert(), nullptr);
    // Skipping takes the advert down at once, and listeners hear "skipped" in place of "finished".
    EXPECT_EQ(recorder.heard.back(), "skipped rewarded");
}

TEST_F(AdServiceTest, ShowingWhatIsNotReadyFails)
{
    Ads().Show("rewarded");
    runner.Step();
    EXPECT_EQ(Ads().ShownAdvert(), nullptr);
    // Nothing was initialised, so Show reports twice: first the reason as an error, then a failed
    // finish, which lets a caller waiting for a finish go on.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"error Placement \"rewarded\" is not ready", "failed rewarded"}));
}

TEST_F(AdServiceTest, ListenersAreASet)
{
    Ads().AddListener(recorder);
    InitialiseAndWait();
    // The constructor has already added this recorder. Held twice, it would have heard four
    // reports instead of one for each of the two placements.
    EXPECT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(Ads().ListenerCount(), 1u);
}

TEST_F(AdServiceTest, TheBannerStripSitsAtItsAnchorAndReportsShownAndHidden)
{
    std::vector<std::string> events;
    Ads().Initialize("game", true);
    Ads().SetBannerPosition(BannerPosition::TopLeft);
    Ads().LoadBanner(
        "banner", [&] { events.push_back("loaded"); },
        [&](const std::string& message) { events.push_back("error " + message); });
    // Loading takes time even after Initialize, and the callback comes when it is done.
    EXPECT_FALSE(Ads().IsBannerLoaded());
    runner.StepSeconds(Settings().bannerLoadSeconds + 0.02);
    ASSERT_TRUE(Ads().IsBannerLoaded());
    Ads().ShowBanner(
        "banner", [&] { events.push_back("shown"); }, [&] { events.push_back("hidden"); });
    ASSERT_TRUE(Ads().IsBannerShown());
    Widget* strip = Shown("AdBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->CanvasRect().x, 0);
    EXPECT_EQ(strip->CanvasRect().y, 0);
    EXPECT_FALSE(runtime.Ui().ModalActive()) << "a banner leaves the screen playable";
    // False hides the strip but keeps it loaded, so it can be shown again without another
    // LoadBanner; true, further down, drops it as well.
    Ads().HideBanner(false);
    EXPECT_TRUE(Ads().IsBannerLoaded());
    Ads().SetBannerPosition(BannerPosition::BottomCenter);
    // The callbacks belong to this one showing: the null one is passed over, so no second "shown"
    // is written, and hiding now calls the new function, not the first.
    Ads().ShowBanner("banner", nullptr, [&] { events.push_back("hidden again"); });
    strip = Shown("AdBanner");
    ASSERT_NE(strip, nullptr);
    // The canvas has y growing downwards from the top, so the strip's lower edge must meet the
    // canvas height.
    EXPECT_EQ(strip->CanvasRect().y + strip->CanvasRect().height, Canvas::PORTRAIT.y);
    EXPECT_EQ(strip->CanvasRect().Centre().x, Canvas::PORTRAIT.x / 2);
    Ads().HideBanner(true);
    EXPECT_FALSE(Ads().IsBannerLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "shown", "hidden", "hidden again"}));
}

TEST_F(AdServiceTest, ABannerLoadFailsWithAMessage)
{
    std::vector<std::string> errors;
    auto failed = [&](const std::string& message) { errors.push_back(message); };
    Ads().LoadBanner("banner", nullptr, failed);
    Ads().Initialize("game", true);
    Ads().LoadBanner("video", nullptr, failed);
    Ads().LoadBanner("nowhere", nullptr, failed);
    runner.StepSeconds(1);
    // Each message tells what was wrong when its call was made: the first still speaks of
    // initialising although Initialize came right after it.
    EXPECT_EQ(errors, (std::vector<std::string>{"The ad service is not initialised",
                                                "Placement \"video\" shows no banners",
                                                "Placement \"nowhere\" is unknown to the ad service"}));
    EXPECT_FALSE(Ads().IsBannerLoaded());
}

} // namespace

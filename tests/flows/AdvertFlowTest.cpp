// The advert counter: every fourth level start, counted across runs; reloads do not count.
#include "ads/Core/SpotwellManager.h"
#include "tests/support/FlowFixture.h"

namespace
{

// These tests read the stored AdsCount, which runs down by one at each level start, beside the
// number of requests made to the advert manager.
class AdvertFlow : public FlowFixture
{
protected:
    // The manager is a single shared instance, and the tests compare its total with absolute
    // numbers, so each needs it to stand at zero when the test begins.
    int Requests() const { return Spotwell::Core::SpotwellManager::Instance()->DisplayRequests(); }
};

TEST_F(AdvertFlow, EveryFourthLevelStartAsksForAnAdvert)
{
    Launch();
    ToLevelSelection();
    std::vector<int> counts;
    std::vector<int> requests;
    // From an empty store the first start leaves 3, then 2, then 1. The fourth asks for the advert
    // and leaves 4 instead of 0, and the fifth leaves 3 again without a second request.
    for (int start = 0; start < 5; ++start)
    {
        Run("tap Level1Button");
        ASSERT_EQ(Screen(), 3);
        counts.push_back(Store().GetInt("AdsCount"));
        requests.push_back(Requests());
        // Back to level selection, where Level1Button can be tapped for the next round.
        Run("key escape");
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 4, 3}));
    EXPECT_EQ(requests, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(AdvertFlow, ReloadDoesNotCountButTheNextLevelButtonDoes)
{
    Launch();
    ToLevelSelection();
    // The start brings the count to 3 and the reload must leave it there; the next level then
    // brings it to 2.
    Run("tap Level1Button\ntap ReloadButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_EQ(Store().GetInt("AdsCount"), 3);
    WinLevel();
    Run("tap NextButton");
    EXPECT_EQ(Store().GetInt("AdsCount"), 2);
    // Position 1 is just behind the opening brace, so the level must be the first field of the
    // state.
    EXPECT_EQ(driver->Execute("state").find("\"level\":2"), 1u);
}

TEST_F(AdvertFlow, TheCountCarriesAcrossRuns)
{
    Launch();
    ToLevelSelection();
    // Three starts leave a stored count of 1, and the level is still open when the second run
    // begins.
    Run("tap Level1Button\nkey escape\ntap Level1Button\nkey escape\ntap Level1Button");
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_EQ(Requests(), 1) << "the fourth start came in the second run";
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
}

TEST_F(AdvertFlow, AStoredCountOfZeroOrLessShowsAnAdvertAtOnce)
{
    // The store is filled before Launch so that the game finds these values when it starts. From
    // -3 a single start is enough for a request, and the count restarts at 4 instead of running on
    // below zero.
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetInt("AdsCount", -3);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
}

} // namespace

namespace
{

// The test adverts themselves, as a player meets them: over the level that loads behind them.
class TestAdvertFlow : public FlowFixture
{
protected:
    // A run whose next level start is the one with the advert, past the menus, with the advert's
    // placement ready.
    void LaunchOneStartBeforeTheAdvert(int adsCount = 1)
    {
        // With 1 the very next start brings the advert; with 2 one ordinary start comes first,
        // which lets a test win a level before it meets the advert.
        Seed(
            [adsCount](engine::SettingsStore& store)
            {
                store.SetInt("AdsCount", adsCount);
                store.SetString("Tutorial", "False");
            });
        Launch();
        ToLevelSelection();
        // The wait gives the placement time to become ready. Without it the start goes by with no
        // advert, as the last test here shows.
        Run("wait 2");
    }
    // Each call asks the driver anew, so a kept result is a snapshot and does not follow the game.
    nlohmann::json Advert() { return nlohmann::json::parse(driver->Execute("advert")); }
    // Only for use with a level on show: elsewhere the driver answers with an error line, which is
    // not JSON, and the parse throws.
    nlohmann::json State() { return nlohmann::json::parse(driver->Execute("state")); }
};

TEST_F(TestAdvertFlow, TheFourthLevelStartShowsTheInterstitialAndTheNewLevelIsUnderneath)
{
    Launch();
    ToLevelSelection();
    // Three starts use up the count to 1 and the third level stays open, so winning it and tapping
    // NextButton makes the fourth start.
    Run("wait 2\ntap Level1Button\nkey escape\ntap Level1Button\nkey escape\ntap Level1Button");
    EXPECT_TRUE(Advert()["placement"].is_null());
    WinLevel();
    Run("tap NextButton");
    ASSERT_EQ(Advert()["placement"], "interstitial") << "the fourth start";
    EXPECT_EQ(Screen(), 3);
    EXPECT_EQ(State()["level"], 2) << "the next level loads behind the advert";
    EXPECT_EQ(Text("AdvertBadgeText"), "TEST ADVERT");
    EXPECT_TRUE(Shown("AdvertBackdrop"));
    EXPECT_FALSE(Shown("AdvertCloseButton")) << "the close button comes after a few seconds";
    // The driver's own command ends the advert here, although its close button is not yet shown.
    Run("advert close");
    EXPECT_TRUE(Advert()["placement"].is_null());
    EXPECT_FALSE(Shown("AdvertBackdrop"));
    EXPECT_EQ(Screen(), 3);
    auto state = State();
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["pushes"], 0);
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
    EXPECT_EQ(Text("LevelTitleText"), "Level 2");
    // Winning the level shows that it takes input again once the advert has gone.
    WinLevel();
}

TEST_F(TestAdvertFlow, TheBackKeyAndTapsGoToTheAdvertWhileItIsShown)
{
    LaunchOneStartBeforeTheAdvert();
    Run("tap Level1Button");
    ASSERT_EQ(Advert()["placement"], "interstitial");
    // Taken before the input below, so that the player's place can be compared after it.
    const auto before = State();
    // Tries each way of input in turn: the back key, a held pad button, a swipe and a tap on undo.
    // None may reach the level beneath.
    Run("key escape\npress PadRightButton\nwait 0.5\nrelease PadRightButton\nswipe right\ntap UndoButton");
    EXPECT_EQ(Screen(), 3) << "the back key did not leave the level";
    ASSERT_EQ(Advert()["placement"], "interstitial") << "nor close the advert before it offers its close";
    auto after = State();
    EXPECT_EQ(after["player"], before["player"]);
    EXPECT_EQ(after["pushes"], 0);
    // With the half second held above, about 4.5 seconds have passed since the advert came up,
    // enough for its close to be offered.
    Run("wait 4");
    ASSERT_TRUE(Advert()["canClose"].get<bool>());
    Run("key escape");
    EXPECT_TRUE(Advert()["placement"].is_null()) << "once offered, the back key closes the advert";
    EXPECT_EQ(Screen(), 3) << "and only the advert";
    WinLevel();
}

TEST_F(TestAdvertFlow, LeavingTheGameWhileTheAdvertIsShownLosesNothing)
{
    // A count of 2 goes to 1 at the first start, so the level can be won in peace and NextButton
    // brings the advert.
    LaunchOneStartBeforeTheAdvert(2);
    Run("tap Level1Button");
    WinLevel();
    Run("tap NextButton");
    ASSERT_EQ(Advert()["placement"], "interstitial");
    // Read while the advert is still up: the win must already be in the store, not held back until
    // the advert closes.
    const int maxLevel = Store().GetInt("MaxLevel");
    const int stars = Store().GetInt("StarCollected");
    EXPECT_EQ(maxLevel, 2);
    EXPECT_EQ(stars, 3);
    Run("quit");
    Launch();
    EXPECT_EQ(Store().GetInt("MaxLevel"), maxLevel);
    EXPECT_EQ(Store().GetInt("StarCollected"), stars);
    // The count was set back to 4 before the quit, so the new run does not owe the same advert
    // again.
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
    EXPECT_TRUE(Advert()["placement"].is_null()) << "a new run starts without the advert";
    ToLevelSelection();
    EXPECT_TRUE(Interactable("Level2Button"));
}

TEST_F(TestAdvertFlow, AnAdvertNotYetReadyIsDroppedAndTheLevelStartsAsUsual)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetInt("AdsCount", 1);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    // No wait comes before this start, so the placement is not ready.
    Run("tap Level1Button");
    EXPECT_EQ(Screen(), 3);
    EXPECT_TRUE(Advert()["placement"].is_null());
    // The dropped advert still uses up its turn: the count is back at 4 and the next one is four
    // starts away.
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
}

} // namespace

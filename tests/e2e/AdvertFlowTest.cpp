// The advert counter: every fourth level start, counted across runs; reloads do not count.
#include "FlowFixture.h"
#include "ads/Core/SpotwellManager.h"

namespace
{

// The count lives in the settings store under "AdsCount" and the requests in the SpotwellManager
// singleton, so each test drives the game through Run and then reads both. The count goes down by
// one at a level start, and the start that finds it used up asks for an advert and sets it back to
// 4.
class AdvertFlow : public FlowFixture
{
protected:
    int Requests() const { return Spotwell::Core::SpotwellManager::Instance()->DisplayRequests(); }
};

TEST_F(AdvertFlow, EveryFourthLevelStartAsksForAnAdvert)
{
    Launch();
    ToLevelSelection();
    std::vector<int> counts;
    std::vector<int> requests;
    for (int start = 0; start < 5; ++start)
    {
        Run("tap Level1Button");
        ASSERT_EQ(Screen(), 3);
        counts.push_back(Store().GetInt("AdsCount"));
        requests.push_back(Requests());
        Run("key escape");
    }
    // With nothing stored, the first start already leaves 3. The fourth would reach 0, so it
    // stores 4 and makes the one request; the fifth leaves 3 again.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 4, 3}));
    EXPECT_EQ(requests, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(AdvertFlow, ReloadDoesNotCountButTheNextLevelButtonDoes)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\ntap ReloadButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_EQ(Store().GetInt("AdsCount"), 3);
    WinLevel();
    Run("tap NextButton");
    EXPECT_EQ(Store().GetInt("AdsCount"), 2);
    // Index 1 is just past the opening character, so the level must be the first field of the
    // state.
    EXPECT_EQ(driver->Execute("state").find("\"level\":2"), 1u);
}

TEST_F(AdvertFlow, TheCountCarriesAcrossRuns)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\nkey escape\ntap Level1Button\nkey escape\ntap Level1Button");
    // Three starts have left 1 in the store, so the first start after this relaunch is the one
    // that asks.
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_EQ(Requests(), 1) << "the fourth start came in the second run";
    EXPECT_EQ(Store().GetInt("AdsCount"), 4);
}

TEST_F(AdvertFlow, AStoredCountOfZeroOrLessShowsAnAdvertAtOnce)
{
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

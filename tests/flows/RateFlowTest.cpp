// The rate prompt: a countdown of play time carried across pauses and restarts of the app, the
// dialog at the next screen start after it runs out, and the yes, maybe-later and no answers.
#include "screens/kept/GameRateManager.h"
#include "tests/support/FlowFixture.h"

#include <nlohmann/json.hpp>

namespace
{

class RateFlow : public FlowFixture
{
protected:
    void SetUp() override
    {
        Seed([](engine::SettingsStore& store) { store.SetString("Tutorial", "False"); });
    }

    // A screen start: level selection from the main menu, or the way back.
    bool DialogAtNextScreen()
    {
        if (Screen() == 0)
            Run("touch 540 1460");
        else
            Run("key escape");
        return Shown("GameRateDialog");
    }
};

TEST_F(RateFlow, ShowsAtTheFirstScreenStartAfterFiveMinutesOfPlay)
{
    Launch();
    Run("wait 290");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 11");
    EXPECT_TRUE(DialogAtNextScreen());
    // Shown once: the flag is consumed by the screen that showed it.
    Run("tap RateMaybeButton");
    EXPECT_FALSE(DialogAtNextScreen());
}

TEST_F(RateFlow, PauseStoresTheTimeLeftAndResumeGoesOnFromIt)
{
    Launch();
    Run("wait 100\npause");
    const float left = Store().GetFloat("Game_Rate_Countdown");
    EXPECT_NEAR(left, 199, 1.01);
    Run("wait 50\nresume\nwait 190");
    EXPECT_FALSE(DialogAtNextScreen()) << "a paused app does not count down";
    Run("wait 12");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, PausingOftenNeverMakesTheCountdownFaster)
{
    Launch();
    for (int i = 0; i < 200; ++i)
        Run("wait 0.1\npause\nresume");
    // 20 seconds of play with 200 pauses: no more than 21 steps of the countdown.
    Run("pause");
    EXPECT_GE(Store().GetFloat("Game_Rate_Countdown"), 300 - 22);
}

TEST_F(RateFlow, TheTimeLeftCarriesIntoTheNextRun)
{
    Launch();
    Run("wait 100\npause");
    Launch();
    Run("wait 190");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 12");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, ARunNeverPausedLeavesNothingForTheNext)
{
    Launch();
    Run("wait 200");
    Launch();
    Run("wait 200");
    EXPECT_FALSE(DialogAtNextScreen()) << "the second run starts from the full five minutes";
}

TEST_F(RateFlow, YesOpensTheStorePageAndTheDialogNeverComesBack)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("tap RateYesButton");
    EXPECT_FALSE(Shown("GameRateDialog"));
    EXPECT_EQ(Platform().LastOpenedAddress(), GameRateManager::PlayStoreUrl());
    EXPECT_EQ(Store().GetString("Game_Rate_Never"), "True");
    Run("wait 400");
    EXPECT_FALSE(DialogAtNextScreen());
    Launch();
    Run("wait 400\npause\nresume");
    EXPECT_FALSE(DialogAtNextScreen());
}

// Where the page could not be opened (no browser to start), the player has not rated: the prompt
// comes back after a new countdown instead of being off for good.
TEST_F(RateFlow, YesWhosePageDidNotOpenAsksAgainAfterANewCountdown)
{
    Launch();
    Platform().SetOpensAddresses(false);
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("tap RateYesButton");
    EXPECT_FALSE(Shown("GameRateDialog"));
    EXPECT_EQ(Platform().LastOpenedAddress(), TEST_STORE_PAGE);
    EXPECT_FALSE(Store().HasKey("Game_Rate_Never"));
    Run("wait 295");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 8");
    EXPECT_TRUE(DialogAtNextScreen());
}

// An edition with no page of its own to be rated on (the desktop's and the browser's) never asks.
TEST_F(RateFlow, WithoutAPageToRateOnThePromptNeverAsks)
{
    ::unsetenv("CRATESWITCH_PLAY_STORE_URL");
    EXPECT_EQ(GameRateManager::StorePage(), "");
    Launch();
    Run("wait 301");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("pause\nresume\nwait 400");
    EXPECT_FALSE(DialogAtNextScreen());
}

TEST_F(RateFlow, NoTurnsThePromptOffForGoodAndStopsStoringTheTime)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("pause\nresume");
    const float stored = Store().GetFloat("Game_Rate_Countdown");
    Run("tap RateNoButton");
    EXPECT_TRUE(Platform().LastOpenedAddress().empty());
    Run("wait 400\npause\nresume");
    EXPECT_EQ(Store().GetFloat("Game_Rate_Countdown"), stored);
    EXPECT_FALSE(DialogAtNextScreen());
    Launch();
    Run("wait 400");
    EXPECT_FALSE(DialogAtNextScreen());
}

TEST_F(RateFlow, MaybeLaterGivesAFullNewCountdown)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("tap RateMaybeButton\nwait 295");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 8");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, LeftWithoutAnAnswerItComesBackAfterTheNextResume)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("key escape");
    EXPECT_FALSE(Shown("GameRateDialog"));
    EXPECT_FALSE(DialogAtNextScreen());
    Run("pause\nresume\nwait 1.1");
    EXPECT_TRUE(DialogAtNextScreen());
}

// A pause while the dialog is open (a focus loss on the desktop) raises the flag again; "maybe
// later" still means five full minutes.
TEST_F(RateFlow, MaybeLaterAfterAPauseWhileTheDialogWasOpenGivesAFullNewCountdown)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("pause\nresume\nwait 2\npause\nresume");
    Run("tap RateMaybeButton");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 295");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 8");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, MaybeLaterAfterPausesBeforeTheDialogHoldsIntoTheNextRun)
{
    Launch();
    Run("wait 301\npause\nresume\nwait 1\npause\nresume");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("tap RateMaybeButton\nwait 100");
    // Closed without a pause: the time left stored before the answer must not bring it back.
    Launch();
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 290");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 15");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, PausesDuringTheCountdownAfterMaybeLaterOnlyStopTheClock)
{
    Launch();
    Run("wait 301");
    ASSERT_TRUE(DialogAtNextScreen());
    Run("tap RateMaybeButton");
    for (int i = 0; i < 5; ++i)
        Run("wait 50\npause\nwait 100\nresume");
    EXPECT_FALSE(DialogAtNextScreen());
    // Each resume starts with a step of the countdown: up to a second less per pause.
    Run("wait 38");
    EXPECT_FALSE(DialogAtNextScreen());
    Run("wait 15");
    EXPECT_TRUE(DialogAtNextScreen());
}

TEST_F(RateFlow, TheKeysDoNotPlayTheLevelUnderTheDialog)
{
    Launch();
    ToLevelSelection();
    Run("wait 301\ntap Level1Button");
    ASSERT_TRUE(Shown("GameRateDialog"));
    Run("key right\nwait 0.5\nkey d\nwait 0.5\nkey z\nwait 1");
    EXPECT_EQ(nlohmann::json::parse(driver->Execute("state"))["pushes"].get<int>(), 0);
    Run("tap RateMaybeButton\nkey right\nwait 1");
    EXPECT_TRUE(Shown("SucceedPanel"));
}

} // namespace

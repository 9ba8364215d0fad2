// The success panel: the next level, reload, level selection, main menu, and the congratulations
// after the last level.
#include "art/Palette.h"
#include "engine/ui/Text.h"
#include "tests/support/FlowFixture.h"

#include <nlohmann/json.hpp>

namespace
{

// Runs the game through text commands to its driver and checks what a win and the buttons after it
// lead to. A test prepares the settings store or level 1 before Launch where it needs to, goes
// through level selection into a level, and wins it with WinLevel or with its own presses. Results
// are read from three places: widgets found by name, the settings store, and the JSON of the
// driver's state command.
class NextLevelFlow : public FlowFixture
{
protected:
    nlohmann::json State() { return nlohmann::json::parse(driver->Execute("state")); }
};

TEST_F(NextLevelFlow, WinningShowsTheStarsAndTheNextButtonOpensTheNextLevel)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_EQ(Text("LevelTitleText"), "Level 1");
    EXPECT_EQ(Text("PushesText"), "Pushes: 0");
    // The star texts hold push limits: here three stars allow 1 push and one star allows 3.
    // WinLevel needs a single push, so this win lands exactly on the tightest limit and still
    // earns three stars.
    EXPECT_EQ(Text("Star3Text"), "1");
    EXPECT_EQ(Text("Star1Text"), "3");
    WinLevel();
    EXPECT_EQ(Text("PushesText"), "Pushes: 1");
    // The stars arrive one after another on the panel.
    Run("wait 1");
    EXPECT_TRUE(Shown("SucceedStar3"));
    EXPECT_FALSE(Interactable("UndoButton")) << "a finished level cannot be undone";
    // Both values are checked before any panel button is pressed, because the win itself stores
    // them. MaxLevel becomes the won level plus one, here 1 + 1 = 2.
    EXPECT_EQ(Store().GetInt("Level_1_StarCount"), 3);
    EXPECT_EQ(Store().GetInt("MaxLevel"), 2);
    Run("tap NextButton");
    // The level before was on screen 3 too, so this number alone does not show that the level
    // changed; the state and the title do.
    EXPECT_EQ(Screen(), 3);
    EXPECT_EQ(State()["level"], 2);
    EXPECT_EQ(Text("LevelTitleText"), "Level 2");
    EXPECT_FALSE(Shown("SucceedPanel"));
    // The last level's moves are still in the run's history, but nothing of this level is.
    EXPECT_FALSE(Interactable("UndoButton"));
    Run("press PadUpButton\nwait 0.1\nrelease PadUpButton\nwait 1");
    EXPECT_FALSE(Interactable("UndoButton")) << "a wall: no step was made";
    // The other half of the undo checks: after a reload, one step to the right in this same level
    // brings the button to life, so it was off for want of moves and not because the level had
    // changed.
    WinLevel();
    Run("tap SucceedReloadButton");
    Run("press PadRightButton\nwait 0.1\nrelease PadRightButton\nwait 0.1");
    EXPECT_TRUE(Interactable("UndoButton")) << "a push to take back";
}

TEST_F(NextLevelFlow, MoreThanTheLimitsGiveFewerStars)
{
    // The crate at x = 2 has to reach the switch at x = 5, so the shortest win takes three pushes:
    // to 3, to 4 and to 5.
    WriteLevel(1, "#;#;#;#;#;#;#\n#;P;R; ; ;r;#\n#;#;#;#;#;#;#\n");
    Launch();
    ToLevelSelection();
    // A held direction goes on stepping, so this one press makes all three pushes. The hold must
    // last through the third step, and the wait after it gives the panel time to show its star.
    Run("tap Level1Button\npress PadRightButton\nwait 1.2\nrelease PadRightButton\nwait 1");
    ASSERT_TRUE(Shown("SucceedPanel"));
    EXPECT_EQ(State()["pushes"], 3);
    EXPECT_TRUE(Shown("SucceedStar1"));
    EXPECT_FALSE(Shown("SucceedStar2"));
    EXPECT_EQ(Store().GetInt("Level_1_StarCount"), 1);
}

TEST_F(NextLevelFlow, AfterTheLastLevelTheCongratulationsShowAndNothingElseChanges)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetInt("MaxLevel", LEVEL_COUNT);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    Run("tap Level" + std::to_string(LEVEL_COUNT) + "Button");
    WinLevel();
    // Read after the win and before the tap, so the comparison below covers the next button alone.
    const int ads = Store().GetInt("AdsCount");
    Run("tap NextButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_TRUE(Shown("CongratulationsPanel"));
    EXPECT_FALSE(Shown("SucceedPanel"));
    EXPECT_EQ(State()["level"], LEVEL_COUNT);
    EXPECT_EQ(Store().GetInt("AdsCount"), ads);
    // The win adds one here as after any other level, so the stored value can be one past the last
    // level that exists. Code that reads MaxLevel as a level number has to allow for that.
    EXPECT_EQ(Store().GetInt("MaxLevel"), LEVEL_COUNT + 1);
    Run("tap CongratulationsHomeButton");
    EXPECT_EQ(Screen(), 0);
}

// The first chapter's last level is no longer the game's last: its next button opens level 49.
TEST_F(NextLevelFlow, TheFirstChaptersLastLevelLeadsOnToTheSecondChapter)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetInt("MaxLevel", 48);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    Run("tap Level48Button");
    WinLevel();
    // Checked before the next button is tapped: level 49 is opened by winning 48, not by moving on
    // to it.
    EXPECT_EQ(Store().GetInt("MaxLevel"), 49);
    Run("tap NextButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_FALSE(Shown("CongratulationsPanel"));
    EXPECT_EQ(State()["level"], 49);
}

TEST_F(NextLevelFlow, SuccessPanelButtonsLeadWhereTheySay)
{
    struct Case
    {
        const char* button;
        int screen;
    };
    for (Case c :
         {Case{"SucceedReloadButton", 3}, Case{"SucceedLevelsButton", 2}, Case{"SucceedHomeButton", 0}})
    {
        // Each case launches the game again, since the button before it may have left the game on
        // another screen.
        Launch();
        if (Screen() == 0)
            ToLevelSelection();
        Run("tap Level1Button");
        WinLevel();
        Run(std::string("tap ") + c.button);
        SCOPED_TRACE(c.button);
        EXPECT_EQ(Screen(), c.screen);
        EXPECT_FALSE(Shown("SucceedPanel"));
    }
}

TEST_F(NextLevelFlow, UndoAndTheHudFollowEveryPush)
{
    WriteLevel(1, "#;#;#;#;#;#;#\n#;P;R; ; ;r;#\n#;#;#;#;#;#;#\n");
    Launch();
    ToLevelSelection();
    Run("tap Level1Button\npress PadRightButton\nwait 0.1\nrelease PadRightButton\nwait 0.5");
    EXPECT_EQ(Text("PushesText"), "Pushes: 1");
    Run("tap UndoButton");
    EXPECT_EQ(Text("PushesText"), "Pushes: 0");
    // The push took the player from (1, 1) to (2, 1); one undo brings back the player's cell as
    // well as the count.
    EXPECT_EQ(State()["player"], (nlohmann::json{1, 1}));
    Run("key right\nwait 0.5\nkey z");
    EXPECT_EQ(State()["pushes"], 0) << "z is undo on the keyboard";
}

} // namespace

// A finish exactly on the three-star limit once left the next level's three-star limit in the
// warning colour at its start, as if the last level's pushes were still counted.
TEST_F(NextLevelFlow, AFinishOnALimitLeavesTheNextLevelsLimitsCalmAtItsStart)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    WinLevel();
    // The case means something only when the win is exactly on the limit, so the test stops here
    // if level 1 stops giving three stars for it.
    ASSERT_EQ(Store().GetInt("Level_1_StarCount"), 3) << "one push, on the three-star limit";
    Run("tap NextButton");
    ASSERT_EQ(State()["level"], 2);
    // Looked up once level 2 is in play, so that the text examined is the one on show at its
    // start. The colour is read from the component, as the text helper gives only the words.
    const engine::GameObject* limit = driver->Runtime().World().Find("Star3Text");
    ASSERT_NE(limit, nullptr);
    const engine::Color ink = limit->Get<engine::Text>()->TextColor();
    EXPECT_EQ(ink, Art::Palette::INK) << "no push yet, and the next one keeps three stars";
}

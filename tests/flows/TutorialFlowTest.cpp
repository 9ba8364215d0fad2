// The tutorial played from the main menu to its success panel as a new player would: with the
// pad, with swipes and with the keyboard, through the driver.
#include "tests/support/FlowFixture.h"

namespace
{

class TutorialFlow : public FlowFixture
{
protected:
    // From a fresh install's first touch, through the prompt's Yes, into the tutorial.
    void OpenFromFirstPrompt()
    {
        Launch();
        Run("touch 540 1460");
        ASSERT_TRUE(Shown("TutorialDialog"));
        Run("tap TutorialYesButton");
        ASSERT_EQ(Screen(), 1);
    }
    void ExpectOnlyWindow(int index)
    {
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Shown("TutorialWindow" + std::to_string(i)), i == index) << "window " << i;
    }
    void StepRightWithThePad() { Run("press PadRightButton\nwait 0.1\nrelease PadRightButton\nwait 1.2"); }

    // Walking, pushing, the goal, a swipe and an undo: the script up to its last window.
    void PlayTheLessons()
    {
        ExpectOnlyWindow(0);
        Run("tap TutorialWindow0Button");
        StepRightWithThePad();
        ExpectOnlyWindow(1);
        Run("tap TutorialWindow1Button");
        ExpectOnlyWindow(2);
        Run("tap TutorialWindow2Button");
        StepRightWithThePad();
        ExpectOnlyWindow(3);
        EXPECT_EQ(Text("PushesText"), "Pushes: 1");
        Run("tap TutorialWindow3Button\ntap TutorialWindow4Button");
        ExpectOnlyWindow(5);
        Run("tap TutorialWindow5Button");
        EXPECT_FALSE(Shown("PadPanel")) << "the swipe lesson puts the pad away";
        Run("swipe right\nwait 1.2");
        ExpectOnlyWindow(6);
        EXPECT_EQ(Text("PushesText"), "Pushes: 2");
        EXPECT_TRUE(Interactable("UndoButton"));
        Run("tap TutorialWindow6Button\ntap UndoButton\nwait 0.3");
        EXPECT_EQ(Text("PushesText"), "Pushes: 1");
        ExpectOnlyWindow(-1);
        Run("wait 0.3");
        ExpectOnlyWindow(7);
        Run("tap TutorialWindow7Button");
        ExpectOnlyWindow(-1);
    }

    void ExpectFinishedWithThreeStars()
    {
        ASSERT_TRUE(Shown("SucceedPanel"));
        EXPECT_EQ(Text("PushesText"), "Pushes: 4");
        // The stars arrive one by one once the panel shows, as on a level.
        Run("wait 1.5");
        for (int star = 1; star <= 3; ++star)
            EXPECT_TRUE(Shown("SucceedStar" + std::to_string(star)));
        EXPECT_EQ(Store().GetString("Tutorial"), "False") << "the prompt's answer, not the tutorial";
        EXPECT_FALSE(Store().HasKey("Level_1_StarCount")) << "finishing the tutorial stores nothing";
    }
    void ExpectFinishedAndLeave()
    {
        ExpectFinishedWithThreeStars();
        Run("tap SucceedPlayButton");
        EXPECT_EQ(Screen(), 2);
    }
};

TEST_F(TutorialFlow, PlayedToTheEndWithThePad)
{
    OpenFromFirstPrompt();
    PlayTheLessons();
    Run("tap PadSchemeButton");
    ASSERT_TRUE(Shown("PadPanel"));
    Run("press PadRightButton\nwait 3.1\nrelease PadRightButton\nwait 0.5");
    ExpectFinishedAndLeave();
}

TEST_F(TutorialFlow, PlayedToTheEndWithSwipes)
{
    OpenFromFirstPrompt();
    PlayTheLessons();
    // The last push waits out the success panel's pause and fade as well.
    Run("swipe right\nwait 1.1\nswipe right\nwait 1.1\nswipe right\nwait 1.7");
    ExpectFinishedAndLeave();
}

TEST_F(TutorialFlow, PlayedToTheEndWithTheKeyboard)
{
    OpenFromFirstPrompt();
    Run("key right");
    ExpectOnlyWindow(0); // a walk key under a window does nothing
    // Each window's button answers Enter like every other card's.
    Run("key enter\nkey right\nwait 1.2");
    ExpectOnlyWindow(1);
    Run("key enter\nkey space\nkey d\nwait 1.2\nkey enter\nkey enter\nkey enter");
    Run("key left\nwait 1.2");
    ExpectOnlyWindow(6);
    Run("key z");
    EXPECT_TRUE(Shown("TutorialWindow6")) << "Z under the window presses nothing";
    Run("key enter\nkey z\nwait 0.6");
    ExpectOnlyWindow(7);
    Run("key enter");
    for (int push = 0; push < 4; ++push)
        Run("key right\nwait 1.1");
    ExpectFinishedWithThreeStars();
    // Enter answers the success panel with its play button: on to the levels.
    Run("key enter\nwait 0.5");
    EXPECT_EQ(Screen(), 2);
}

// R presses the reload button, which asks once a push was made, but only where the script lets
// the player walk: under a window, or while the player waits for the undo lesson, it does nothing.
TEST_F(TutorialFlow, RAsksBeforeRestartingWhereThePlayerMayWalk)
{
    OpenFromFirstPrompt();
    Run("tap TutorialWindow0Button\nkey right\nwait 1.2\ntap TutorialWindow1Button\ntap "
        "TutorialWindow2Button\nkey d\nwait 1.2");
    ExpectOnlyWindow(3);
    Run("key r");
    EXPECT_FALSE(Shown("RestartDialog")) << "R under a window";
    Run("tap TutorialWindow3Button\ntap TutorialWindow4Button\ntap TutorialWindow5Button\nkey r");
    ASSERT_TRUE(Shown("RestartDialog"));
    Run("key escape");
    EXPECT_FALSE(Shown("RestartDialog")) << "the back key takes the question back";
    EXPECT_EQ(Screen(), 1);
    Run("key r\ntap RestartNoButton");
    EXPECT_FALSE(Shown("RestartDialog"));
    EXPECT_EQ(Text("PushesText"), "Pushes: 1");

    Run("key left\nwait 1.2\ntap TutorialWindow6Button");
    ExpectOnlyWindow(-1);
    Run("key r");
    EXPECT_FALSE(Shown("RestartDialog")) << "the player waits for the undo lesson";
    Run("key z\nwait 0.6\ntap TutorialWindow7Button\nkey r");
    ASSERT_TRUE(Shown("RestartDialog"));
    Run("key enter\nwait 0.1");
    EXPECT_EQ(Screen(), 1);
    ExpectOnlyWindow(0);
    EXPECT_EQ(Text("PushesText"), "Pushes: 0") << "yes, the default, starts the tutorial over";
}

TEST_F(TutorialFlow, TheHowToPlayButtonOpensItToo)
{
    Seed([](engine::SettingsStore& store) { store.SetString("Tutorial", "False"); });
    Launch();
    Run("tap TutorialButton\ntap TutorialYesButton");
    EXPECT_EQ(Screen(), 1);
    Run("key escape");
    EXPECT_EQ(Screen(), 0) << "the back key returns to the main menu";
}

TEST_F(TutorialFlow, LeavingForTheMainMenuLeavesThePromptForNextTime)
{
    Launch();
    driver->Runtime().Scenes().Load(1);
    Run("wait 0.1\ntap TutorialWindow0Button\ntap HomeButton");
    EXPECT_EQ(Screen(), 0);
    EXPECT_FALSE(Store().HasKey("Tutorial"));
    Run("touch 540 1460");
    EXPECT_TRUE(Shown("TutorialDialog"));
}

} // namespace

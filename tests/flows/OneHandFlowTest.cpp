// The whole game with one hand: from a fresh install to a finished level and on, by the keyboard
// alone and by a game controller alone, through the driver; the ring shows where the focus is.
#include "tests/support/FlowFixture.h"

#include <string>

namespace
{

// Plays one fixed route with two sets of input words and checks at each stop which widget has the
// focus. PlayToTheSecondLevel holds the route and Hand the words, so the keyboard and the
// controller are held to the same behaviour. Focus and ring are read separately, because a touch
// hides the ring while the focus stays. The remaining tests cover that difference, and how Tab
// shares the arrow keys between a level's buttons and its board.
class OneHandFlow : public FlowFixture
{
protected:
    // The name of the widget the dump marks as focused, or "".
    std::string Focused() const
    {
        // The dump is taken anew at each call, so a name is good only until the next command.
        for (const auto& line : driver->Dump())
            if (line["focused"].get<bool>())
                return line["name"].get<std::string>();
        return "";
    }
    bool RingShown() const { return Shown("FocusRingImage"); }

    // The words each hand says a thing with.
    struct Hand
    {
        // The tests fill these by position, and all four are strings, so a changed order would
        // still compile and send the wrong commands.
        std::string confirm, back, down, right;
    };
    void PlayToTheSecondLevel(const Hand& hand)
    {
        // Nothing is seeded first: the tutorial prompt that the route expects belongs to a fresh
        // store.
        Launch();
        Run(hand.confirm);
        ASSERT_TRUE(Shown("TutorialDialog")) << "confirm starts the game as a tap anywhere does";
        EXPECT_EQ(Focused(), "TutorialYesButton");
        EXPECT_TRUE(RingShown());
        // Yes has the focus at first and would lead into the tutorial, so the route moves down to
        // No to reach screen 5.
        Run(hand.down);
        EXPECT_EQ(Focused(), "TutorialNoButton");
        Run(hand.confirm);
        ASSERT_EQ(Screen(), 5);
        EXPECT_EQ(Focused(), "Entry1Button") << "our levels come first";
        Run(hand.confirm);
        ASSERT_EQ(Screen(), 2);
        EXPECT_EQ(Focused(), "Level1Button") << "the level to play next";
        Run(hand.confirm);
        ASSERT_EQ(Screen(), 3);
        // An empty focus is what lets the next direction walk the player instead of moving between
        // buttons.
        EXPECT_EQ(Focused(), "") << "the board has the directions";
        // One step to the right wins level 1; the wait lets the push finish and the panel open.
        Run(hand.right + "\nwait 1");
        ASSERT_TRUE(Shown("SucceedPanel"));
        EXPECT_EQ(Focused(), "NextButton");
        Run(hand.confirm);
        ASSERT_EQ(Screen(), 3);
        EXPECT_EQ(Text("LevelTitleText"), "Level 2");
        Run(hand.back);
        ASSERT_EQ(Screen(), 2);
        // On the way in this was Level1Button; the win has moved the focus on to the next level.
        EXPECT_EQ(Focused(), "Level2Button");
        Run(hand.back);
        ASSERT_EQ(Screen(), 5);
        Run(hand.back);
        EXPECT_EQ(Screen(), 0);
    }
};

TEST_F(OneHandFlow, TheKeyboardAloneGoesFromAFreshInstallToTheSecondLevel)
{
    PlayToTheSecondLevel({"key enter", "key escape", "key down", "key right"});
}

TEST_F(OneHandFlow, AControllerAloneGoesFromAFreshInstallToTheSecondLevel)
{
    PlayToTheSecondLevel({"pad a", "pad b", "pad dpdown", "pad dpright"});
}

TEST_F(OneHandFlow, TheRingHidesAtATouchAndComesBackAtAKey)
{
    Launch();
    Run("key enter");
    ASSERT_TRUE(RingShown());
    Run("tap TutorialNoButton");
    ASSERT_EQ(Screen(), 5);
    EXPECT_FALSE(RingShown()) << "a tap hides it";
    EXPECT_EQ(Focused(), "Entry1Button") << "the focus is kept for the keys";
    Run("key right");
    EXPECT_TRUE(RingShown());
    EXPECT_EQ(Focused(), "Entry1Button") << "the first key only shows it";
}

TEST_F(OneHandFlow, OnALevelTabBringsTheRingToTheButtonsAndBackToTheBoard)
{
    Seed([](engine::SettingsStore& store) { store.SetString("Tutorial", "False"); });
    Launch();
    ToLevelSelection();
    Run("key enter");
    ASSERT_EQ(Screen(), 3);
    Run("key tab");
    // The name is kept as a landmark for the walk below, so the test does not depend on which
    // button Tab reaches first.
    const std::string first = Focused();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(RingShown());
    // With a button in the focus the directions are the focus's, even where it finds none.
    for (const char* way : {"up", "down", "left", "right", "right", "right", "right"})
        Run(std::string("key ") + way);
    // A single step right from the start wins this level, so a right press that got through to the
    // board there would show up as a push.
    EXPECT_NE(Run("state").find("\"pushes\":0"), std::string::npos) << "nothing walked";
    Run("key shift+tab");
    // The arrows may have moved the focus along, so this steps back to the landmark. If the focus
    // falls back to the board first, the loop ends and the assert below reports it.
    while (!Focused().empty() && Focused() != first)
        Run("key shift+tab");
    ASSERT_EQ(Focused(), first);
    std::string seen = first;
    // Gathers the names in tab order, beginning with the button already in focus. The limit of 20
    // ends the loop if Tab never gets back to the board, and the check after it then fails.
    for (int i = 0; i < 20 && !Focused().empty(); ++i)
    {
        Run("key tab");
        seen += " " + Focused();
    }
    EXPECT_EQ(Focused(), "") << "after the last button, the board again: " << seen;
    // Only presence is checked, so the buttons may change places in the tab order.
    for (const char* button : {"LevelsButton", "MusicButton", "ReloadButton", "HelpButton"})
        EXPECT_NE(seen.find(button), std::string::npos) << button << " in " << seen;
    EXPECT_EQ(seen.find("PadRightButton"), std::string::npos) << "the pad is walked, not pressed";
    EXPECT_EQ(seen.find("UndoButton"), std::string::npos) << "nothing to undo yet: " << seen;
    // The focus is empty again, so the same key that moved between buttons above now makes the
    // winning push.
    Run("key right\nwait 1");
    EXPECT_TRUE(Shown("SucceedPanel")) << "at rest the arrows walk";
}

} // namespace

// The back key on every screen: level to level selection, level selection to the collections, the
// collections to the main menu, and the main menu quits. It acts while a dialog is open too.
#include "tests/support/FlowFixture.h"

namespace
{

// Screens are told apart by number: 0 is the main menu, 5 the collections, 2 level selection and 3
// a level.
class BackKeyFlow : public FlowFixture
{
};

TEST_F(BackKeyFlow, EachScreenGoesBackOneStepAndTheMenuQuits)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    ASSERT_EQ(Screen(), 3);
    Run("key escape");
    EXPECT_EQ(Screen(), 2);
    Run("key escape");
    EXPECT_EQ(Screen(), 5);
    Run("key escape");
    EXPECT_EQ(Screen(), 0);
    // Checked just before the last press, so that the quit can only come from the back key on the
    // main menu.
    EXPECT_FALSE(Platform().QuitRequested());
    Run("key escape");
    EXPECT_TRUE(Platform().QuitRequested());
}

TEST_F(BackKeyFlow, ActsWhileADialogIsOpen)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    WinLevel();
    Run("key escape");
    EXPECT_EQ(Screen(), 2);
    // One won level does not bring enough stars here, so the button opens a dialog, and the back
    // key must then leave the whole screen.
    Run("tap NextButton");
    ASSERT_TRUE(Shown("StarsNeededDialog"));
    Run("key escape");
    EXPECT_EQ(Screen(), 5);
}

TEST_F(BackKeyFlow, TheDriverStopsWhenTheGameQuits)
{
    Launch();
    // Had the second command run, it would have printed a line with the screen's name, so empty
    // output proves that the driver stopped.
    std::istringstream in("key escape\nscreen\n");
    std::ostringstream out;
    driver->Run(in, out);
    EXPECT_TRUE(Platform().QuitRequested());
    EXPECT_EQ(out.str(), "") << "nothing runs after the quit";
}

TEST_F(BackKeyFlow, BadCommandsAreReportedAndTheDriverGoesOn)
{
    Launch();
    EXPECT_EQ(driver->Execute("jump"), "error: unknown command \"jump\"\n");
    EXPECT_EQ(driver->Execute("tap Nowhere"), "error: no widget named \"Nowhere\"\n");
    // This widget exists but is hidden, which gets another message than a name that is not found.
    EXPECT_EQ(driver->Execute("tap TutorialYesButton"), "error: widget \"TutorialYesButton\" is not shown\n");
    EXPECT_EQ(driver->Execute("state"), "error: no level is on show\n");
    // An rfind from position 0 asks only whether the answer starts with "error: ", which leaves
    // the rest of the wording free.
    EXPECT_EQ(driver->Execute("swipe sideways").rfind("error: ", 0), 0u);
    EXPECT_EQ(driver->Execute("wait soon").rfind("error: ", 0), 0u);
    EXPECT_EQ(driver->Execute("key f2").rfind("error: ", 0), 0u);
    EXPECT_EQ(driver->Execute("touch 1").rfind("error: ", 0), 0u);
    EXPECT_EQ(driver->Execute("release Anything"), "error: no finger is down\n");
    // After all the refused commands the driver still answers, and none of them has left the main
    // menu.
    EXPECT_EQ(driver->Execute("screen"), "0 Main Menu\n");
}

} // namespace

// Level selection as a player walks it: locks, stars, the star total and the page requirements.
#include "level/LevelCatalog.h"
#include "tests/support/FlowFixture.h"

namespace
{

// Plays level selection through scripted taps and keys, then reads the result back from named
// widgets. A test starts from an empty store or seeds progress before Launch, goes to level
// selection, sends its steps through Run and checks texts, visibility, whether buttons can be
// pressed and which screen is open. The level numbers in the checks rest on pages of sixteen
// levels in rows of four. The keyboard tests at the end build on the same fixture and add a
// look-up of the focused widget.
class LevelSelectFlow : public FlowFixture
{
protected:
    // Counts the filled star widgets shown on one level's button, 0 to 3. It gives the number
    // only, not which of the three places are filled.
    int FilledStars(int level) const
    {
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            shown += Shown("Level" + std::to_string(level) + "Star" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
};

TEST_F(LevelSelectFlow, FreshInstallOpensTheFirstLevelOnly)
{
    Launch();
    ToLevelSelection();
    EXPECT_EQ(Text("TitleText"), "LEVEL SELECT");
    // Three stars can be earned per level, so the total is out of 3 * LEVEL_COUNT.
    EXPECT_EQ(Text("StarCounterText"), OutOf(0, 3 * LEVEL_COUNT));
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    EXPECT_TRUE(Interactable("Level1Button"));
    EXPECT_EQ(Text("Level1Number"), "1");
    EXPECT_FALSE(Shown("Level1StarEmpty3")) << "a level never played has no star places yet";
    EXPECT_TRUE(Shown("Level1NextRing"));
    EXPECT_EQ(FilledStars(1), 0);
    EXPECT_FALSE(Interactable("Level2Button"));
    EXPECT_FALSE(Shown("Level2Number"));
    EXPECT_TRUE(Shown("Level2Lock"));
    EXPECT_FALSE(Interactable("PreviousButton"));
    EXPECT_TRUE(Interactable("NextButton"));
    // The tap is sent although the button is not interactable: screen 2 is level selection, so
    // staying there shows that the lock holds against real input too.
    Run("tap Level2Button");
    EXPECT_EQ(Screen(), 2) << "a locked level does not open";
}

TEST_F(LevelSelectFlow, FinishingALevelShowsItsStarsAndUnlocksTheNext)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    WinLevel();
    Run("tap SucceedLevelsButton");
    // The checks below read this screen's widgets, so the test stops here if the win did not lead
    // back to level selection.
    ASSERT_EQ(Screen(), 2);
    EXPECT_EQ(FilledStars(1), 3);
    EXPECT_TRUE(Interactable("Level2Button"));
    EXPECT_FALSE(Shown("Level2Lock"));
    EXPECT_EQ(FilledStars(2), 0);
    EXPECT_EQ(Text("StarCounterText"), OutOf(3, 3 * LEVEL_COUNT));
    EXPECT_FALSE(Interactable("Level3Button"));
}

TEST_F(LevelSelectFlow, TooFewStarsForTheNextPageShowTheDialogWithBothCounts)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    WinLevel();
    Run("tap SucceedLevelsButton\ntap NextButton");
    ASSERT_TRUE(Shown("StarsNeededDialog"));
    // The requirements are indexed from 0, so entry 1 belongs to page 2. Reading it from the
    // catalog keeps the test right when the number is retuned.
    const int needed = TileTool::Data::PAGE_STARS_REQUIRED[1];
    EXPECT_NE(Text("StarsNeededText").find(std::to_string(needed) + " stars"), std::string::npos)
        << Text("StarsNeededText");
    EXPECT_NE(Text("StarsNeededText").find("You have 3 so far"), std::string::npos)
        << Text("StarsNeededText");
    // The refused tap must leave the page where it was, behind the dialog.
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    Run("tap StarsNeededOkButton");
    EXPECT_FALSE(Shown("StarsNeededDialog"));
    EXPECT_TRUE(Shown("Level1Button"));
}

TEST_F(LevelSelectFlow, EnoughStarsOpenTheNextPageAndTheFirstVisitJumpsToTheLatestLevel)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            // Level 20 is the highest one open. With sixteen levels a page it lies on page 2,
            // which is why the first visit lands there and not on page 1.
            store.SetInt("MaxLevel", 20);
            store.SetInt("StarCollected", 40);
            // Two levels with 3 stars and seventeen with 2 make 6 + 34 = 40, the total stored
            // above. Keep the two in step when changing either.
            for (int level = 1; level <= 19; ++level)
                store.SetInt("Level_" + std::to_string(level) + "_StarCount", level <= 2 ? 3 : 2);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    EXPECT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    EXPECT_TRUE(Interactable("Level20Button"));
    EXPECT_FALSE(Interactable("Level21Button"));
    EXPECT_FALSE(Shown("Level1Button"));
    Run("tap NextButton");
    EXPECT_TRUE(Shown("StarsNeededDialog")) << "the third page needs 64";
    Run("tap StarsNeededOkButton\ntap PreviousButton");
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    EXPECT_TRUE(Shown("Level1Button"));
    // Going forward again from page 1 puts the second page's requirement to the test, which the
    // first visit did not do by a tap; 40 stars meet it.
    Run("tap NextButton");
    EXPECT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    EXPECT_FALSE(Shown("StarsNeededDialog"));
    // Leaving and coming back reopens the page last shown, not the latest level's.
    Run("tap PreviousButton\nkey escape\nkey escape\ntouch 540 1460\ntap Entry1Button");
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
}

TEST_F(LevelSelectFlow, AllLevelsFinishedOpensTheLastPage)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            // One past the last level, as no level with that number exists: the page has to be
            // held to the last one. No stars are seeded, so the page opened on arrival does not
            // depend on them.
            store.SetInt("MaxLevel", LEVEL_COUNT + 1);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    EXPECT_EQ(Text("PageText"), OutOf(PAGE_COUNT, PAGE_COUNT));
    EXPECT_TRUE(Interactable("Level" + std::to_string(LEVEL_COUNT) + "Button"));
    EXPECT_FALSE(Interactable("NextButton"));
}

// Progress kept from the first chapter (48 levels, every one finished): the game stored 49 as the
// highest level then, which now opens the first level of the second chapter, on its own page.
TEST_F(LevelSelectFlow, AFirstChapterFinishedOpensTheSecondChaptersFirstLevel)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetInt("MaxLevel", 49);
            for (int level = 1; level <= 48; ++level)
                store.SetInt("Level_" + std::to_string(level) + "_StarCount", 2);
            store.SetInt("StarCollected", 96);
            store.SetString("Tutorial", "False");
        });
    Launch();
    ToLevelSelection();
    // Levels 1 to 48 fill three pages of sixteen, so level 49 is the first on page 4.
    EXPECT_EQ(Text("PageText"), OutOf(4, PAGE_COUNT));
    EXPECT_TRUE(Interactable("Level49Button"));
    EXPECT_TRUE(Shown("Level49NextRing"));
    EXPECT_FALSE(Interactable("Level50Button"));
    EXPECT_EQ(Text("StarCounterText"), OutOf(96, 3 * LEVEL_COUNT));
    Run("tap NextButton");
    EXPECT_TRUE(Shown("StarsNeededDialog")) << "the fifth page needs 128";
    Run("tap StarsNeededOkButton\ntap Level49Button");
    EXPECT_EQ(Screen(), 3);
    EXPECT_EQ(Text("LevelTitleText"), "Level 49");
}

} // namespace

// The keyboard walks the grid; past its side edge (never past a locked level) the page turns, the
// focus keeping its row; Page Up and Page Down turn it keeping the place.
class LevelSelectKeysFlow : public LevelSelectFlow
{
protected:
    // Returns the name of the first widget the driver's dump marks as focused, or an empty string
    // when none is, which then fails a comparison with a widget name.
    std::string Focused() const
    {
        for (const auto& line : driver->Dump())
            if (line["focused"].get<bool>())
                return line["name"].get<std::string>();
        return "";
    }
};

TEST_F(LevelSelectKeysFlow, PagesTurnPastTheEdgeAndWithPageUpAndDown)
{
    Seed(
        [](engine::SettingsStore& store)
        {
            store.SetString("Tutorial", "False");
            store.SetInt("MaxLevel", 20);
            for (int level = 1; level <= 14; ++level)
                store.SetInt("Level_" + std::to_string(level) + "_StarCount", 3);
            store.SetInt("StarCollected", 42);
        });
    Launch();
    ToLevelSelection();
    ASSERT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    EXPECT_EQ(Focused(), "Level20Button") << "the level to play next";
    // Level 17 is the first in its row, so the focus reaches the left edge here without the page
    // turning; the next press goes past it.
    Run("key left\nkey left\nkey left\nkey left");
    EXPECT_EQ(Focused(), "Level17Button");
    EXPECT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    Run("key left");
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    EXPECT_EQ(Focused(), "Level4Button") << "the row's far end, where it came in";
    Run("key right");
    EXPECT_EQ(Text("PageText"), OutOf(2, PAGE_COUNT));
    EXPECT_EQ(Focused(), "Level17Button");
    // 42 stars are enough for page 2 but not for the 64 of page 3, so the key meets the same
    // dialog as a tap on the next button.
    Run("key pagedown");
    ASSERT_TRUE(Shown("StarsNeededDialog")) << "the third page needs 64 stars";
    EXPECT_EQ(Focused(), "StarsNeededOkButton");
    Run("key enter");
    EXPECT_FALSE(Shown("StarsNeededDialog"));
    EXPECT_EQ(Focused(), "Level17Button") << "back where it was";
    // Unlike the left arrow, which came in at level 4, Page Up keeps the column as well: 17 - 16 =
    // 1.
    Run("key pageup");
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    EXPECT_EQ(Focused(), "Level1Button") << "the same place on the page";
    Run("key enter");
    EXPECT_EQ(Screen(), 3);
}

TEST_F(LevelSelectKeysFlow, ALockedLevelIsNoEdge)
{
    Launch();
    ToLevelSelection();
    // On a fresh install level 2 is locked, so there is nothing to the right of level 1 to move
    // to.
    Run("key right\nkey right\nkey right");
    EXPECT_EQ(Text("PageText"), OutOf(1, PAGE_COUNT));
    // With no stars, an attempt to turn the page would bring up this dialog, so its absence shows
    // that none was made.
    EXPECT_FALSE(Shown("StarsNeededDialog"));
    EXPECT_EQ(Focused(), "Level1Button");
    Run("key down");
    EXPECT_NE(Focused(), "Level1Button") << "down to the buttons below the grid";
}

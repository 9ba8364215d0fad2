// Collections through the whole game headless, as a player meets them: from the menu to the
// collections, a file dropped on the window opens its levels as pictures, any level plays under
// classic rules, a win keeps the best and offers the solution for the clipboard, a refused level
// says why, a paste keeps a level, and a later run finds it all again. Every board here is written
// for these tests.
#include "engine/input/Input.h"
#include "tests/support/FlowFixture.h"

#include <fstream>

namespace
{

// 1 takes three moves and two pushes; 2 has no player; 3 takes one push.
const char* COLLECTION = R"(Collection: Mine
Author: Me

Corridor
#######
#@ $ .#
#######

Lost
#####
# $.#
#####

Short
#####
#@$.#
#####
)";

// A title line and one board, with no collection header, so the collection's name has to come from
// the game.
const char* ONE_LEVEL = "Pasted one\n######\n#@ $.#\n######\n";

class CollectionsFlow : public FlowFixture
{
protected:
    std::filesystem::path WriteCollection()
    {
        // The file lies beside the data folder, not in it, as a player's own file would.
        const std::filesystem::path file = DataDir().parent_path() / "mine.sok";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file) << COLLECTION;
        return file;
    }
    void Drop(const std::filesystem::path& file)
    {
        // The arrival only goes into the input; the short wait runs the frames that act on it.
        driver->Runtime().GetInput().FileArrived(file);
        Run("wait 0.1");
    }
    // Takes one letter for each step: r, l and u, with anything else read as down. Each key gets
    // half a second before the next, and the last wait leaves time for the panel that follows a
    // win.
    void Move(const std::string& keys)
    {
        for (char key : keys)
            Run(std::string("key ") +
                (key == 'r'   ? "right"
                 : key == 'l' ? "left"
                 : key == 'u' ? "up"
                              : "down") +
                "\nwait 0.5");
        Run("wait 1");
    }
};

TEST_F(CollectionsFlow, ADroppedFileShowsItsLevelsAndAnyLevelPlaysToAKeptBest)
{
    Launch();
    ToCollections();
    // The game's own levels hold the first entry, so a player's first collection appears as
    // Entry2.
    EXPECT_EQ(Text("Entry1Title"), "Crate Switch levels");
    EXPECT_FALSE(Shown("Entry2Button")) << "no collection yet";
    Drop(WriteCollection());
    ASSERT_EQ(Screen(), 6);
    EXPECT_EQ(Text("TitleText"), "Mine");
    // The refused level counts among the three.
    EXPECT_EQ(Text("DetailText"), "Me \u00B7 3 levels, 0 solved");
    EXPECT_TRUE(Shown("Cell1Board"));
    EXPECT_FALSE(Shown("Cell2Board")) << "a refused level has no picture";
    EXPECT_EQ(Text("Cell2Number"), "2 !");
    EXPECT_FALSE(Shown("Cell4Button"));

    Run("tap Cell2Button");
    ASSERT_TRUE(Shown("AlertDialog"));
    EXPECT_NE(Text("AlertText").find("the board has no player"), std::string::npos) << Text("AlertText");
    Run("tap AlertOkButton");

    Run("tap Cell3Button");
    ASSERT_EQ(Screen(), 3);
    EXPECT_EQ(Text("LevelTitleText"), "Mine 3: Short");
    // In Short the crate stands between the player and the goal, so a single push to the right
    // wins.
    Move("r");
    ASSERT_TRUE(Shown("SucceedPanel"));
    EXPECT_TRUE(Shown("CopySolutionButton"));
    Run("tap CopySolutionButton");
    // In the usual solution notation a capital letter is a push and a small one a plain move.
    EXPECT_EQ(Platform().ClipboardText(), "R");
    Run("tap NextButton");
    EXPECT_EQ(Screen(), 6) << "after the last level, back to the collection";
    EXPECT_TRUE(Shown("Cell3Solved"));
    EXPECT_FALSE(Shown("Cell1Solved"));
    EXPECT_EQ(Text("DetailText"), "Me \u00B7 3 levels, 1 solved");

    Run("tap Cell1Button");
    // In Corridor the first step only closes the gap; the second and third push the crate onto the
    // goal, giving three moves and two pushes.
    Move("rrr");
    ASSERT_TRUE(Shown("SucceedPanel"));
    EXPECT_EQ(Text("BestText"), "Best pushes: 2 (3 moves)");
    Run("tap SucceedLevelsButton");
    EXPECT_EQ(Screen(), 6);
    Run("key escape");
    EXPECT_EQ(Screen(), 5);
    EXPECT_EQ(Text("Entry2Title"), "Mine");
    EXPECT_EQ(Text("Entry2Detail"), "Me \u00B7 3 levels, 2 solved");
    // The default of 1 covers a store in which the key was never written.
    EXPECT_EQ(Store().GetInt("MaxLevel", 1), 1) << "a collection's level unlocks none of ours";
}

TEST_F(CollectionsFlow, TheBackKeyOfACollectionsLevelLeadsToItsCollection)
{
    Launch();
    ToCollections();
    Drop(WriteCollection());
    Run("tap Cell1Button");
    ASSERT_EQ(Screen(), 3);
    Run("key escape");
    EXPECT_EQ(Screen(), 6);
    Run("key escape");
    EXPECT_EQ(Screen(), 5);
    Run("key escape");
    EXPECT_EQ(Screen(), 0);
}

TEST_F(CollectionsFlow, APasteOnTheCollectionsKeepsALevelAndALaterRunFindsIt)
{
    Launch();
    ToCollections();
    Platform().SetClipboardText(ONE_LEVEL);
    // The shortcut takes its text from the clipboard filled just above.
    Run("key ctrl+v\nwait 0.1");
    ASSERT_EQ(Screen(), 6);
    EXPECT_EQ(Text("TitleText"), "Pasted");
    Run("key escape");

    // The back key has returned to the collections, so the refused paste below must leave the
    // player on screen 5 with an alert.
    Platform().SetClipboardText("Nothing here is a level.\n");
    Run("tap PasteButton\nwait 0.1");
    EXPECT_EQ(Screen(), 5);
    ASSERT_TRUE(Shown("AlertDialog"));
    EXPECT_NE(Text("AlertText").find("it holds no board of a level"), std::string::npos) << Text("AlertText");
    Run("tap AlertOkButton\ntap Entry1Button");
    ASSERT_EQ(Screen(), 2);
    Platform().SetClipboardText(ONE_LEVEL);
    // Level selection gets both the clipboard text and the paste event, and must still stay where
    // it is.
    driver->Runtime().GetInput().Pasted(ONE_LEVEL);
    Run("wait 0.1");
    EXPECT_EQ(Screen(), 2) << "a paste elsewhere is no collection";

    // A second run on the same stored data, which has to list the pasted level without a new
    // paste.
    Launch();
    ToCollections();
    EXPECT_EQ(Text("Entry2Title"), "Pasted");
    Run("tap Entry2Button");
    ASSERT_EQ(Screen(), 6);
    Run("tap Cell1Button");
    // The title joins the collection's name, the level's number in it and the level's own title.
    EXPECT_EQ(Text("LevelTitleText"), "Pasted 1: Pasted one");
}

TEST_F(CollectionsFlow, AFileThatCannotBeReadIsSaidOnTheScreenItWasDroppedOn)
{
    Launch();
    ToLevelSelection();
    // No test writes this file, so reading it has to fail. The alert must come up over level
    // selection, without a change of screen.
    Drop(DataDir().parent_path() / "none.sok");
    EXPECT_EQ(Screen(), 2);
    ASSERT_TRUE(Shown("AlertDialog"));
    EXPECT_NE(Text("AlertText").find("none.sok cannot be read: it was not found"), std::string::npos)
        << Text("AlertText");
}

} // namespace

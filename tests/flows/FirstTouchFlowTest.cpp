// The main menu's first touch: the tutorial is offered once, then touches open the collections.
#include "tests/support/FlowFixture.h"

namespace
{

// Follows the main menu from a fresh install: touches, the tutorial question, its answers and the
// screens they lead to. The stored Tutorial setting links the tests, as the question comes on a
// touch only while that setting is missing. The last two tests watch the menu's walking figure and
// check that widget names are unique on each screen visited.
class FirstTouchFlow : public FlowFixture
{
};

TEST_F(FirstTouchFlow, FreshInstallOffersTheTutorialAndNoOpensTheCollections)
{
    Launch();
    EXPECT_FALSE(Shown("TutorialDialog"));
    Run("touch 540 1460");
    EXPECT_TRUE(Shown("TutorialDialog"));
    EXPECT_EQ(Screen(), 0);
    // Showing the question does not count as an answer; the setting appears only once a button is
    // pressed.
    EXPECT_FALSE(Store().HasKey("Tutorial"));
    Run("tap TutorialNoButton");
    EXPECT_EQ(Screen(), 5);
    EXPECT_EQ(Store().GetString("Tutorial"), "False");

    Run("key escape");
    ASSERT_EQ(Screen(), 0);
    Run("touch 540 1460");
    EXPECT_EQ(Screen(), 5) << "later touches go straight to the collections";
}

TEST_F(FirstTouchFlow, YesOpensTheTutorial)
{
    Launch();
    Run("touch 540 1460");
    Run("tap TutorialYesButton");
    EXPECT_EQ(Screen(), 1);
    EXPECT_TRUE(Shown("TutorialWindow0"));
    // Yes stores the same "False" as No: the setting records that the question need not come
    // again, not which answer was given.
    EXPECT_EQ(Store().GetString("Tutorial"), "False");
}

TEST_F(FirstTouchFlow, TheAnswerIsRememberedAcrossRuns)
{
    Launch();
    // Getting this far on a fresh install answers the question on the way.
    ToLevelSelection();
    Launch();
    Run("touch 540 1460");
    EXPECT_EQ(Screen(), 5);
}

TEST_F(FirstTouchFlow, TutorialButtonStillOffersItAndNoThenOnlyCloses)
{
    Launch();
    ToCollections();
    Run("key escape\ntap TutorialButton");
    EXPECT_TRUE(Shown("TutorialDialog"));
    Run("tap TutorialNoButton");
    EXPECT_FALSE(Shown("TutorialDialog"));
    EXPECT_EQ(Screen(), 0);
}

TEST_F(FirstTouchFlow, TouchesOnTheMenuButtonsDoNotStartTheGame)
{
    Launch();
    // The music is tapped twice so that it ends as it began.
    Run("tap MusicButton\ntap MusicButton\ntap OptionsButton\ntap OptionsDoneButton");
    EXPECT_FALSE(Shown("TutorialDialog"));
    EXPECT_EQ(Screen(), 0);
}

TEST_F(FirstTouchFlow, TheFigureWalksItsCratePastThePlayHintAndStops)
{
    Launch();
    // Twelve seconds are enough for the whole walk; the same position after five more shows that
    // it has ended.
    Run("wait 12");
    engine::GameObject* figure = driver->Runtime().World().Find("MenuPlayer");
    engine::GameObject* crate = driver->Runtime().World().Find("MenuCrate");
    ASSERT_TRUE(figure && crate);
    EXPECT_FLOAT_EQ(figure->Position().x, 6.5f);
    // The crate rests exactly one unit ahead of the figure that pushed it.
    EXPECT_FLOAT_EQ(crate->Position().x, 7.5f);
    Run("wait 5");
    EXPECT_FLOAT_EQ(figure->Position().x, 6.5f);
}

TEST_F(FirstTouchFlow, EveryWidgetOfEveryScreenHasANameOfItsOwn)
{
    Launch();
    // Counts each name in the driver's dump and returns those found more than once, so an empty
    // list means all are unique. Commands address widgets by name, so a shared name would be
    // ambiguous.
    auto names = [this]
    {
        std::map<std::string, int> seen;
        for (const auto& line : driver->Dump())
            ++seen[line["name"].get<std::string>()];
        std::vector<std::string> twice;
        for (auto& [name, count] : seen)
            if (count > 1)
                twice.push_back(name);
        return twice;
    };
    EXPECT_EQ(names(), std::vector<std::string>{}) << "main menu";
    ToCollections();
    EXPECT_EQ(names(), std::vector<std::string>{}) << "collections";
    Run("tap Entry1Button");
    EXPECT_EQ(names(), std::vector<std::string>{}) << "level selection";
    Run("tap Level1Button");
    EXPECT_EQ(names(), std::vector<std::string>{}) << "level";
    // Three steps back: from the level to the level selection, the collections and the main menu.
    Run("key escape\nkey escape\nkey escape\ntap TutorialButton\ntap TutorialYesButton");
    ASSERT_EQ(Screen(), 1);
    EXPECT_EQ(names(), std::vector<std::string>{}) << "tutorial";
}

} // namespace

// The control scheme chosen in the options: the pad shows on the level screen only while it is
// the scheme, swipes move the player only while they are, and the choice is kept.
#include "engine/ui/Image.h"
#include "tests/support/FlowFixture.h"

#include <nlohmann/json.hpp>

namespace
{

// Plays the options and the level screen through driver commands and reads the outcome back from
// icon tints, stored settings, shown widgets and the push count in the driver's state. Each test
// launches the game itself before its first command. A second launch within a test stands for the
// next run, so what holds after it must come from the settings store.
class ControlsFlow : public FlowFixture
{
protected:
    int Pushes() { return nlohmann::json::parse(driver->Execute("state"))["pushes"].get<int>(); }
    // Gives the tint a name so that a failed comparison reads well: black marks the chosen
    // scheme's icon, half-transparent white the other. The colours are compared exactly, so a
    // slightly different shade is "other". The icon must name an object in the world that carries
    // an Image.
    std::string Tint(const std::string& icon)
    {
        engine::GameObject* object = driver->Runtime().World().Find(icon);
        const engine::Color tint = object->Get<engine::Image>()->Tint();
        return tint == engine::Color{0, 0, 0, 1}      ? "black"
               : tint == engine::Color{1, 1, 1, 0.5f} ? "half"
                                                      : "other";
    }
};

TEST_F(ControlsFlow, FreshInstallUsesThePadAndIgnoresSwipes)
{
    Launch();
    Run("tap OptionsButton");
    EXPECT_EQ(Tint("PadOptionIcon"), "black");
    EXPECT_EQ(Tint("SwipeOptionIcon"), "half");
    Run("tap OptionsDoneButton");
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_TRUE(Shown("PadUpButton"));
    // The half second lets a move that did start be counted before the pushes are read.
    Run("swipe right\nwait 0.5");
    EXPECT_EQ(Pushes(), 0);
}

TEST_F(ControlsFlow, ChoosingSwipesHidesThePadOnTheNextLevelScreen)
{
    Launch();
    Run("tap OptionsButton\ntap SwipeOptionButton");
    EXPECT_EQ(Tint("SwipeOptionIcon"), "black");
    EXPECT_EQ(Tint("PadOptionIcon"), "half");
    // The scheme is kept as two strings that must stay opposite, so both are checked.
    EXPECT_EQ(Store().GetString("SwipeControl"), "True");
    EXPECT_EQ(Store().GetString("OnscreenControl"), "False");
    Run("tap OptionsDoneButton");
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_FALSE(Shown("PadUpButton"));
    EXPECT_FALSE(Shown("PadPanel"));
    EXPECT_EQ(driver->Execute("tap PadRightButton"), "error: widget \"PadRightButton\" is not shown\n");
    WinLevel(true);
}

TEST_F(ControlsFlow, TheChoiceIsKeptForTheNextRunAndCanBeUndone)
{
    Launch();
    Run("tap OptionsButton\ntap SwipeOptionButton");
    Launch();
    Run("tap OptionsButton");
    EXPECT_EQ(Tint("SwipeOptionIcon"), "black");
    Run("tap PadOptionButton\ntap OptionsDoneButton");
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_TRUE(Shown("PadUpButton"));
    WinLevel(false);
}

TEST_F(ControlsFlow, KeysFollowTheSchemeToo)
{
    // The crate starts in column 2 and its target is in column 5. Two steps right bring it to
    // column 4, so the level is still unfinished when the pushes are read.
    WriteLevel(1, "#;#;#;#;#;#;#\n#;P;R; ; ;r;#\n#;#;#;#;#;#;#\n");
    Launch();
    Run("tap OptionsButton\ntap SwipeOptionButton\ntap OptionsDoneButton");
    ToLevelSelection();
    Run("tap Level1Button\nkey d\nwait 0.5\nkey right\nwait 0.5");
    EXPECT_EQ(Pushes(), 2);
}

} // namespace

namespace
{

class ControlsMarkFlow : public FlowFixture
{
};

TEST_F(ControlsMarkFlow, TheChosenSchemeCarriesATickAndTheOtherNone)
{
    Launch();
    Run("tap OptionsButton");
    EXPECT_TRUE(Shown("PadOptionMark"));
    EXPECT_FALSE(Shown("SwipeOptionMark"));
    Run("tap SwipeOptionButton");
    EXPECT_FALSE(Shown("PadOptionMark"));
    EXPECT_TRUE(Shown("SwipeOptionMark"));
    Launch();
    Run("tap OptionsButton");
    EXPECT_TRUE(Shown("SwipeOptionMark")) << "the tick follows the stored choice";
}

} // namespace

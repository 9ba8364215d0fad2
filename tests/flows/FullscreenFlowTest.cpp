// Full screen from the keyboard (F11, Alt+Enter), a controller's binding or the options' switch,
// on any screen: the platform is asked, and the choice is kept for the next run.
#include "tests/support/FlowFixture.h"

namespace
{

class FullscreenFlow : public FlowFixture
{
protected:
    std::string Kept() { return Store().GetString("Window_Fullscreen"); }
};

TEST_F(FullscreenFlow, F11AndAltEnterTurnItOverOnEveryScreen)
{
    Launch();
    EXPECT_FALSE(Platform().IsFullscreen());
    Run("key f11");
    EXPECT_TRUE(Platform().IsFullscreen());
    EXPECT_EQ(Kept(), "True");
    ToLevelSelection();
    Run("tap Level1Button\nkey alt+enter");
    EXPECT_FALSE(Platform().IsFullscreen()) << "on the level screen too";
    EXPECT_EQ(Kept(), "False");
}

TEST_F(FullscreenFlow, TheOptionsSwitchShowsAndTurnsItOver)
{
    Launch();
    Run("tap OptionsButton");
    EXPECT_EQ(Widget("FullscreenOptionBox")["picture"], "icon_switch_off");
    Run("tap FullscreenOptionButton");
    EXPECT_TRUE(Platform().IsFullscreen());
    EXPECT_EQ(Kept(), "True");
    EXPECT_EQ(Widget("FullscreenOptionBox")["picture"], "icon_switch_on");
    // Turned over from elsewhere while the options are open, the switch follows.
    Run("key f11\nwait 0.1");
    EXPECT_EQ(Widget("FullscreenOptionBox")["picture"], "icon_switch_off");
}

} // namespace

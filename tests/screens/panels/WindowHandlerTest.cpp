// Panels shown and hidden through their widget group, and delayed shows.
#include "screens/panels/WindowHandler.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGroup.h"

#include <gtest/gtest.h>

namespace
{

class WindowHandlerTest : public ::testing::Test
{
protected:
    engine::Runtime runtime;
    engine::HeadlessRunner runner{runtime};

    // The default is set between BeginBuild and EndBuild, before the first frame, because the
    // group takes it over when the screen starts. Tests therefore run a Step before they look at
    // the group.
    WindowHandler& Panel(bool defaultVisible)
    {
        runtime.World().BeginBuild();
        engine::GameObject& panel = runtime.World().Create("Panel");
        // Covers the whole screen, so a shown panel lies over anything a test taps.
        panel.Add<engine::Image>().SetRect({0, 0, 1080, 1920});
        panel.Add<engine::WidgetGroup>();
        auto& handler = panel.Add<WindowHandler>();
        handler.defaultVisible = defaultVisible;
        runtime.World().EndBuild();
        return handler;
    }
    // Relies on Panel having added a group; there is no check for a missing one.
    engine::WidgetGroup& Group(WindowHandler& panel) { return *panel.Object().Get<engine::WidgetGroup>(); }
};

TEST_F(WindowHandlerTest, FlagReportsTheDefaultBeforeTheScreenStartsAndTheGroupFollowsAtStart)
{
    WindowHandler& panel = Panel(false);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(Group(panel).Alpha(), 1.0f) << "the group keeps its layout until the screen starts";
    runner.Step();
    EXPECT_EQ(Group(panel).Alpha(), 0.0f);
    EXPECT_FALSE(Group(panel).Interactable());
    EXPECT_FALSE(Group(panel).BlocksPointer());
}

TEST_F(WindowHandlerTest, HiddenPanelLetsTouchesThroughToTheButtonBeneath)
{
    // Created before the panel, so the panel comes later in the order and lies on top of it.
    auto& button = runtime.World().Create("Beneath").Add<engine::Button>();
    button.SetRect({100, 100, 200, 200});
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    WindowHandler& panel = Panel(false);
    runner.Step();
    runner.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    panel.Show();
    runner.Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "a shown panel catches the touch";
}

// Each call is made twice to show that neither one toggles: a second Show keeps the panel open and
// a second Hide keeps it closed.
TEST_F(WindowHandlerTest, ShowAndHideAreUnconditional)
{
    WindowHandler& panel = Panel(true);
    runner.Step();
    panel.Show();
    panel.Show();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Group(panel).Alpha(), 1.0f);
    panel.Hide();
    panel.Hide();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(Group(panel).Alpha(), 0.0f);
}

TEST_F(WindowHandlerTest, DelayedShowIsNotCancelledByHide)
{
    WindowHandler& panel = Panel(false);
    runner.Step();
    panel.ShowWithDelay(2);
    panel.Hide();
    // 1.9 s is just short of the delay and 2.1 s just past it, so the panel opens by the timer and
    // not by anything earlier.
    runner.StepSeconds(1.9);
    EXPECT_FALSE(panel.IsActive());
    runner.StepSeconds(0.2);
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(WindowHandlerTest, TwoDelayedShowsBothRunTheEarlierFirst)
{
    WindowHandler& panel = Panel(false);
    runner.Step();
    // The longer delay is asked for first, so the shows must run by due time and not in the order
    // of the calls.
    panel.ShowWithDelay(3);
    panel.ShowWithDelay(1);
    runner.StepSeconds(1.1);
    EXPECT_TRUE(panel.IsActive());
    panel.Hide();
    // 1.1 + 2.1 = 3.2 s since the start, past the 3 s show, which opens the panel again after the
    // Hide.
    runner.StepSeconds(2.1);
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(WindowHandlerTest, DelayedShowOfADestroyedPanelDoesNothing)
{
    WindowHandler& panel = Panel(false);
    runner.Step();
    panel.ShowWithDelay(1);
    // From here on the panel reference must not be used. The test passes if the due time goes by
    // without the timer touching the destroyed panel.
    runtime.World().Destroy(panel.Object());
    runner.StepSeconds(2);
    SUCCEED();
}

} // namespace

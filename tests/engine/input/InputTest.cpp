// Touch phases and keys as the game reads them frame by frame, and clicks through the UI system.
#include "engine/input/Input.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Checks touches and keys as the game reads them frame by frame, then clicks that travel through
// the whole runtime. The first tests feed a bare Input, where BeginFrame turns waiting events into
// the state of that frame: a touch goes from began through moved or stationary to ended, and is
// gone one frame later. The UI tests use a fixture with a runtime, a headless runner and a click
// counter, so a tap passes through input and widget lookup before a button's handler counts it.
TEST(InputTest, AFingerBeginsMovesStaysAndEnds)
{
    Input input;
    input.FingerDown(0, {10, 10});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.FingerMove(0, {20, 10});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.FingerUp(0, {20, 10});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

// Down and up arrive before the same frame, yet a touch has only one phase at a time, so the
// ending is held over to the next frame. Code that waits for either phase therefore sees it.
TEST(InputTest, ATapBetweenTwoFramesStillBeginsAndEnds)
{
    Input input;
    input.FingerDown(0, {5, 5});
    input.FingerUp(0, {5, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, KeyReleasedOnlyInTheFrameOfItsRelease)
{
    Input input;
    input.KeyDown(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Escape));
    EXPECT_TRUE(input.KeyHeld(Key::Escape));
    EXPECT_FALSE(input.KeyReleased(Key::Escape));
    input.KeyUp(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyReleased(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Escape));
    // Release is an edge, not a state: a frame without new events clears it.
    input.BeginFrame();
    EXPECT_FALSE(input.KeyReleased(Key::Escape));
}

class UiSystemTest : public ::testing::Test
{
protected:
    Runtime runtime;
    HeadlessRunner runner{runtime};
    int clicks = 0;

    // Makes a button without a parent, so its rectangle is in canvas coordinates, and connects it
    // to the fixture's counter.
    Button& MakeButton(Rect rect)
    {
        auto& button = runtime.World().Create("Button").Add<Button>();
        button.SetRect(rect);
        button.OnClick([this] { ++clicks; });
        return button;
    }
};

TEST_F(UiSystemTest, ClickNeedsPressAndReleaseOverAnInteractableButton)
{
    Button& button = MakeButton({100, 100, 200, 100});
    runner.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    runner.FingerDown({150, 150});
    // Lets the press land on the button before the finger moves away, so only the place of release
    // is wrong.
    runner.Step();
    runner.FingerMove({600, 600});
    runner.FingerUp({600, 600});
    runner.Step(2);
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    // The same tap that clicked before now does nothing, so the count stays at 1.
    button.SetInteractable(false);
    runner.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, AGroupThatRefusesInputDisablesItsButtons)
{
    GameObject& panel = runtime.World().Create("Panel");
    auto& group = panel.Add<WidgetGroup>();
    auto& button = runtime.World().Create("Inside", &panel).Add<Button>();
    button.SetRect({0, 0, 100, 100});
    button.OnClick([this] { ++clicks; });
    // Set on the parent only: the button inside is refused input through its group, not through
    // its own setting.
    group.SetInteractable(false);
    runner.Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    // Refusing input is not letting it through. The disabled button still catches the pointer
    // until the group stops blocking.
    EXPECT_TRUE(runtime.Ui().IsPointerOverWidget({50, 50}));
    group.SetBlocksPointer(false);
    EXPECT_FALSE(runtime.Ui().IsPointerOverWidget({50, 50}));
}

TEST_F(UiSystemTest, TheTopmostWidgetCatchesThePointer)
{
    MakeButton({0, 0, 500, 500});
    // Created after the button, so it lies on top and takes the tap at (50,50), although it has no
    // click handler.
    runtime.World().Create("Cover").Add<Image>().SetRect({0, 0, 1080, 1920});
    runner.Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    // This point is outside the button's 500 by 500 area, so only the cover can be there.
    EXPECT_TRUE(runtime.Ui().IsPointerOverWidget({900, 1800}));
}

TEST_F(UiSystemTest, OnlyAShownPointerCatcherOverTheWholeCanvasCoversIt)
{
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered());
    // A pad: a blocking group whose own picture lets touches through, buttons in a corner.
    GameObject& pad = runtime.World().Create("Pad");
    pad.Add<Image>().SetRect({0, 0, 1080, 1920});
    pad.Get<Image>()->SetPointerTarget(false);
    pad.Add<WidgetGroup>();
    // The button does catch the pointer, but 100 by 100 is far from the whole canvas.
    runtime.World().Create("PadButton", &pad).Add<Button>().SetRect({900, 1700, 100, 100});
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered());
    GameObject& dialog = runtime.World().Create("Dialog");
    dialog.Add<Image>().SetRect({0, 0, 1080, 1920});
    // A new group blocks the pointer by default, so the dialog covers the canvas without further
    // setup.
    auto& group = dialog.Add<WidgetGroup>();
    EXPECT_TRUE(runtime.Ui().IsCanvasCovered());
    group.SetBlocksPointer(false);
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered()) << "a hidden panel lets the pointer through";
    // Blocking is restored first, so the next check depends on the size alone: the card is 1000
    // high on a canvas of 1920.
    group.SetBlocksPointer(true);
    dialog.Get<Image>()->SetRect({0, 0, 1080, 1000});
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered()) << "a card that leaves part of the screen open";
    // Reaching past the edges still counts as covering: the rectangle runs from -10 to 1090 across
    // and from -10 to 1930 down.
    dialog.Get<Image>()->SetRect({-10, -10, 1100, 1940});
    EXPECT_TRUE(runtime.Ui().IsCanvasCovered());
    dialog.SetActive(false);
    EXPECT_FALSE(runtime.Ui().IsCanvasCovered());
}

TEST_F(UiSystemTest, ChildRectanglesAreRelativeToTheirParentWidget)
{
    GameObject& panel = runtime.World().Create("Panel");
    panel.Add<Image>().SetRect({200, 300, 400, 400});
    auto& button = runtime.World().Create("Child", &panel).Add<Button>();
    button.SetRect({10, 20, 100, 50});
    // The parent's corner is added to the child's own: 200 + 10 = 210 and 300 + 20 = 320.
    EXPECT_EQ(button.CanvasRect().x, 210);
    EXPECT_EQ(button.CanvasRect().y, 320);
}

} // namespace

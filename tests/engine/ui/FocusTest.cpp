// The keyboard's and controller's focus: moving by the widgets' rectangles, Tab in reading order,
// dialogs on top, the rest of a board screen, lists, and the ring that only keys show.
#include "engine/ui/Focus.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FocusRest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGroup.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace engine;

namespace
{

// Drives the focus without drawing or a frame loop: keys go into the input, the UI system
// dispatches the actions, and the tests read who is focused, what was clicked and which actions
// were left over.
class FocusTest : public ::testing::Test
{
protected:
    Button& Add(const std::string& name, Rect rect, GameObject* parent = nullptr)
    {
        auto& button = runtime.World().Create(name, parent).Add<Button>();
        button.SetRect(rect);
        // The name is copied into the handler because the parameter is gone by the time a click
        // comes. Clicks are counted per name in the fixture's map, where a name never clicked
        // reads as 0.
        button.OnClick([this, name] { ++clicks[name]; });
        return button;
    }
    // A 3 x 3 grid of buttons "B0" ... "B8", row by row.
    void Grid()
    {
        // The remainder gives the column and the quotient the row: button 5 is column 2 of row 1,
        // at (700, 500).
        for (int i = 0; i < 9; ++i)
            Add("B" + std::to_string(i), {100.0f + 300.0f * static_cast<float>(i % 3),
                                          200.0f + 300.0f * static_cast<float>(i / 3), 200, 200});
    }
    // A dialog over the whole canvas with a card and two buttons, "Yes" its default.
    WidgetGroup& Dialog()
    {
        GameObject& root = runtime.World().Create("Dialog");
        root.Add<Image>().SetRect({0, 0, Canvas::PORTRAIT.x, Canvas::PORTRAIT.y});
        // The group sits on the root, so hiding or showing it governs the backdrop and both
        // buttons, which are the root's children.
        auto& group = root.Add<WidgetGroup>();
        Add("Yes", {300, 800, 480, 160}, &root).SetPreferredFocus(true);
        Add("No", {300, 1000, 480, 160}, &root);
        return group;
    }
    // The objects stay active; the dialog is withdrawn through its group alone. ShowGroup has to
    // set back all three properties.
    static void Hide(WidgetGroup& group)
    {
        group.SetAlpha(0);
        group.SetInteractable(false);
        group.SetBlocksPointer(false);
    }
    static void ShowGroup(WidgetGroup& group)
    {
        group.SetAlpha(1);
        group.SetInteractable(true);
        group.SetBlocksPointer(true);
    }

    // One frame of keys pressed and released, as far as the focus goes.
    void Keys(std::initializer_list<Key> keys)
    {
        Input& input = runtime.GetInput();
        for (Key key : keys)
            input.KeyDown(key);
        // Releases in reverse order, so a modifier listed first is held until the last: for Shift
        // and Tab, Tab goes up before Shift does.
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            input.KeyUp(*it);
        // Presses and releases have all been fed in by now, so the frame must still notice a key
        // that went down and up before it began.
        Frame();
    }
    void Frame()
    {
        // The input's frame has to begin before the UI dispatches, as that is what turns the
        // gathered events into this frame's actions.
        runtime.GetInput().BeginFrame();
        runtime.Ui().DispatchActions();
    }
    std::string Focused()
    {
        const Widget* widget = runtime.Ui().GetFocus().Focused();
        // An empty name stands for the focus being at rest, on no widget.
        return widget ? widget->Object().Name() : "";
    }
    // Meaningful after a frame has run: an action the focus used no longer counts as pressed, so
    // true means it was left for the screen.
    bool Left(Action action) { return runtime.GetInput().ActionPressed(action); }

    Runtime runtime;
    std::map<std::string, int> clicks;
};

TEST_F(FocusTest, DirectionsWalkTheGridAndLeaveTheEdgesToTheScreen)
{
    Grid();
    Frame();
    EXPECT_EQ(Focused(), "") << "at rest until a key";
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "B0") << "a direction from rest comes to the first";
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "B1");
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "B4");
    // The S key moves like the Down arrow, one row on from B4 to B7.
    Keys({Key::S});
    EXPECT_EQ(Focused(), "B7");
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "B7");
    EXPECT_TRUE(Left(Action::Down)) << "past the edge the move is left to the screen";
    // The first press goes from B7 to B8 and the second finds nothing further right, so that one
    // is left to the screen.
    Keys({Key::Right});
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "B8");
    EXPECT_TRUE(Left(Action::Right));
    Keys({Key::Enter});
    EXPECT_EQ(clicks["B8"], 1);
    EXPECT_FALSE(Left(Action::Confirm)) << "the press is the focus's";
}

TEST_F(FocusTest, FarOffWidgetsAreReachedOnlyWithinFortyFiveDegrees)
{
    // A preferred widget holds the focus from the first frame without any key, where the plain
    // grid stays at rest. The ring is not shown yet, so the first direction only reveals it.
    Add("Here", {100, 100, 100, 100}).SetPreferredFocus(true);
    Add("LowRight", {500, 900, 100, 100});
    Add("Right", {400, 300, 100, 100});
    Frame();
    ASSERT_EQ(Focused(), "Here");
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "Here") << "the first key shows where the focus is";
    // Measured from centre to centre, "Right" lies 300 across and 200 down, about 34 degrees off
    // the direction, while "LowRight" lies 400 across and 800 down, about 63 degrees off.
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "Right") << "within the cone";
    // From here "LowRight" is 100 across and 600 down, outside the cone to the right but well
    // inside the one downwards.
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "Right") << "the low one lies more below than right";
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "LowRight");
}

TEST_F(FocusTest, TabGoesInReadingOrderRowByRow)
{
    // A row whose buttons stand a little out of line, and a tall one beside the next row.
    Add("Second", {500, 110, 100, 100});
    // The tops at 100 and 110 count as one row, as do 380 and 400, so the horizontal position
    // decides within each. The widgets are created in another order, which must not matter.
    Add("First", {100, 100, 100, 100});
    Add("Fourth", {600, 400, 100, 100});
    Add("Third", {100, 380, 100, 200});
    Frame();
    std::string order;
    // One Tab more than there are widgets, so the last one shows the wrap from the end to the
    // start.
    for (int i = 0; i < 5; ++i)
    {
        Keys({Key::Tab});
        order += Focused() + " ";
    }
    EXPECT_EQ(order, "First Second Third Fourth First ");
    // Backwards from the first widget wraps to the last.
    Keys({Key::Shift, Key::Tab});
    EXPECT_EQ(Focused(), "Fourth");
}

TEST_F(FocusTest, ADialogTakesTheFocusOnItsDefaultAndGivesItBack)
{
    Grid();
    WidgetGroup& dialog = Dialog();
    // Hidden before the first frame, so only the grid can take the focus at first.
    Hide(dialog);
    Frame();
    // The same key twice within one frame counts as a single press: this call reaches B0 and the
    // next one B1.
    Keys({Key::Tab, Key::Tab});
    Keys({Key::Tab});
    ASSERT_EQ(Focused(), "B1");
    ShowGroup(dialog);
    // No key is pressed; showing the dialog is enough to move the focus to its default.
    Frame();
    EXPECT_EQ(Focused(), "Yes");
    Keys({Key::Up});
    EXPECT_EQ(Focused(), "Yes") << "nothing beneath the dialog is reached";
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "No");
    Keys({Key::Space});
    EXPECT_EQ(clicks["No"], 1);
    // The widget the focus will return to must not receive the press meant for the dialog.
    EXPECT_EQ(clicks["B1"], 0);
    Hide(dialog);
    Frame();
    EXPECT_EQ(Focused(), "B1") << "back where it was";
}

TEST_F(FocusTest, OnABoardTheRestKeepsTheDirectionsAndIsAStopOfTab)
{
    // With a board the rest is a place of its own: directions and confirm pressed there pass to
    // the screen, and only Tab leads to the widgets.
    runtime.World().Create("Board").Add<FocusRest>(FocusRest::Kind::Board);
    Add("Undo", {100, 1700, 150, 150});
    Add("Redo", {300, 1700, 150, 150});
    Frame();
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(Left(Action::Right)) << "the walk's";
    Keys({Key::Enter});
    EXPECT_TRUE(Left(Action::Confirm)) << "a confirm at rest is the screen's";
    Keys({Key::Tab});
    EXPECT_EQ(Focused(), "Undo");
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "Redo");
    EXPECT_FALSE(Left(Action::Right)) << "the focus moved: nothing walks";
    // Redo is the last widget, so Tab goes on to the rest before it would start over at Undo.
    Keys({Key::Tab});
    EXPECT_EQ(Focused(), "") << "back to the board";
    Keys({Key::Shift, Key::Tab});
    EXPECT_EQ(Focused(), "Redo");
}

TEST_F(FocusTest, TheRingShowsForKeysOnlyAndAfterATouchTheFirstMoveOnlyShowsIt)
{
    Grid();
    Frame();
    Keys({Key::Right});
    Keys({Key::Right});
    ASSERT_EQ(Focused(), "B1");
    EXPECT_TRUE(runtime.Ui().GetFocus().RingShown());
    // The point lies outside every button of the grid, so the touch hides the ring without
    // pressing anything, and the focus keeps its place.
    runtime.GetInput().FingerDown(0, {10, 1900});
    Frame();
    EXPECT_FALSE(runtime.Ui().GetFocus().RingShown()) << "a touch hides it";
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "B1") << "shown where it was, not moved";
    EXPECT_TRUE(runtime.Ui().GetFocus().RingShown());
    Keys({Key::Right});
    EXPECT_EQ(Focused(), "B2");
}

TEST_F(FocusTest, AButtonThatCanNoLongerBePressedHandsTheFocusToItsNeighbour)
{
    Grid();
    Frame();
    Keys({Key::Right});
    Keys({Key::Down});
    ASSERT_EQ(Focused(), "B3");
    runtime.World().Find("B3")->Get<Button>()->SetInteractable(false);
    Frame();
    // The widgets directly above, right of and below B3 are equally near, 300 away each, so any of
    // the three is accepted.
    EXPECT_TRUE(Focused() == "B0" || Focused() == "B4" || Focused() == "B6") << Focused();
    // B3 is already not interactable; with the others inactive as well, nothing can hold the focus
    // and it falls back to rest.
    for (const char* name : {"B0", "B1", "B2", "B4", "B5", "B6", "B7", "B8"})
        runtime.World().Find(name)->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "");
}

TEST_F(FocusTest, AListOpensOnConfirmAndChoosesWithUpAndDown)
{
    auto& list = runtime.World().Create("List").Add<Dropdown>();
    list.SetRect({100, 100, 600, 100});
    list.SetOptions({"One", "Two", "Three"});
    int changes = 0;
    list.OnValueChanged([&] { ++changes; });
    Add("Below", {100, 900, 600, 100});
    Frame();
    Keys({Key::Tab});
    ASSERT_EQ(Focused(), "List");
    Keys({Key::Enter});
    EXPECT_TRUE(list.IsOpen());
    Keys({Key::Down});
    Keys({Key::Down});
    // The value goes from 0 to 1 to 2, and this third press stays on the last option: it neither
    // wraps nor reports a change, hence two changes.
    Keys({Key::Down});
    EXPECT_EQ(list.Value(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Focused(), "List") << "the open list keeps the directions";
    Keys({Key::Escape});
    EXPECT_FALSE(list.IsOpen());
    EXPECT_FALSE(Left(Action::Back)) << "the back closed the list, nothing else";
    // With the list closed, directions move between widgets again.
    Keys({Key::Down});
    EXPECT_EQ(Focused(), "Below");
}

TEST_F(FocusTest, AControllersButtonsMoveAndPressAlike)
{
    Grid();
    Frame();
    Input& input = runtime.GetInput();
    // From rest the three presses lead to B0, B1 and B4, so the pad and the stick are treated
    // alike.
    for (PadButton button : {PadButton::DpadRight, PadButton::StickRight, PadButton::DpadDown})
    {
        input.PadButtonDown(button);
        input.PadButtonUp(button);
        Frame();
    }
    EXPECT_EQ(Focused(), "B4");
    // Not released before the check: the press alone clicks.
    input.PadButtonDown(PadButton::A);
    Frame();
    EXPECT_EQ(clicks["B4"], 1);
}

} // namespace

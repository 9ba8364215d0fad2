// Every button a mouse player can press is one the keyboard and a controller reach: on every screen
// and dialog, in the portrait and the landscape shape, Tab (and a controller's Back) comes to each,
// and so do the directions alone, moving from button to button by their places.
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FlowFixture.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

struct Shape
{
    const char* name;
    int width, height;
};

class EveryButtonFlow : public FlowFixture, public ::testing::WithParamInterface<Shape>
{
protected:
    void SetUp() override
    {
        // Two pushes: the first leaves the level unfinished, so a restart asks.
        WriteLevel(20, "#;#;#;#;#;#\n#;P;R; ;r;#\n#;#;#;#;#;#\n");
        Seed(
            [](engine::SettingsStore& store)
            {
                store.SetString("Tutorial", "False");
                store.SetInt("MaxLevel", 20);
                for (int level = 1; level <= 19; ++level)
                    store.SetInt("Level_" + std::to_string(level) + "_StarCount", 2);
                store.SetInt("StarCollected", 38);
            });
        Launch();
        Run("resize " + std::to_string(GetParam().width) + " " + std::to_string(GetParam().height));
    }

    engine::UiSystem& Ui() { return driver->Runtime().Ui(); }
    // A touch off every widget of the main menu, at the foot of the canvas whatever its shape.
    void TouchTheMenu()
    {
        const engine::Vec2 size = Ui().CanvasSize();
        Run("touch " + std::to_string(static_cast<int>(size.x / 2)) + " " +
            std::to_string(static_cast<int>(size.y - 8)));
    }
    static std::string NameOf(const engine::Widget* widget) { return widget ? widget->Object().Name() : ""; }

    // The buttons a mouse could press now: shown, taking input, and the widget under their middle is
    // theirs. The pad's direction buttons are held, not pressed; a catch-all over the whole screen
    // (a first-meeting card's) is the card itself.
    std::set<std::string> Pressable()
    {
        std::set<std::string> names;
        for (engine::Widget* widget : Ui().DrawOrder())
        {
            auto* button = dynamic_cast<engine::Button*>(widget);
            if (!button || !button->AcceptsInput() || !button->IsShown() || !button->Focusable() ||
                Ui().CoversScreen(*button))
                continue;
            if (Within(Ui().WidgetAt(button->CanvasRect().Centre()), button->Object()))
                names.insert(button->Object().Name());
        }
        return names;
    }
    // Whether the widget is the object's or one of its children's.
    static bool Within(const engine::Widget* widget, const engine::GameObject& object)
    {
        for (const engine::GameObject* at = widget ? &widget->Object() : nullptr; at; at = at->Parent())
            if (at == &object)
                return true;
        return false;
    }

    // What the focus comes to, pressing `command` over and over until it comes round.
    std::set<std::string> Cycle(const std::string& command)
    {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i)
        {
            Run(command);
            const std::string name = NameOf(Ui().GetFocus().Focused());
            if (!name.empty() && !seen.insert(name).second)
                break;
        }
        return seen;
    }

    // What the directions reach from each candidate of the scope on top, by the focus's own rule.
    std::set<std::string> ReachedByDirections()
    {
        const std::vector<engine::Widget*> candidates = engine::Focus::Candidates(Ui(), nullptr);
        std::set<std::string> reached;
        if (candidates.empty())
            return reached;
        std::deque<engine::Widget*> queue{candidates.front()};
        std::set<engine::Widget*> visited{candidates.front()};
        while (!queue.empty())
        {
            engine::Widget* at = queue.front();
            queue.pop_front();
            reached.insert(NameOf(at));
            for (engine::Direction way : engine::DIRECTIONS)
                if (engine::Widget* next = engine::Focus::Neighbour(at->CanvasRect(), way, candidates))
                    if (visited.insert(next).second)
                        queue.push_back(next);
        }
        return reached;
    }

    void ExpectEveryButtonReached(const std::string& where)
    {
        const std::set<std::string> pressable = Pressable();
        EXPECT_FALSE(pressable.empty()) << where;
        const std::set<std::string> byTab = Cycle("key tab");
        const std::set<std::string> byPad = Cycle("pad back");
        const std::set<std::string> byDirections = ReachedByDirections();
        for (const std::string& name : pressable)
        {
            EXPECT_TRUE(byTab.contains(name)) << name << " by Tab, " << where << " " << GetParam().name;
            EXPECT_TRUE(byPad.contains(name))
                << name << " by the controller, " << where << " " << GetParam().name;
            EXPECT_TRUE(byDirections.contains(name))
                << name << " by the directions, " << where << " " << GetParam().name;
        }
    }
};

TEST_P(EveryButtonFlow, OnTheMenusAndTheirDialogs)
{
    ExpectEveryButtonReached("main menu");
    Run("tap OptionsButton");
    ExpectEveryButtonReached("options");
    Run("tap OptionsDoneButton\ntap TutorialButton");
    ExpectEveryButtonReached("tutorial question");
    Run("tap TutorialNoButton");
    TouchTheMenu();
    ASSERT_EQ(Screen(), 5);
    ExpectEveryButtonReached("collections");
    Run("tap Entry1Button");
    ASSERT_EQ(Screen(), 2);
    ExpectEveryButtonReached("level selection");
    // Where the last page is in view its gate says what it needs; otherwise paging forward does.
    Run(Shown("Page3GateCover") ? "tap Page3GateCover" : "tap NextButton\ntap NextButton");
    ASSERT_TRUE(Shown("StarsNeededDialog"));
    ExpectEveryButtonReached("stars needed");
}

TEST_P(EveryButtonFlow, OnALevelAndItsPanels)
{
    TouchTheMenu();
    Run("tap Entry1Button\ntap Level20Button");
    ASSERT_EQ(Screen(), 3);
    Run("press PadRightButton\nwait 0.1\nrelease PadRightButton\nwait 1");
    ExpectEveryButtonReached("level");
    Run("tap ReloadButton");
    ASSERT_TRUE(Shown("RestartDialog"));
    ExpectEveryButtonReached("restart question");
    Run("tap RestartNoButton");
    WinLevel();
    Run("wait 2");
    ExpectEveryButtonReached("success panel");
}

TEST_P(EveryButtonFlow, OnTheTutorial)
{
    Run("tap TutorialButton\ntap TutorialYesButton");
    ASSERT_EQ(Screen(), 1);
    ExpectEveryButtonReached("tutorial window");
    Run("tap TutorialWindow0Button");
    ExpectEveryButtonReached("tutorial");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryButtonFlow,
                         ::testing::Values(Shape{"portrait", 1080, 1920}, Shape{"landscape", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

} // namespace

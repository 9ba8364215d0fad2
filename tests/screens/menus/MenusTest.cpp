// The main menu's and the options' components on small screens built by the tests: the control
// scheme choice and the pad it shows or hides, the language list, the start touch, the iOS-only
// elements and the cell reporter.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Localisation.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/controller/GameUI.h"
#include "screens/controls/Clickable.h"
#include "screens/controls/ControlManager.h"
#include "screens/menus/ControlChooser.h"
#include "screens/menus/IOSHandler.h"
#include "screens/menus/LanguageChooser.h"
#include "screens/menus/StartGame.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// The tint of the chosen scheme's icon; HALF is the tint of the other one.
constexpr engine::Color BLACK{0, 0, 0, 1};
constexpr engine::Color HALF{1, 1, 1, 0.5f};

class ControlChooserTest : public ScreenFixture
{
protected:
    void ShowChooser()
    {
        // Both icons are handed to the chooser while the scene is still being built, so they are
        // in place when it first tints them.
        Show(
            [this](engine::Scene& scene)
            {
                chooser = &scene.Create("Chooser").Add<ControlChooser>();
                pad = &scene.Create("PadIcon").Add<engine::Image>();
                swipe = &scene.Create("SwipeIcon").Add<engine::Image>();
                chooser->onscreenControl = *pad;
                chooser->swipeControl = *swipe;
            });
    }

    ControlChooser* chooser = nullptr;
    engine::Image* pad = nullptr;
    engine::Image* swipe = nullptr;
};

// With nothing stored, the pad is the default. Both keys are expected in the store although nobody
// has chosen anything, so the default is written down too.
TEST_F(ControlChooserTest, FreshInstallShowsThePadChosen)
{
    StartManager();
    ShowChooser();
    EXPECT_EQ(pad->Tint(), BLACK);
    EXPECT_EQ(swipe->Tint(), HALF);
    EXPECT_EQ(Store().GetString("OnscreenControl"), "True");
    EXPECT_EQ(Store().GetString("SwipeControl"), "False");
}

// The two flags, the two tints and the two stored texts must swap together. Going there and back
// shows that each method also undoes what the other one set.
TEST_F(ControlChooserTest, ChoosingSwipesAndBackStoresAndTintsBothWays)
{
    GameManager& manager = StartManager();
    ShowChooser();
    chooser->ChangeToSwipe();
    EXPECT_FALSE(manager.IsOnscreenControl());
    EXPECT_TRUE(manager.IsSwipeControl());
    EXPECT_EQ(swipe->Tint(), BLACK);
    EXPECT_EQ(pad->Tint(), HALF);
    EXPECT_EQ(Store().GetString("OnscreenControl"), "False");
    EXPECT_EQ(Store().GetString("SwipeControl"), "True");
    chooser->ChangeToOnscreen();
    EXPECT_TRUE(manager.IsOnscreenControl());
    EXPECT_FALSE(manager.IsSwipeControl());
    EXPECT_EQ(pad->Tint(), BLACK);
    EXPECT_EQ(swipe->Tint(), HALF);
    EXPECT_EQ(Store().GetString("OnscreenControl"), "True");
    EXPECT_EQ(Store().GetString("SwipeControl"), "False");
}

TEST_F(ControlChooserTest, StoredSwipesShowSwipesChosen)
{
    // Only the pad's key is stored, and in lower case, unlike the "False" the game writes. Swipes
    // must still come out chosen, so reading ignores the case and a pad switched off means swipes.
    // It is stored before StartManager so that the manager finds it there.
    Store().SetString("OnscreenControl", "false");
    StartManager();
    ShowChooser();
    EXPECT_EQ(swipe->Tint(), BLACK);
    EXPECT_EQ(pad->Tint(), HALF);
}

class ControlManagerTest : public ScreenFixture
{
};

TEST_F(ControlManagerTest, PadFollowsTheSchemeWhenTheLevelStarts)
{
    // The first two fields are the manager's flags, laidOutVisible is the panel's own default, and
    // shown is the expected result.
    struct Case
    {
        bool onscreen;
        bool swipe;
        bool laidOutVisible;
        bool shown;
    };
    // A chosen scheme overrides the layout: the pad shows for onscreen and hides for swipe,
    // whatever its default. With neither flag set, the last two cases, the panel keeps its
    // default.
    for (Case c :
         {Case{true, false, false, true}, Case{true, false, true, true}, Case{false, true, true, false},
          Case{false, true, false, false}, Case{false, false, true, true}, Case{false, false, false, false}})
    {
        // Each case starts from an empty world, so the manager and pad of the case before cannot
        // take part.
        runtime.World().Clear();
        GameManager& manager = StartManager();
        manager.SetIsOnscreenControl(c.onscreen);
        manager.SetIsSwipeControl(c.swipe);
        WindowHandler* pad = nullptr;
        engine::WidgetGroup* group = nullptr;
        Show(
            [&](engine::Scene& scene)
            {
                engine::GameObject& object = scene.Create("Pad");
                group = &object.Add<engine::WidgetGroup>();
                pad = &object.Add<WindowHandler>();
                pad->defaultVisible = c.laidOutVisible;
                object.Add<ControlManager>();
            });
        // The flags print as digits: 101 is onscreen on, swipe off, laid out visible.
        SCOPED_TRACE(std::to_string(c.onscreen) + std::to_string(c.swipe) + std::to_string(c.laidOutVisible));
        // The panel's flag and its group must agree; a pad that is invisible but still blocks the
        // pointer would swallow swipes.
        EXPECT_EQ(pad->IsActive(), c.shown);
        EXPECT_EQ(group->Alpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(group->BlocksPointer(), c.shown);
    }
}

class LanguageChooserTest : public ScreenFixture
{
protected:
    // Tables and list overlap only in part: Welsh has a table but no entry in the list, and
    // "Extra" is an entry without a table. Entries carry the native name, while the current
    // language and the store use the English one.
    void SetUp() override
    {
        engine::Localisation& text = runtime.Texts();
        text.AddTable(R"({"language":"English","native":"English","texts":{"hello":"Hello"}})");
        text.AddTable(R"({"language":"German","native":"Deutsch","texts":{"hello":"Hallo"}})");
        text.AddTable(R"({"language":"French","native":"Français","texts":{"hello":"Bonjour"}})");
        text.AddTable(R"({"language":"Welsh","native":"Cymraeg","texts":{"hello":"Helo"}})");
    }

    // Three entries leave out "Extra"; four keep it.
    void ShowList(int entries = 3)
    {
        Show(
            [this, entries](engine::Scene& scene)
            {
                engine::GameObject& object = scene.Create("Languages");
                list = &object.Add<engine::Dropdown>();
                std::vector<std::string> options = {"English", "Deutsch", "Français", "Extra"};
                options.resize(entries);
                list->SetOptions(options);
                chooser = &object.Add<LanguageChooser>();
                // Connects the list to the chooser as a layout would, so that a SetValue in a test
                // runs ChangeLanguage.
                list->OnValueChanged([this] { chooser->ChangeLanguage(); });
            });
    }

    engine::Dropdown* list = nullptr;
    LanguageChooser* chooser = nullptr;
};

TEST_F(LanguageChooserTest, ListShowsTheLanguageInUseWithoutChoosingIt)
{
    StartManager();
    runtime.Texts().SetCurrentLanguage("French");
    ShowList();
    // Entries count from 0, so French is 2. The missing key shows that setting the list to the
    // current language did not pass for a choice by the player.
    EXPECT_EQ(list->Value(), 2);
    EXPECT_FALSE(Store().HasKey("Language"));
}

TEST_F(LanguageChooserTest, ALanguageOutsideTheListShowsTheFirstEntry)
{
    StartManager();
    runtime.Texts().SetCurrentLanguage("Welsh");
    ShowList();
    // Entry 0 is English, but it is merely displayed: Welsh has to stay in use.
    EXPECT_EQ(list->Value(), 0);
    EXPECT_EQ(runtime.Texts().CurrentLanguage(), "Welsh");
}

TEST_F(LanguageChooserTest, ChoosingAnEntrySwitchesTheTextsAndRemembersIt)
{
    StartManager();
    ShowList();
    // Entry 1 reads "Deutsch"; the chooser must find the table with that native name and store its
    // language, "German".
    list->SetValue(1);
    EXPECT_EQ(runtime.Texts().CurrentLanguage(), "German");
    EXPECT_EQ(runtime.Texts().Lookup("hello"), "Hallo");
    EXPECT_EQ(Store().GetString("Language"), "German");
}

TEST_F(LanguageChooserTest, AnEntryWithoutALanguageKeepsTheLanguageInUse)
{
    StartManager();
    ShowList(4);
    // Captures from here on, so the error looked for comes from the choice and not from building
    // the list.
    engine::LogCapture log;
    list->SetValue(3);
    EXPECT_EQ(runtime.Texts().CurrentLanguage(), "English");
    EXPECT_FALSE(Store().HasKey("Language"));
    EXPECT_TRUE(log.HasError("unknown language"));
}

class StartGameTest : public ScreenFixture
{
protected:
    void ShowMenu()
    {
        // An empty scene is enough: opening it changes the current index, which is what the tests
        // look at.
        runtime.Scenes().Register(GameUI::COLLECTIONS, "Collections", [](engine::Scene&) {});
        Show(
            [this](engine::Scene& scene)
            {
                ui = &scene.Create("GameUI").Add<GameUI>();
                engine::GameObject& dialogObject = scene.Create("Dialog");
                dialogObject.Add<engine::WidgetGroup>();
                dialog = &dialogObject.Add<WindowHandler>();
                ui->tutorialDialog = *dialog;
                scene.Create("StartGame").Add<StartGame>();
                button = &scene.Create("Button").Add<engine::Button>();
                // Covers the corner from 0 to 200 both ways. A tap at (100, 100) hits it, and one
                // at (540, 960) lands on empty space.
                button->SetRect({0, 0, 200, 200});
            });
    }

    GameUI* ui = nullptr;
    WindowHandler* dialog = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(StartGameTest, TouchOnEmptySpaceOffersTheTutorialOnce)
{
    StartManager();
    ShowMenu();
    runner.Tap({540, 960});
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), 5);
}

TEST_F(StartGameTest, TouchOnAButtonDoesNotStartTheGame)
{
    StartManager();
    ShowMenu();
    runner.Tap({100, 100});
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(StartGameTest, HeldFingerStartsOnlyOnce)
{
    StartManager();
    ShowMenu();
    runner.FingerDown({540, 960});
    // One frame with the finger down is enough to start; the touch need not be lifted first.
    runner.Step();
    ASSERT_TRUE(dialog->IsActive());
    // Were the held finger to count again, the dialog would come back.
    dialog->Hide();
    // Five frames with the finger still down must not bring the dialog back, nor must lifting it
    // afterwards.
    runner.Step(5);
    EXPECT_FALSE(dialog->IsActive());
    runner.FingerUp({540, 960});
    runner.Step(2);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(StartGameTest, AfterTheFirstAnswerATouchOpensTheCollections)
{
    StartManager();
    // Stands for a tutorial question already answered, so the touch goes straight to the
    // collections instead of the dialog.
    Store().SetString("Tutorial", "False");
    ShowMenu();
    runner.Tap({540, 960});
    EXPECT_EQ(runtime.Scenes().CurrentIndex(), GameUI::COLLECTIONS);
}

TEST_F(StartGameTest, TouchesBeforeTheSplashHasFinishedAreIgnored)
{
    StartManager();
    ShowMenu();
    // The fixture begins with the splash finished, as the other tests here rely on, so it is set
    // back for this one.
    runtime.SetSplashFinished(false);
    runner.Tap({540, 960});
    EXPECT_FALSE(dialog->IsActive());
    runtime.SetSplashFinished(true);
    // The same tap at the same place now works, which shows that the flag alone held back the
    // first one.
    runner.Tap({540, 960});
    EXPECT_TRUE(dialog->IsActive());
}

// StartManager is left out on purpose: a menu without its manager has to ignore the touch rather
// than fail on it.
TEST_F(StartGameTest, WithoutAGameManagerTouchesAreIgnored)
{
    ShowMenu();
    runner.Tap({540, 960});
    EXPECT_FALSE(dialog->IsActive());
}

class SmallComponentsTest : public ScreenFixture
{
};

// No frame is run after Show, so the badge must already be gone when the screen is up. Its text is
// a child and goes with it, while the separate object stays.
TEST_F(SmallComponentsTest, IosOnlyElementsAreGoneBeforeTheFirstFrame)
{
    Show(
        [](engine::Scene& scene)
        {
            engine::GameObject& badge = scene.Create("Badge");
            badge.Add<IOSHandler>();
            scene.Create("BadgeText", &badge).Add<engine::Image>();
            scene.Create("Kept").Add<engine::Image>();
        });
    EXPECT_EQ(runtime.World().Find("Badge"), nullptr);
    EXPECT_EQ(runtime.World().Find("BadgeText"), nullptr);
    EXPECT_NE(runtime.World().Find("Kept"), nullptr);
}

TEST_F(SmallComponentsTest, CellUnderTheMouseIsFoundThroughTheCamera)
{
    engine::TileLayer* grid = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            engine::GameObject& camera = scene.Create("Camera");
            camera.Add<engine::Camera>().SetOrthographicSize(7.5f);
            // The screen's middle pixel, (540, 960), looks at world (4, 7.5), which lies in cell
            // (4, 7).
            camera.SetPosition({4, 7.5f, -10});
            grid = &scene.Create("Grid").Add<engine::TileLayer>();
            scene.Create("Reporter").Add<Clickable>().grid = *grid;
        });
    // 7.5 shows 15 cells over 1920 pixels: 128 pixels a cell.
    EXPECT_EQ(Clickable::CellUnder({540, 960}), (engine::Cell{4, 7}));
    // 129 pixels are just over one cell. Screen y grows downwards and world y upwards, so x goes
    // from 4 to about 5.01 and y from 7.5 to about 6.49: cell (5, 6).
    EXPECT_EQ(Clickable::CellUnder({540 + 129, 960 + 129}), (engine::Cell{5, 6}));
    // The left edge is 540 / 128, about 4.22 cells, from the middle, so x is about -0.22. That has
    // to round down to -1; cutting off the fraction would give 0. The bottom edge is y 0 exactly.
    EXPECT_EQ(Clickable::CellUnder({0, 1920}), (engine::Cell{-1, 0}));

    engine::LogCapture log;
    runtime.GetInput().MouseButtonDown({540 + 129, 960 + 129});
    runner.Step();
    EXPECT_NE(log.Infos().find("Position: (5, 6, 0)"), std::string::npos) << log.Infos();
    // The button is still down in this second frame; the search then starts one character past the
    // first "Position" and must find no other.
    runner.Step();
    EXPECT_EQ(log.Infos().find("Position", log.Infos().find("Position") + 1), std::string::npos)
        << "one line per press";
}

} // namespace

// Every screen laid out for every shape of window, from a tall phone to an ultra-wide monitor:
// nothing outside the canvas, no two controls a finger can reach overlapping, every text inside its
// box in each of the six languages, and the board drawn at a size a player can read, in landscape
// as tall as the canvas between the controls.
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Canvas.h"
#include "layouts/GameLanguages.h"
#include "screens/controller/GameUI.h"
#include "tests/support/FlowFixture.h"
#include "tests/support/ScreenChecks.h"
#include "tutorial/TutorialUI.h"
#include "tutorial/WindowHandlerTutorial.h"

namespace
{

struct Shape
{
    const char* name;
    int width, height;
    // The shortest side of the smallest touch screen of this shape in use: a phone's 360 pixels,
    // a tablet's 600, a square window on a tablet's 768.
    float touchShortSide;
};

// The smallest target a finger hits.
constexpr float LEAST_TOUCH_PIXELS = 44;

// y = 3 at the top. Two red crates: one push locks the first, so a restart asks first.
constexpr const char* TWO_CRATES = "#;#;#;#;#;#\n"
                                   "#;P;R;r; ;#\n"
                                   "#; ;R; ;r;#\n"
                                   "#;#;#;#;#;#\n";

class ScreenShapes : public FlowFixture, public ::testing::WithParamInterface<Shape>
{
protected:
    void SetUp() override
    {
        const LevelHeader header{.star3 = 3,
                                 .star2 = 4,
                                 .star1 = 5,
                                 .cameraSize = 5,
                                 .cameraHorizontal = 3,
                                 .cameraVertical = 2,
                                 .startPositionX = 0,
                                 .startPositionY = 3};
        LevelFile::Write(LevelsDir(), 1, LevelFile::Header(header) + TWO_CRATES);
    }

    // Launches the game in the shape under test.
    void Start()
    {
        Launch();
        const Shape& shape = GetParam();
        Run("resize " + std::to_string(shape.width) + " " + std::to_string(shape.height));
    }

    // The screen on show, checked in every language.
    void Check(const std::string& screen)
    {
        engine::Localisation& texts = driver->Runtime().Texts();
        const std::string before = texts.CurrentLanguage();
        const std::string where = std::string(GetParam().name) + " " + screen;
        ScreenChecks::ExpectInsideCanvas(driver->Runtime(), where);
        ScreenChecks::ExpectNoControlsOverlap(driver->Runtime(), where);
        ScreenChecks::ExpectTextsNoSmaller(driver->Runtime(), where);
        ScreenChecks::ExpectControlsAtLeast(driver->Runtime(),
                                            GetParam().touchShortSide / engine::Canvas::SHORT_SIDE,
                                            LEAST_TOUCH_PIXELS, where);
        for (const std::string& language : GameLanguages::Names())
        {
            texts.SetCurrentLanguage(language);
            driver->Runtime().Ui().ApplyLayouts();
            ScreenChecks::ExpectTextsFit(driver->Runtime(), fonts, where + " in " + language);
        }
        texts.SetCurrentLanguage(before);
    }

    // The board's cells are drawn no smaller than the letterboxed portrait screen showed them on
    // a window of this shape (on the portrait canvas: as the level frames them).
    void ExpectBoardReadable(const std::string& screen)
    {
        const auto* camera = driver->Runtime().World().FindComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        driver->Runtime().Ui().ApplyLayouts();
        const engine::Vec2 canvas = driver->Runtime().Ui().CanvasSize();
        const float designed = engine::Canvas::PORTRAIT.y / (2 * camera->OrthographicSize());
        EXPECT_GE(engine::CameraView::Of(*camera, canvas).PixelsPerUnit(),
                  designed * engine::Canvas::ReferenceScale(canvas) - 0.01f)
            << GetParam().name << " " << screen;
    }

    // In landscape the board's room takes the height of the canvas, in the middle of it, and every
    // control a finger reaches lies beside it, never over the board.
    void ExpectBoardBetweenTheControls(const std::string& screen)
    {
        const engine::Vec2 canvas = driver->Runtime().Ui().CanvasSize();
        if (engine::Canvas::ShapeOf(canvas) != engine::Shape::Landscape)
            return;
        const std::string where = std::string(GetParam().name) + " " + screen;
        const engine::Widget* room = driver->ShownWidget("BoardRoom");
        ASSERT_NE(room, nullptr) << where;
        const engine::Rect board = room->CanvasRect();
        EXPECT_GE(board.height, 0.9f * canvas.y) << where;
        EXPECT_NEAR(board.Centre().x, canvas.x / 2, 0.05f * canvas.x) << where;
        for (const engine::Widget* control : ScreenChecks::ReachableControls(driver->Runtime()))
        {
            const engine::Rect rect = control->CanvasRect();
            EXPECT_TRUE(rect.x + rect.width <= board.x + 1 || rect.x >= board.x + board.width - 1)
                << where << ": " << ScreenChecks::Name(*control) << " lies over the board";
        }
    }

    void Push(const char* direction)
    {
        Run(std::string("press Pad") + direction + "Button\nwait 0.1\nrelease Pad" + direction +
            "Button\nwait 0.6");
    }

    engine::FontLibrary fonts;
};

TEST_P(ScreenShapes, TheMenusAndTheirDialogs)
{
    Start();
    Run("wait 1");
    Check("main menu");
    Run("tap OptionsButton");
    Check("options");
    Run("tap LanguageDropdown");
    ScreenChecks::ExpectInsideCanvas(driver->Runtime(), std::string(GetParam().name) + " open language list");
    Run("tap LanguageDropdown\ntap OptionsDoneButton\ntap TutorialButton");
    Check("tutorial question");
    Run("tap TutorialNoButton");
    GameUI::Instance()->ShowAlert("A message of the game's own, long enough to take two lines on a card.");
    Check("alert");
    Run("tap AlertOkButton");
    GameUI::Instance()->ShowGameRateDialog();
    Check("rate question");
}

TEST_P(ScreenShapes, LevelSelection)
{
    Start();
    TouchTheMenu();
    Run("tap TutorialNoButton");
    ASSERT_EQ(Screen(), 5);
    Check("collections");
    Run("tap Entry1Button");
    ASSERT_EQ(Screen(), 2);
    Check("level selection");
    // Where the next page is in view its gate says what it needs; otherwise paging forward does.
    Run(Shown("Page2GateCover") ? "tap Page2GateCover" : "tap NextButton");
    ASSERT_TRUE(Shown("StarsNeededDialog"));
    Check("stars needed");
}

TEST_P(ScreenShapes, TheLevelScreenWithThePad)
{
    Start();
    ToLevelSelection();
    Run("tap Level1Button\nwait 1");
    Check("level");
    ExpectBoardReadable("level");
    ExpectBoardBetweenTheControls("level");
    Run("tap HelpButton");
    if (Shown("FirstMeetingCard"))
    {
        Check("first-meeting card");
        Run("tap FirstMeetingCloseButton");
    }
    Push("Right");
    Run("tap ReloadButton");
    ASSERT_TRUE(Shown("RestartDialog"));
    Check("restart question");
    Run("tap RestartNoButton");
    Push("Left");
    Push("Down");
    Push("Right");
    Push("Right");
    Run("wait 1.5");
    ASSERT_TRUE(Shown("SucceedPanel"));
    Check("success panel");
}

TEST_P(ScreenShapes, TheLevelScreenWithSwipesAndTheLastLevel)
{
    Seed([](engine::SettingsStore& store) { store.SetInt("MaxLevel", LEVEL_COUNT); });
    Start();
    Run("tap OptionsButton\ntap SwipeOptionButton\ntap OptionsDoneButton");
    ToLevelSelection();
    Run("tap Level" + std::to_string(LEVEL_COUNT) + "Button\nwait 1");
    Check("level with swipes");
    ExpectBoardReadable("level with swipes");
    ExpectBoardBetweenTheControls("level with swipes");
    WinLevel(true);
    Run("tap NextButton");
    ASSERT_TRUE(Shown("CongratulationsPanel"));
    Check("congratulations");
}

TEST_P(ScreenShapes, TheTutorial)
{
    Start();
    driver->Runtime().Scenes().Load(1);
    Run("wait 0.1");
    ASSERT_EQ(Screen(), 1);
    ExpectBoardReadable("tutorial");
    auto& windows = TutorialUI::Instance()->tutorialWindows;
    for (std::size_t i = 0; i < windows.size(); ++i)
    {
        for (std::size_t other = 0; other < windows.size(); ++other)
            if (other != i)
                windows[other].Get()->Hide();
        windows[i].Get()->Show();
        Run("wait 0.1");
        Check("tutorial window " + std::to_string(i));
    }
    for (auto& window : windows)
        window.Get()->Hide();
    Run("wait 0.1");
    Check("tutorial");
    TutorialUI::Instance()->Completed();
    Run("wait 1");
    Check("tutorial success panel");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(Shape{"Tall", 540, 960, 360}, Shape{"Tablet", 768, 1024, 600},
                                           Shape{"Square", 800, 800, 768},
                                           Shape{"TabletSideways", 1024, 768, 600},
                                           Shape{"Wide", 1920, 1080, 360},
                                           Shape{"UltraWide", 2520, 1080, 360}),
                         [](const auto& info) { return info.param.name; });

} // namespace

// With swipes there is no pad: the buttons gather into one row along the bottom and a tall board
// is drawn larger in the room the pad leaves; with the pad the level screen is as the level frames it.
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "level/BoardArea.h"
#include "screens/board/BoardFrame.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/FlowFixture.h"

namespace
{

// Five cells wide, ten high, framed by its header inside the board area with the pad.
constexpr int ROWS = 10;
constexpr double LEVEL_SIZE = 9.8;

class SwipeRoomFlow : public FlowFixture
{
protected:
    SwipeRoomFlow()
    {
        std::string rows = "#;#;#;#;#\n#;P;R;r;#\n";
        for (int row = 2; row < ROWS - 1; ++row)
            rows += "#;;;;#\n";
        rows += "#;#;#;#;#\n";
        // The board's cells run from (0, -9) to (5, 1); the area's centre sits 98 px above the
        // canvas centre, one cell at this size.
        const LevelHeader header{.star3 = 1,
                                 .star2 = 2,
                                 .star1 = 3,
                                 .cameraSize = LEVEL_SIZE,
                                 .cameraHorizontal = 2.5,
                                 .cameraVertical = -4 - 1,
                                 .startPositionX = 0,
                                 .startPositionY = 0};
        LevelFile::Write(LevelsDir(), 1, LevelFile::Header(header) + rows);
    }
    void OpenLevel(bool swipes)
    {
        Seed(
            [&](engine::SettingsStore& store)
            {
                store.SetString("Tutorial", "False");
                store.SetString("SwipeControl", swipes ? "True" : "False");
                store.SetString("OnscreenControl", swipes ? "False" : "True");
            });
        Launch();
        ToLevelSelection();
        Run("tap Level1Button\nwait 0.5");
        ASSERT_EQ(Screen(), 3);
    }
    // The board camera as the screen draws it now.
    engine::CameraView View() const
    {
        const auto& camera = *driver->Runtime().World().Find("Main Camera")->Get<engine::Camera>();
        return engine::CameraView::Of(camera, driver->Runtime().Ui().CanvasSize());
    }
    engine::Rect RectOf(const std::string& name) const
    {
        const engine::Widget* widget = driver->ShownWidget(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? widget->CanvasRect() : engine::Rect{};
    }
    // Where the board's top and bottom edges are drawn, in canvas pixels (y down).
    std::pair<float, float> BoardTopAndBottom() const
    {
        const engine::CameraView view = View();
        return {view.WorldToCanvas({0, 1}).y, view.WorldToCanvas({0, 1 - ROWS}).y};
    }
};

TEST_F(SwipeRoomFlow, WithThePadTheLevelKeepsItsOwnFraming)
{
    OpenLevel(false);
    EXPECT_TRUE(Shown("PadPanel"));
    EXPECT_FLOAT_EQ(View().PixelsPerUnit(), 1920 / (2 * LEVEL_SIZE)) << "the level's own framing";
    EXPECT_LT(RectOf("ReloadButton").x, 540) << "restart stays in the left-hand stack beside the pad";
}

TEST_F(SwipeRoomFlow, WithSwipesATallBoardTakesThePadsRoom)
{
    OpenLevel(false);
    const auto [padTop, padBottom] = BoardTopAndBottom();
    OpenLevel(true);
    EXPECT_FALSE(Shown("PadPanel"));
    const auto [top, bottom] = BoardTopAndBottom();
    EXPECT_GT(bottom - top, (padBottom - padTop) * 1.15f) << "the board is drawn larger";
    EXPECT_GE(top, TileTool::Data::BoardArea::TOP - 1) << "clear of the score bar";
    // Clear of everything below it, all on the last two lines of the screen.
    const engine::Rect moves = RectOf("MovesText");
    EXPECT_LE(bottom, moves.y);
    // (The hint button shows only with a solver installed, as the game has and these tests have not.)
    for (const char* name : {"UndoButton", "RedoButton", "HelpButton", "ReloadButton"})
    {
        SCOPED_TRACE(name);
        const engine::Rect button = RectOf(name);
        EXPECT_GT(button.y, moves.y + moves.height);
        EXPECT_LE(button.y + button.height, engine::Canvas::PORTRAIT.y);
    }
    EXPECT_GT(RectOf("ReloadButton").x, RectOf("HelpButton").x) << "restart at the far end, away from undo";
    // Play is as before: the one push wins.
    Run("swipe right\nwait 1.5");
    EXPECT_TRUE(Shown("SucceedPanel"));
}

TEST_F(SwipeRoomFlow, WatchingASolutionGivesItsControlsThePadsRoomBack)
{
    OpenLevel(true);
    const float roomy = View().PixelsPerUnit();
    ASSERT_GT(roomy, 1920 / (2 * LEVEL_SIZE));
    auto* panel = driver->Runtime().World().Find("WatchPanel")->Get<WindowHandler>();
    panel->Show();
    Run("wait 0.1");
    EXPECT_FLOAT_EQ(View().PixelsPerUnit(), 1920 / (2 * LEVEL_SIZE));
    panel->Hide();
    Run("wait 0.1");
    EXPECT_FLOAT_EQ(View().PixelsPerUnit(), roomy);
}

TEST(BoardRoomFraming, GrowsWithinItsLimitAndCentresTheBoard)
{
    // The room with swipes, and the level's own place beside the pad.
    const engine::Rect area{24, 372, 1032, 1228};
    const engine::Rect level = BoardFrame::LEVEL_AREA;
    struct Case
    {
        const char* name;
        BoardFrame::Extent board;
        float levelSize;
        float expectedScale; // canvas pixels per cell
    };
    for (const Case c :
         {Case{"tall: fits the height", {0, -9, 5, 1}, 9.8f, 1228 / 10.5f},
          Case{"small: grows by the limit only", {0, 0, 3, 3}, 5, 192 * BoardFrame::MAX_GROWTH},
          Case{"wide: keeps the level's size", {0, 0, 12, 4}, 11, 1920 / (2 * 11.0f)}})
    {
        SCOPED_TRACE(c.name);
        const engine::Vec2 camera{3, 1};
        const engine::Camera::Frame frame =
            BoardFrame::RoomFraming(c.board, camera, c.levelSize, area, level);
        const engine::CameraView view =
            engine::CameraView::Framed(camera, c.levelSize, frame, engine::Canvas::PORTRAIT);
        EXPECT_NEAR(view.PixelsPerUnit(), c.expectedScale, 0.01f);
        // The board's centre is drawn at the area's centre.
        const engine::Vec2 centre =
            view.WorldToCanvas({(c.board.left + c.board.right) / 2, (c.board.bottom + c.board.top) / 2});
        EXPECT_NEAR(centre.x, area.Centre().x, 0.01f);
        EXPECT_NEAR(centre.y, area.Centre().y, 0.01f);
    }
}

TEST(BoardRoomFraming, TheLevelsOwnFramingIsTheLevelCameraOnThePortraitDesign)
{
    const engine::Vec2 camera{2.5f, -5};
    const engine::CameraView framed = engine::CameraView::Framed(
        camera, 9.8f, BoardFrame::LevelFraming(BoardFrame::LEVEL_AREA), engine::Canvas::PORTRAIT);
    EXPECT_EQ(framed, engine::CameraView(camera, 9.8f, engine::Canvas::PORTRAIT));
}

} // namespace

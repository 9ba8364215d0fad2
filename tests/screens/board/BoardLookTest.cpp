// The game's look and keyboard components: the walking figure's frames, the board's floor, the
// keyboard on the level screen, the locks of level buttons and the page indicator.
#include "ScreenFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Player.h"
#include "screens/board/BoardFloor.h"
#include "screens/board/PlayerLook.h"
#include "screens/controls/KeyboardControls.h"
#include "screens/selection/LevelSelect.h"
#include "screens/selection/LockIcon.h"
#include "screens/selection/PageIndicator.h"

#include <algorithm>

namespace
{

class PlayerLookTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        for (const char* name : {"player_down_idle", "player_left_idle", "player_left_0", "player_left_1",
                                 "player_left_2", "player_left_3"})
            runtime.Pictures().Add(engine::Picture{name, 1, 1, {0xFFFFFFFF}, {}});
        engine::GameObject& figure = runtime.World().Create("Figure");
        animator = &figure.Add<engine::Animator>();
        display = &figure.Add<engine::SpriteDisplay>();
        look = &figure.Add<PlayerLook>();
        runner.Step();
    }

    std::string Shown() const { return display->Picture() ? display->Picture()->name : std::string(); }

    engine::Animator* animator = nullptr;
    engine::SpriteDisplay* display = nullptr;
    PlayerLook* look = nullptr;
};

TEST_F(PlayerLookTest, StandsFacingDownBeforeTheFirstStep)
{
    EXPECT_EQ(look->PictureName(), "player_down_idle");
    EXPECT_EQ(Shown(), "player_down_idle");
}

TEST_F(PlayerLookTest, WalksThroughTheFourFramesOncePerStepThenStandsFacingTheWayItWent)
{
    animator->SetBool("Move Left", true);
    std::vector<std::string> seen;
    // A 0.3 s step shows each of the four frames for 0.075 s: 4.5 frames at 60 a second.
    for (int frame = 0; frame < 18; ++frame)
    {
        runner.Step();
        if (seen.empty() || seen.back() != look->PictureName())
            seen.push_back(look->PictureName());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"player_left_1", "player_left_2", "player_left_3", "player_left_0"}));
    EXPECT_EQ(Shown(), "player_left_0");
    animator->SetBool("Move Left", false);
    runner.Step();
    EXPECT_EQ(look->PictureName(), "player_left_idle");
    EXPECT_EQ(Shown(), "player_left_idle");
}

TEST_F(PlayerLookTest, AMissingPictureLeavesTheDisplayAsItWas)
{
    animator->SetBool("Move Up", true);
    runner.Step();
    EXPECT_EQ(look->PictureName(), "player_up_1");
    EXPECT_EQ(Shown(), "player_down_idle");
}

// Rows top first: '#' wall, anything else a cell; returns the floor laid, as rows of '.' and ' '.
std::vector<std::string> Floor(const std::vector<std::string>& rows, std::vector<engine::Cell> seeds)
{
    engine::Runtime runtime;
    auto& walls = runtime.World().Create("Walls").Add<engine::TileLayer>();
    const auto wall = std::make_shared<engine::Tile>("wall");
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (rows[row][x] == '#')
                walls.SetTile({x, height - 1 - row}, wall);
    auto cells = BoardFloor::FloorCells(walls, seeds, {0, 0}, {width - 1, height - 1});
    std::vector<std::string> out(height, std::string(width, ' '));
    for (engine::Cell cell : cells)
        out[height - 1 - cell.y][cell.x] = '.';
    return out;
}

TEST(BoardFloorCells, FillsTheInsideOfTheWalls)
{
    EXPECT_EQ(Floor({"#####  ", "#   ###", "#     #", "#######"}, {{1, 1}}),
              (std::vector<std::string>{"       ", " ...   ", " ..... ", "       "}));
}

TEST(BoardFloorCells, ARoomNobodyCanReachStaysBare)
{
    EXPECT_EQ(Floor({"#######", "# # # #", "#######"}, {{1, 1}, {5, 1}}),
              (std::vector<std::string>{"       ", " .   . ", "       "}));
}

TEST(BoardFloorCells, AnOpenBoardGetsItsWholeRectangle)
{
    EXPECT_EQ(Floor({"#  ##", "#  # ", "#####"}, {{1, 1}}),
              (std::vector<std::string>{" ..  ", " .. .", "     "}));
}

TEST(BoardFloorCells, SeedsOnWallsOrOutsideAreIgnored)
{
    EXPECT_EQ(Floor({"####", "#  #", "####"}, {{0, 0}, {9, 9}}),
              (std::vector<std::string>{"    ", "    ", "    "}));
}

TEST(BoardFloorCells, AnOpenBoardGetsOnlyTheCellsOfItsOwnRows)
{
    engine::Runtime runtime;
    auto& walls = runtime.World().Create("Walls").Add<engine::TileLayer>();
    walls.SetTile({30001, 30000}, std::make_shared<engine::Tile>("wall"));
    // Two ragged rows far from the origin; a seed outside them counts for nothing.
    const std::vector<BoardFloor::RowSpan> rows = {{30000, 30000, 30002}, {29999, 30000, 30000}};
    const auto cells = BoardFloor::FloorCells(walls, {{30000, 30000}, {0, 0}}, rows);
    const std::vector<engine::Cell> expected = {{30000, 30000}, {30002, 30000}, {30000, 29999}};
    EXPECT_EQ(cells, expected);
}

class KeyboardTest : public ScreenFixture
{
protected:
    void ShowBoard(bool swipes)
    {
        GameManager& manager = StartManager();
        manager.SetIsSwipeControl(swipes);
        manager.SetIsOnscreenControl(!swipes);
        Show(
            [this](engine::Scene& scene)
            {
                engine::GameObject& figure = scene.Create("Player");
                figure.SetPosition({0.5f, 0.5f, 0});
                player = &figure.Add<Player>();
                undo = &scene.Create("Undo").Add<engine::Button>();
                undo->OnClick([this] { ++undos; });
                auto& keys = scene.Create("Keys").Add<KeyboardControls>();
                keys.player = *player;
                keys.undoButton = *undo;
            });
    }

    void Press(engine::Key key)
    {
        runtime.GetInput().KeyDown(key);
        runner.Step();
    }
    void Release(engine::Key key)
    {
        runtime.GetInput().KeyUp(key);
        runner.Step();
    }

    Player* player = nullptr;
    engine::Button* undo = nullptr;
    int undos = 0;
};

TEST_F(KeyboardTest, WithThePadAHeldKeyHoldsItsDirection)
{
    ShowBoard(false);
    Press(engine::Key::Right);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{1, 0}));
    Press(engine::Key::W);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 1})) << "the newest key wins";
    Release(engine::Key::W);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{1, 0})) << "back to the key still held";
    Release(engine::Key::Right);
    runner.Step(2);
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
}

TEST_F(KeyboardTest, WithThePadAQuickTapStillMakesItsStep)
{
    ShowBoard(false);
    // Pressed and released between two fixed steps: the stop waits until one has seen the key.
    const long before = runtime.GetTime().FixedStepCount();
    runtime.GetInput().KeyDown(engine::Key::A);
    runtime.GetInput().KeyUp(engine::Key::A);
    runner.Step();
    runner.Step(3);
    EXPECT_GT(runtime.GetTime().FixedStepCount(), before);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
}

TEST_F(KeyboardTest, WithSwipesEachPressIsOneStep)
{
    ShowBoard(true);
    Press(engine::Key::D);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->HeldDirection(), (engine::Vec2{0, 0}));
    runner.StepSeconds(1);
    Release(engine::Key::D);
    EXPECT_FLOAT_EQ(player->Object().Position().x, 1.5f);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(KeyboardTest, ZClicksUndoOnlyWhileTheButtonCanBePressed)
{
    ShowBoard(false);
    Press(engine::Key::Z);
    Release(engine::Key::Z);
    EXPECT_EQ(undos, 1);
    undo->SetInteractable(false);
    Press(engine::Key::Z);
    EXPECT_EQ(undos, 1);
}

class LevelSelectLooksTest : public ScreenFixture
{
};

TEST_F(LevelSelectLooksTest, LockShowsUntilTheButtonIsUnlocked)
{
    engine::Button* button = nullptr;
    engine::GameObject* lock = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            button = &scene.Create("Button").Add<engine::Button>();
            button->SetInteractable(false);
            lock = &scene.Create("Lock", &button->Object());
            lock->Add<engine::Image>();
            lock->Add<LockIcon>().button = *button;
        });
    runner.Step();
    EXPECT_TRUE(lock->ActiveSelf());
    button->SetInteractable(true);
    runner.Step();
    EXPECT_FALSE(lock->ActiveSelf());
}

TEST_F(LevelSelectLooksTest, PageIndicatorCountsFromOne)
{
    StartManager(48, 20);
    engine::Text* text = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            auto& pager = scene.Create("Pager").Add<LevelSelect>();
            for (int i = 0; i < 3; ++i)
                pager.menus.emplace_back(&scene.Create("Page"));
            engine::GameObject& label = scene.Create("PageText");
            text = &label.Add<engine::Text>();
            auto& indicator = label.Add<PageIndicator>();
            indicator.pager = pager;
            indicator.pageCount = 3;
        });
    EXPECT_EQ(text->PlainText(), "2 / 3");
}

} // namespace

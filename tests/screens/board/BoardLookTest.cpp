// The board's look: the walking figure's frames and the board's floor.
#include "engine/render/Animator.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/Time.h"
#include "rules/Player.h"
#include "screens/board/BoardFloor.h"
#include "screens/board/PlayerLook.h"
#include "tests/support/ScreenFixture.h"

#include <algorithm>

namespace
{

// Checks two parts of the board's look that need no level. The first tests put an Animator, a
// SpriteDisplay and a PlayerLook on one object, set the animator's flags, step frames, and compare
// the picture name the look asks for with the one displayed. The later tests draw walls as text,
// let BoardFloor fill from seed cells, and compare the floor drawn the same way. Closed boards get
// only what the seeds reach; boards that leak to their edge get every cell that is not a wall.
class PlayerLookTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // No "player_up" picture is added on purpose of the missing-picture test below; adding one
        // here would break it.
        for (const char* name : {"player_down_idle", "player_left_idle", "player_left_0", "player_left_1",
                                 "player_left_2", "player_left_3"})
            runtime.Pictures().Add(engine::Picture{name, 1, 1, {0xFFFFFFFF}, {}});
        engine::GameObject& figure = runtime.World().Create("Figure");
        animator = &figure.Add<engine::Animator>();
        display = &figure.Add<engine::SpriteDisplay>();
        look = &figure.Add<PlayerLook>();
        // One frame has run before any test body starts, so the standing picture is already on
        // display.
        runner.Step();
    }

    // The picture really displayed, which can differ from look->PictureName() when the library has
    // no such picture. Gives "" while nothing is displayed.
    std::string Shown() const { return display->Picture() ? display->Picture()->name : std::string(); }

    // The three pointers are borrowed from the figure's components, which the runtime's world
    // holds.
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
        // Notes a name only when it changes, so a picture shown for four or five frames counts
        // once. 18 frames at 4.5 each make exactly four entries; a faster cycle would add a fifth.
        if (seen.empty() || seen.back() != look->PictureName())
            seen.push_back(look->PictureName());
    }
    // The walk begins with frame 1 and reaches frame 0 last.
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
    // The look moves on to the new name even though no such picture exists; only the display stays
    // behind.
    EXPECT_EQ(look->PictureName(), "player_up_1");
    EXPECT_EQ(Shown(), "player_down_idle");
}

// Rows top first: '#' wall, anything else a cell; returns the floor laid, as rows of '.' and ' '.
std::vector<std::string> Floor(const std::vector<std::string>& rows, std::vector<engine::Cell> seeds)
{
    // Text rows run downwards while y runs upwards, so row and y are swapped by height - 1 - row
    // both when walls are set and when the floor is drawn. There must be at least one row, and all
    // must be as wide as the first.
    engine::Runtime runtime;
    auto& walls = runtime.World().Create("Walls").Add<engine::TileLayer>();
    const auto wall = std::make_shared<engine::Tile>("wall");
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (rows[row][x] == '#')
                walls.SetTile({x, height - 1 - row}, wall);
    // Both corners are inclusive, so they are the last column and row rather than the size.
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
    // Three closed rooms with seeds in the outer two; the middle one at x 3 has none.
    EXPECT_EQ(Floor({"#######", "# # # #", "#######"}, {{1, 1}, {5, 1}}),
              (std::vector<std::string>{"       ", " .   . ", "       "}));
}

TEST(BoardFloorCells, AnOpenBoardGetsItsWholeRectangle)
{
    // The fill runs out through the gap in the top row, so the cell at (4,1) is laid too, although
    // walls cut it off from the seed.
    EXPECT_EQ(Floor({"#  ##", "#  # ", "#####"}, {{1, 1}}),
              (std::vector<std::string>{" ..  ", " .. .", "     "}));
}

TEST(BoardFloorCells, SeedsOnWallsOrOutsideAreIgnored)
{
    // {0, 0} is a wall and {9, 9} lies outside the 4 by 3 board, so the room inside gets no floor.
    EXPECT_EQ(Floor({"####", "#  #", "####"}, {{0, 0}, {9, 9}}),
              (std::vector<std::string>{"    ", "    ", "    "}));
}

// Passages that wind back and forth, so that the fill meets new runs above and below again and
// again; a leak found only at the far end of one opens the whole board, pocket and all.
TEST(BoardFloorCells, WindingPassagesAreFilledToTheirEnd)
{
    struct Case
    {
        std::vector<std::string> rows;
        std::vector<std::string> floor;
    };
    // The first two boards are closed and differ in one row: the first has a pocket at its lower
    // left that the passage does not reach and that stays bare. The third is open at the bottom,
    // so its two unreached cells there are laid as well.
    const std::vector<Case> cases = {
        {{"#########", "#   #   #", "# # # # #", "# #   # #", "####### #", "#  #    #", "#########"},
         {"         ", " ... ... ", " . . . . ", " . ... . ", "       . ", "    .... ", "         "}},
        {{"#########", "#   #   #", "# # # # #", "# #   # #", "####### #", "##      #", "#########"},
         {"         ", " ... ... ", " . . . . ", " . ... . ", "       . ", "  ...... ", "         "}},
        {{"#######", "#     #", "##### #", "#     #", "# #####", "# # # #"},
         {"       ", " ..... ", "     . ", " ..... ", " .     ", " . . . "}},
    };
    // The seed is the second cell of the second row, whatever the board's height: with 7 rows y is
    // 5, which is row 1.
    for (const Case& c : cases)
        EXPECT_EQ(Floor(c.rows, {{1, static_cast<int>(c.rows.size()) - 2}}), c.floor) << c.rows[1];
}

TEST(BoardFloorCells, AnOpenBoardGetsOnlyTheCellsOfItsOwnRows)
{
    engine::Runtime runtime;
    auto& walls = runtime.World().Create("Walls").Add<engine::TileLayer>();
    walls.SetTile({30001, 30000}, std::make_shared<engine::Tile>("wall"));
    // Two ragged rows far from the origin; a seed outside them counts for nothing.
    const std::vector<BoardFloor::RowSpan> rows = {{30000, 30000, 30002}, {29999, 30000, 30000}};
    const auto cells = BoardFloor::FloorCells(walls, {{30000, 30000}, {0, 0}}, rows);
    // Compared in order: spans as given, x rising. (30001, 30000) is the wall, and (30002, 30000)
    // is laid although the wall parts it from the seed.
    const std::vector<engine::Cell> expected = {{30000, 30000}, {30002, 30000}, {30000, 29999}};
    EXPECT_EQ(cells, expected);
}

} // namespace

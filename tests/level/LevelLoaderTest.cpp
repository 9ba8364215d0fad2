// The two-file level form on the real level screen, and the joined ice that both level screens
// draw: the neighbour table, the map's cells, the loader's own level, and files that are missing.
#include "level/LevelLoader.h"

#include "app/session/GameSession.h"
#include "art/ArtNames.h"
#include "art/IceShapes.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "layouts/LevelScene.h"
#include "level/TileToolBuilder.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/board/IceSheet.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/ReplayFixture.h"

#include <gtest/gtest.h>

namespace
{

using Shapes = Art::IceShapes;

// Runs the game on level files written by each test. The members are destroyed in reverse order:
// the runner first, then the session, and the folder of levels last.
class TwoFileLevelTest : public ::testing::Test
{
protected:
    ReplayFixture levels;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    // Starts a session on the folder of written levels, with progress in memory and no painted
    // art. The flag picks the form of level files that the level screen reads.
    void Start(bool twoFile = true)
    {
        GameSession::Options options;
        options.memoryStore = true;
        options.levelsDir = levels.Folder();
        options.twoFileLevels = twoFile;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
    }
    // Plays `level` on the level screen, as a level button would open it.
    void Open(int level = 1, bool swipes = true)
    {
        // The session starts with the first level opened. A test that needs other options calls
        // Start itself beforehand, and that session is then kept.
        if (!session)
            Start();
        // The two controls are set as opposites, so exactly one is on whatever the level before
        // had left.
        Manager().SetIsSwipeControl(swipes);
        Manager().SetIsOnscreenControl(!swipes);
        Manager().SetCurrentLevel(level);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step();
    }
    // A map whose first row lies at y = rows - 1 and first column at x = 0.
    void OpenMap(const std::vector<std::string>& rows, int level = 1)
    {
        // With the first row at y = rows - 1 the last row lies at y = 0, so a row's y is its
        // distance from the bottom.
        levels.WriteTwoFile(level, ReplayFixture::Info(0, static_cast<int>(rows.size()) - 1), rows);
        Open(level);
    }
    GameManager& Manager() { return *GameManager::Instance(); }
    LevelLoader& Loader() { return *session->Runtime().World().FindComponent<LevelLoader>(); }
    Player& ThePlayer() { return *Loader().player.Get(); }
    // A piece stands in the middle of its cell; taking off half a cell each way gives the cell's
    // whole numbers.
    engine::Vec2 Cell(const engine::Component& piece)
    {
        return piece.Object().Position().XY() - engine::Vec2{0.5f, 0.5f};
    }
    // The name of the tile at a cell of a grid, "" for none.
    static std::string TileName(const engine::TileLayer& grid, engine::Cell cell)
    {
        engine::TileRef tile = grid.GetTile(cell);
        return tile ? tile->Name() : "";
    }
};

TEST(IceShapesTable, EveryCombinationOfNeighboursHasItsPicture)
{
    struct Case
    {
        bool up, down, left, right;
        int index;
    };
    // All sixteen combinations of four neighbours, each with a number of its own. Numbers 0 to 8
    // are a 3 x 3 square read row by row: its top left cell has ice below and to the right and is
    // 0, its middle has ice on all sides and is 4. A cell alone is 9, the cells of an upright
    // strip are 10, 15 and 11 from the top, those of a flat one 12, 14 and 13 from the left.
    const Case cases[] = {
        {false, true, false, true, 0},   {false, true, true, true, 1},    {false, true, true, false, 2},
        {true, true, false, true, 3},    {true, true, true, true, 4},     {true, true, true, false, 5},
        {true, false, false, true, 6},   {true, false, true, true, 7},    {true, false, true, false, 8},
        {false, false, false, false, 9}, {false, true, false, false, 10}, {true, false, false, false, 11},
        {false, false, false, true, 12}, {false, false, true, false, 13}, {false, false, true, true, 14},
        {true, true, false, false, 15}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Shapes::IndexFor({c.up, c.down, c.left, c.right}), c.index)
            << "up " << c.up << " down " << c.down << " left " << c.left << " right " << c.right;
        // The way back: the joins given for a number must lead to that same number again.
        const Shapes::Neighbours joins = Shapes::JoinsOf(c.index);
        EXPECT_EQ(Shapes::IndexFor(joins), c.index);
    }
}

// Each area's cells from the top row down, left to right, and the pictures they get.
struct IceArea
{
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> pictures;
};

// Floor is written as "." and never left empty, because the two-file form gives an empty cell no
// column. The cell finder below counts each ";" as a step and would otherwise name other cells
// than the loader.
const IceArea ICE_AREAS[] = {
    {"an isolated cell", {"#;#;#;#;#", "#;P;I;.;#", "#;#;#;#;#"}, {9}},
    {"a 3 x 3 square",
     {"#;#;#;#;#;#", "#;I;I;I;.;#", "#;I;I;I;.;#", "#;I;I;I;P;#", "#;#;#;#;#;#"},
     {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"a 1 x 3 strip", {"#;#;#;#;#;#", "#;I;I;I;P;#", "#;#;#;#;#;#"}, {12, 14, 13}},
    {"a 3 x 1 strip", {"#;#;#;#", "#;I;P;#", "#;I;.;#", "#;I;.;#", "#;#;#;#"}, {10, 15, 11}},
};

// The ice cells of an area's rows in reading order (the first row at y = rows - 1).
std::vector<engine::Cell> IceCells(const std::vector<std::string>& rows)
{
    std::vector<engine::Cell> cells;
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        int x = 0;
        // Runs one place past the end, where the row closes like a cell; the size is tested first,
        // so nothing is read there. For "#;P;I;.;#", second of three rows, two separators come
        // before the ice, which gives cell (2, 1).
        for (std::size_t at = 0; at <= rows[r].size(); ++at)
        {
            if (at == rows[r].size() || rows[r][at] == ';')
                ++x;
            else if (rows[r][at] == 'I')
                cells.push_back({x, static_cast<int>(rows.size() - 1 - r)});
        }
    }
    return cells;
}

TEST_F(TwoFileLevelTest, EveryIceCellGetsThePictureItsNeighboursCallFor)
{
    int level = 1;
    for (const IceArea& area : ICE_AREAS)
    {
        // Each area is written and opened as a level of its own number, all in one session.
        OpenMap(area.rows, level++);
        const engine::TileLayer& ice = *Loader().iceTilemap.Get();
        const auto cells = IceCells(area.rows);
        // The pictures are indexed by cell below, so the lists must match before the loop. The
        // count on the next line shows that no ice lies anywhere else.
        ASSERT_EQ(cells.size(), area.pictures.size()) << area.name;
        EXPECT_EQ(ice.Grid().Count(), cells.size()) << area.name;
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(TileName(ice, cells[i]), Art::ICE_SHEET[area.pictures[i]])
                << area.name << ", cell " << i;
    }
}

TEST_F(TwoFileLevelTest, TheSingleFileScreenDrawsTheSameJoinedIceOverItsPlainIce)
{
    // Must come before the first Open, which would start the two-file form by itself.
    Start(false);
    int level = 1;
    for (const IceArea& area : ICE_AREAS)
    {
        levels.Write(level, ReplayFixture::Level(area.rows));
        Open(level++);
        auto& world = session->Runtime().World();
        // Two layers hold the ice here. The sheet draws the joined pictures on its own layer,
        // while the builder's layer keeps its plain tiles and is only made transparent, so its
        // cells can still be looked up.
        const IceSheet& sheet = *world.FindComponent<IceSheet>();
        ASSERT_TRUE(sheet.IsLaid()) << area.name;
        const engine::TileLayer& drawn = *sheet.Object().Get<engine::TileLayer>();
        const engine::TileLayer& ice = *sheet.ice.Get();
        const auto cells = IceCells(area.rows);
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            EXPECT_EQ(TileName(drawn, cells[i]), Art::ICE_SHEET[area.pictures[i]])
                << area.name << ", cell " << i;
            EXPECT_EQ(TileName(ice, cells[i]), Art::ICE) << "the builder's own tiles stay";
        }
        EXPECT_EQ(ice.Tint().a, 0) << "the plain ice no longer shows";
    }
}

TEST_F(TwoFileLevelTest, EmptyCellsTakeNoColumnAndArrowsArePlainFloor)
{
    // Without its three empty cells the middle row is wall, player, arrow, crate, switch and wall:
    // six cells under the six of the top row. So the player is at x = 1 and the crate at x = 3.
    OpenMap({"#;#;#;#;#;#", "#;;;P;>;R;;r;#", "#;#;#;#;#;#"});
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{1, 1})) << "the two empty cells before it do not count";
    Crate& crate = *Loader().CreatedCrates().At('R').front().Get();
    EXPECT_EQ(Cell(crate), (engine::Vec2{3, 1}));
    EXPECT_EQ(crate.ArrowsTilemap(), nullptr);
    EXPECT_EQ(ThePlayer().ArrowsTilemap(), nullptr);
    // One swipe takes the player one cell on, to the arrow at x = 2. It neither carries the player
    // further nor stops the step.
    ThePlayer().SwipeRight();
    runner->StepSeconds(1.5);
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1})) << "the arrow cell is walked on like floor";
}

TEST_F(TwoFileLevelTest, ASwitchAndACrateOfItsColourShareACellAndTheSwitchCounts)
{
    // The four switches are the red one under the crate and the blue, red and green ones in the
    // row below. The second row from the top of four lies at y = 2, so the shared cell is (2, 2).
    OpenMap({"#;#;#;#;#;#;#", "#;P;Rr;.;.;#", "#;l;r;L;g;#", "#;#;#;#;#;#;#"});
    EXPECT_EQ(Manager().SwitchCount(), 4) << "every switch code, the one under a crate included";
    Crate& red = *Loader().CreatedCrates().At('R').front().Get();
    EXPECT_TRUE(red.IsMoveable()) << "a crate built on its switch is not locked there";
    ASSERT_EQ(Loader().Goals('r')->size(), 2u);
    EXPECT_EQ(red.switchPositions, Loader().Goals('r')) << "the crate shares the colour's list";
    Crate& blue = *Loader().CreatedCrates().At('L').front().Get();
    EXPECT_EQ(blue.holes, red.holes) << "all crates share one hole list";
    EXPECT_EQ(blue.holes, Loader().Holes());
    EXPECT_EQ(TileName(*Loader().switchesTilemap.Get(), {2, 2}), Art::SWITCH_RED);

    ThePlayer().SwipeRight();
    runner->StepSeconds(1.5);
    EXPECT_EQ(Cell(red), (engine::Vec2{3, 2}));
    // The crate has just left its switch and the number is still 4: it counts the level's
    // switches, not the covered ones.
    EXPECT_EQ(Manager().SwitchCount(), 4);
}

TEST_F(TwoFileLevelTest, TheLoadersOwnLevelDecidesWhicheverWasChosen)
{
    // The player stands at x = 1 in level 3 and at x = 3 in level 7, so the position alone tells
    // which of them was built.
    levels.WriteTwoFile(3, ReplayFixture::Info(0, 2), {"#;#;#;#;#", "#;P;.;.;#", "#;#;#;#;#"});
    levels.WriteTwoFile(7, ReplayFixture::Info(0, 2, {5, 6, 9}), {"#;#;#;#;#", "#;.;.;P;#", "#;#;#;#;#"});
    Start();
    // The scene is registered with a loader set to 7, while the manager is told 3 before the load.
    // The loader's own number wins, and the manager is changed to match it.
    session->Runtime().Scenes().Register(9, "Level seven",
                                         [](engine::Scene& scene) { LevelScene::BuildTwoFile(scene, 7); });
    Manager().SetCurrentLevel(3);
    session->Runtime().Scenes().Load(9);
    runner->Step();
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{3, 1}));
    EXPECT_EQ(Manager().CurrentLevel(), 7);
    EXPECT_EQ(Loader().Data().star1, 9);
}

TEST_F(TwoFileLevelTest, ANegativeLevelBuildsNothingAndIsNoFailure)
{
    Start();
    session->Runtime().Scenes().Register(9, "No level",
                                         [](engine::Scene& scene) { LevelScene::BuildTwoFile(scene, -4); });
    // A number that no level here would give, so any write to the count would show.
    Manager().SetSwitchCount(5);
    engine::LogCapture log;
    session->Runtime().Scenes().Load(9);
    runner->StepSeconds(0.1);
    // The number -4 ends as 0 in the loader and in the manager. Both parts still report ready, so
    // whatever waits for them goes on, with an empty grid, no error and no alert.
    EXPECT_EQ(Loader().level, 0);
    EXPECT_EQ(Manager().CurrentLevel(), 0);
    EXPECT_TRUE(Loader().LevelInfoReady());
    EXPECT_TRUE(Loader().LevelReady());
    EXPECT_EQ(Manager().SwitchCount(), 5) << "the switch count is left as it was";
    EXPECT_EQ(Loader().wallTilemap->Grid().Count(), 0u);
    EXPECT_EQ(log.Errors(), "");
    EXPECT_FALSE(GameUI::Instance()->alertDialog->IsActive());
}

TEST_F(TwoFileLevelTest, AFileThatCannotBeReadIsLoggedAndTheAlertTellsThePlayer)
{
    struct Case
    {
        const char* name;
        std::string info;
        std::vector<std::string> rows;
        bool infoLogged, mapLogged;
    };
    const std::vector<std::string> map = {"#;#;#", "#;P;#", "#;#;#"};
    // When the info file fails, the map is reported as failed too, even though its own file is
    // good. A missing map alone leaves the info without an error.
    const Case cases[] = {
        {"no info file", "", map, true, true},
        {"an info file that is no JSON object", "[1, 2]", map, true, true},
        {"no map file", ReplayFixture::Info(0, 2), {}, false, true},
    };
    int level = 1;
    for (const Case& c : cases)
    {
        levels.WriteTwoFile(level, c.info, c.rows);
        // Made anew for each case and before the level opens, so it hears this load and not the
        // errors of the case before.
        engine::LogCapture log;
        Open(level++);
        runner->Step();
        EXPECT_EQ(log.HasError("Could not load level info"), c.infoLogged) << c.name << ": " << log.Errors();
        EXPECT_EQ(log.HasError("Could not load level map"), c.mapLogged) << c.name << ": " << log.Errors();
        EXPECT_EQ(Loader().wallTilemap->Grid().Count(), 0u) << c.name << ": nothing is built";
        GameUI& ui = *GameUI::Instance();
        EXPECT_TRUE(ui.alertDialog->IsActive()) << c.name;
        EXPECT_NE(ui.alertText->PlainText().find("could not be loaded"), std::string::npos) << c.name;
    }
}

// The info file of the board below with one field's value replaced (or left out when empty),
// one field a line: star3 on line 2 ... startPositionY on line 8.
std::string InfoWith(const std::string& key, const std::string& value)
{
    // The order is part of the tests: the messages name line numbers, so a field that is moved or
    // added changes the lines expected below.
    const std::vector<std::pair<std::string, std::string>> fields = {{"star3", "2"},
                                                                     {"star2", "4"},
                                                                     {"star1", "6"},
                                                                     {"cameraSize", "6"},
                                                                     {"cameraHorizontal", "3"},
                                                                     {"startPositionX", "0"},
                                                                     {"startPositionY", "2"}};
    std::string text = "{\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        // An empty value swaps the field for an unused one on the same line, so the fields after
        // it keep their line numbers. An empty key matches no field and gives the standard file,
        // as the cases with a faulty map use it.
        const auto& [name, standard] = fields[i];
        text += name == key && value.empty() ? "\"unused\": 0"
                                             : "\"" + name + "\": " + (name == key ? value : standard);
        text += i + 1 < fields.size() ? ",\n" : "\n}\n";
    }
    return text;
}

struct HostileLevel
{
    const char* name;
    std::string info;
    std::vector<std::string> rows;
    // What the log must say: the file's name and the line (and field or cell) at fault.
    std::string message;
    // Tells which file is at fault. The map is logged as failed in every case; the info file only
    // when this is true.
    bool infoFault;
};

// Each is refused with a line naming the file, the line and the field or cell, before anything is
// placed; the player is told the level could not be loaded.
TEST_F(TwoFileLevelTest, NumbersAndCellsBeyondTheLimitsAreRefusedNamingFileLineAndField)
{
    const std::vector<std::string> map = {"#;#;#;#", "#;P;L;#", "#;l;.;#", "#;#;#;#"};
    const HostileLevel cases[] = {
        {"StartFarRight", InfoWith("startPositionX", "2147483647"), map,
         "level_1.json): line 7: field \"startPositionX\" must be a whole number from -65536 to 65536, not "
         "2147483647",
         true},
        {"StartFarDown", InfoWith("startPositionY", "-2147483648"), map,
         "line 8: field \"startPositionY\" must be a whole number from -65536 to 65536, not -2147483648",
         true},
        {"StartWhereFloatsLoseCells", InfoWith("startPositionX", "8388608"), map,
         "line 7: field \"startPositionX\"", true},
        {"CameraSizeNull", InfoWith("cameraSize", "null"), map,
         "line 1: the info file has no field \"cameraSize\"", true},
        {"CameraSizeAbsent", InfoWith("cameraSize", ""), map, "the info file has no field \"cameraSize\"",
         true},
        {"CameraSizeZero", InfoWith("cameraSize", "0"), map,
         "line 5: field \"cameraSize\" must be a number from 0.5 to 131072, not 0", true},
        {"CameraSizeNegative", InfoWith("cameraSize", "-5"), map, "line 5: field \"cameraSize\"", true},
        {"CameraFarAway", InfoWith("cameraHorizontal", "1e9"), map, "line 6: field \"cameraHorizontal\"",
         true},
        {"NegativeThreshold", InfoWith("star1", "-1"), map, "line 4: field \"star1\" must be a whole number",
         true},
        {"NoObject", "[1, 2]", map, "level_1.json): line 1: the info file is not a usable JSON object", true},
        {"RowBeyondTheGrid", InfoWith("startPositionX", "65535"), map,
         "level_1.txt): line 1: this row's last cell lies at x = 65538", false},
        {"RowsBelowTheGrid", InfoWith("startPositionY", "-65535"), map, "line 3: this row lies at y = -65537",
         false},
        {"TwoCratesInACell",
         InfoWith("", ""),
         {"#;#;#;#", "#;P;LB;#", "#;l;b;#", "#;#;#;#"},
         "level_1.txt): line 2: cell 3 holds a second crate (\"B\" after \"L\")",
         false},
        {"TwoHolesInACell",
         InfoWith("", ""),
         {"#;#;#;#", "#;P;L;#", "#;l;HxH;#", "#;#;#;#"},
         "line 3: cell 3 holds a second hole",
         false},
    };
    for (const HostileLevel& c : cases)
    {
        // Every case writes level 1 again. Dropping the session makes Open start a new one, so
        // each case is read by a fresh game.
        session.reset();
        levels.WriteTwoFile(1, c.info, c.rows);
        engine::LogCapture log;
        Open(1);
        runner->Step();
        EXPECT_TRUE(log.HasError(c.message)) << c.name << ": " << log.Errors();
        EXPECT_EQ(log.HasError("Could not load level info"), c.infoFault) << c.name;
        EXPECT_TRUE(log.HasError("Could not load level map")) << c.name;
        EXPECT_EQ(Loader().wallTilemap->Grid().Count(), 0u) << c.name << ": nothing is placed";
        // The table may hold codes with empty lists, so the lists are checked and not the table.
        for (const auto& [code, crates] : Loader().CreatedCrates())
            EXPECT_TRUE(crates.empty()) << c.name << ": no crate is made";
        EXPECT_TRUE(Loader().Holes()->empty()) << c.name << ": no hole is made";
        EXPECT_TRUE(GameUI::Instance()->alertDialog->IsActive()) << c.name;
    }
}

TEST_F(TwoFileLevelTest, ArrowsAreNoPiecesHereAndPiecesOfDifferentKindsShareACell)
{
    // One cell holds a crate, its switch and two arrows, the next one ice, a hole and a switch.
    // The arrows are passed over, which leaves two switches and one hole. Only a second piece of
    // the same kind makes a cell faulty.
    OpenMap({"#;#;#;#;#", "#;P;Ll^>;IHg;#", "#;.;.;G;#", "#;#;#;#;#"});
    EXPECT_TRUE(Loader().LevelReady());
    EXPECT_EQ(Manager().SwitchCount(), 2);
    EXPECT_EQ(Loader().Holes()->size(), 1u);
}

TEST_F(TwoFileLevelTest, TheGridsEdgesAreStillValid)
{
    // Three cells from 65534 end at 65536, the last place allowed, with the player in the middle
    // one at 65535.
    levels.WriteTwoFile(1, InfoWith("startPositionX", "65534"), {"#;#;#", "#;P;#", "#;#;#"});
    Open(1);
    ASSERT_TRUE(Loader().LevelReady());
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{65535, 1}));
}

TEST_F(TwoFileLevelTest, TheScreenShowsTheInfoFilesThresholdsAndFramesItsCamera)
{
    levels.WriteTwoFile(1, ReplayFixture::Info(-2, 4, {3, 5, 8}), {"#;#;#", "#;P;#", "#;#;#"});
    // Opened with the pad first, where the camera keeps the place the info file gives it.
    Open(1, false);
    GameUI& ui = *GameUI::Instance();
    EXPECT_EQ(ui.star3Text->PlainText(), "3");
    EXPECT_EQ(ui.star2Text->PlainText(), "5");
    EXPECT_EQ(ui.star1Text->PlainText(), "8");
    // The board's first cell is at (-2, 4), and the player is one column to the right and one row
    // down.
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{-1, 3}));
    EXPECT_EQ(Loader().cam->Object().Position().x, 3);
    EXPECT_EQ(Loader().cam->Object().Position().y, 0) << "this form has no vertical camera position";
    // With swipes the board, from its walls, is framed again in the room the pad leaves: the
    // middle of its three columns is drawn in the middle of the screen.
    Open(1);
    session->Runtime().Ui().ApplyLayouts();
    const engine::CameraView view =
        engine::CameraView::Of(*Loader().cam, session->Runtime().Ui().CanvasSize());
    // The columns -2, -1 and 0 cover the world from x = -2 to x = 1, so their middle is at -0.5.
    EXPECT_NEAR(view.WorldToCanvas({-0.5f, 0}).x, 540, 0.01f) << "centred on the board's three columns";
}

} // namespace

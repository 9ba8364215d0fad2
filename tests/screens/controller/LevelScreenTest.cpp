// Scenarios on the real level screen driven frame by frame: timing of steps, held directions,
// undo while moving, records left by an earlier level, and the builder's edge cases.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/resources/TextResources.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "layouts/LevelScene.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/MovingHistory.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/ReplayFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// Runs a GameSession without a display and drives its level screen by calling the player, the
// manager and the builder directly, then stepping frames. Open writes a level file, picks the
// control scheme and loads the level scene; Settle lets running moves finish before positions are
// read. A second Open in one test keeps the same session, so the manager and its undo records
// carry over to the next level. Times are in seconds, so the tests can look into the middle of a
// step.
class LevelScreenTest : public ::testing::Test
{
protected:
    ReplayFixture levels;
    // Order matters here: members are destroyed from last to first, so the runner goes before the
    // session whose runtime it uses, and the level folder goes last.
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;

    void Open(const std::string& text, bool swipes = true, int level = 1)
    {
        levels.Write(level, text);
        // The session is made on the first call only. Making a new one each time would lose the
        // records that RecordsOfALevelLeftBehindAreDroppedOneByOneWithoutEffect carries into its
        // second level.
        if (!session)
        {
            GameSession::Options options;
            // Keeps saved data in memory, so a test neither reads nor leaves stored progress.
            options.memoryStore = true;
            options.levelsDir = levels.Folder();
            options.paintArt = false;
            session = std::make_unique<GameSession>(options);
            runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
            session->Start();
            runner->Step();
        }
        // The two schemes are set as opposites and before the load, so the screen is built with
        // the chosen one.
        Manager().SetIsSwipeControl(swipes);
        Manager().SetIsOnscreenControl(!swipes);
        Manager().SetCurrentLevel(level);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step();
    }
    GameManager& Manager() { return *GameManager::Instance(); }
    // Looked up anew on each call, because a pointer kept from one level would not suit the next
    // one. The result is dereferenced unchecked, so a level scene must be loaded.
    TileTool::Builder::TileToolBuilder& Builder()
    {
        return *session->Runtime().World().FindComponent<TileTool::Builder::TileToolBuilder>();
    }
    Player& ThePlayer() { return *Builder().player.Get(); }
    // The level must hold at least one crate of this code, as front() on an empty list is
    // undefined.
    Crate& FirstCrate(char code) { return *Builder().createdCrates.At(code).front().Get(); }
    // Pieces stand at cell centres, so half a cell is taken off: position (2.5, 1.5) gives {2, 1}.
    // In the middle of a step the result is not whole.
    engine::Vec2 Cell(const engine::Component& piece)
    {
        return piece.Object().Position().XY() - engine::Vec2{0.5f, 0.5f};
    }
    // Far longer than the swipe step, which the first test places between 0.25 and 0.35 seconds.
    void Settle() { runner->StepSeconds(1.5); }
};

// Walls ten cells wide above and below put the given row at y 1, with x as the cell's index.
std::vector<std::string> Corridor(const std::string& row)
{
    return {"#;#;#;#;#;#;#;#;#;#", row, "#;#;#;#;#;#;#;#;#;#"};
}

TEST_F(LevelScreenTest, ASwipeStepTakesItsMoveTimeAndIsMovingAtOnce)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    ThePlayer().SwipeRight();
    EXPECT_TRUE(ThePlayer().IsMoving());
    runner->StepSeconds(0.25);
    EXPECT_TRUE(ThePlayer().IsMoving());
    runner->StepSeconds(0.1);
    EXPECT_FALSE(ThePlayer().IsMoving());
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1}));
}

TEST_F(LevelScreenTest, SwipesAreIgnoredWhileMovingAndUnderThePadScheme)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ; ;#")));
    ThePlayer().SwipeRight();
    // Comes in the same frame as the first swipe, so a queued step would show as x 3.
    ThePlayer().SwipeRight();
    Settle();
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1})) << "a swipe while stepping is not queued";
    Manager().SetIsSwipeControl(false);
    ThePlayer().SwipeRight();
    Settle();
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1}));
}

TEST_F(LevelScreenTest, HeldDirectionPushesOneCellAtATimeWithARecordEach)
{
    Open(ReplayFixture::Level(Corridor("#;P;R; ; ; ; ;#")), false);
    ThePlayer().MoveRight();
    // Longer than the four steps need. The crate goes from x 2 to x 6 and meets the wall at x 7;
    // the time held after that must add neither pushes nor records.
    runner->StepSeconds(5);
    ThePlayer().Stop();
    Settle();
    EXPECT_EQ(Cell(FirstCrate('R')), (engine::Vec2{6, 1}));
    EXPECT_EQ(Manager().PushCount(), 4);
    EXPECT_EQ(Manager().HistoryList().size(), 4u);
}

TEST_F(LevelScreenTest, WalkingFlagStaysOnDuringAStepAndGoesOffAfter)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    auto& anim = *ThePlayer().Object().Get<engine::Animator>();
    ThePlayer().SwipeRight();
    runner->StepSeconds(0.1);
    EXPECT_TRUE(anim.GetBool(Player::MOVE_RIGHT));
    Settle();
    EXPECT_FALSE(anim.GetBool(Player::MOVE_RIGHT));
}

TEST_F(LevelScreenTest, UndoWhileThePlayerIsMovingIsRefusedAndTheRecordStays)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    ThePlayer().SwipeRight();
    runner->Step();
    // The step's record already exists at this point, so a refused undo must leave it in the list
    // for the second call below.
    Manager().BackMovement();
    EXPECT_EQ(Manager().HistoryList().size(), 1u);
    Settle();
    Manager().BackMovement();
    EXPECT_EQ(Manager().HistoryList().size(), 0u);
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{1, 1}));
    EXPECT_EQ(Manager().PushCount(), 0);
}

TEST_F(LevelScreenTest, RecordsOfALevelLeftBehindAreDroppedOneByOneWithoutEffect)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    ThePlayer().SwipeRight();
    Settle();
    ThePlayer().SwipeRight();
    Settle();
    Open(ReplayFixture::Level(Corridor("#; ;P; ;#")), true, 2);
    ThePlayer().SwipeRight();
    Settle();
    // Two records come from the first level and one from the second. The first undo takes the
    // player from x 3 back to its start at x 2; the other two only shorten the list.
    ASSERT_EQ(Manager().HistoryList().size(), 3u);
    Manager().BackMovement();
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1}));
    Manager().BackMovement();
    Manager().BackMovement();
    EXPECT_EQ(Manager().HistoryList().size(), 0u);
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{2, 1}));
}

TEST_F(LevelScreenTest, FrozenPlayerStopsMidStepAndStillEndsItsStep)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    ThePlayer().SwipeRight();
    runner->StepSeconds(0.1);
    // Freezing comes 0.1 seconds into the step, so the player halts between the centres at 1.5 and
    // 2.5 and yet no longer counts as moving.
    ThePlayer().SetIsMoveable(false);
    runner->StepSeconds(0.1);
    EXPECT_FALSE(ThePlayer().IsMoving());
    float x = ThePlayer().Object().Position().x;
    EXPECT_GT(x, 1.5f);
    EXPECT_LT(x, 2.5f);
    ThePlayer().SwipeRight();
    Settle();
    // Exact equality is meant: the swipe must not move the player at all.
    EXPECT_EQ(ThePlayer().Object().Position().x, x);
}

TEST_F(LevelScreenTest, MoveByComponentsTakesOneSecondPerCellWhateverTheMoveTime)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    // Calls the base class's move directly, past the swipe handling. The two checks after it put
    // the end between 0.9 and 1.1 seconds, about three times a swipe step.
    ASSERT_TRUE(ThePlayer().MovingObject::Move<Crate>(1.0f, 0.0f));
    runner->StepSeconds(0.9);
    EXPECT_TRUE(ThePlayer().IsMoving());
    runner->StepSeconds(0.2);
    EXPECT_FALSE(ThePlayer().IsMoving());
}

TEST_F(LevelScreenTest, TheLaterStartCellWinsAndSwitchesAreCountedPerCode)
{
    Open(ReplayFixture::Level({"#;#;#;#;#;#", "#;P;Rr;r;#", "#; ; ;P;#", "#;#;#;#;#;#"}));
    // The P cells are at (1,2) and (3,1). The lower row is read later, so its cell is the start.
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{3, 1}));
    EXPECT_EQ(Manager().SwitchCount(), 2);
    // The outer rows have six cells and the inner ones five, so the count is not taken from an
    // inner row.
    EXPECT_EQ(Builder().data.countX, 6);
    EXPECT_EQ(Builder().data.countY, 4);
}

TEST_F(LevelScreenTest, CratesOfAColourShareTheBuildersSwitchList)
{
    Open(ReplayFixture::Level(Corridor("#;P;R; ;R;r;#")));
    auto& crates = Builder().createdCrates.At('R');
    ASSERT_EQ(crates.size(), 2u);
    // Compares the pointers, not the contents: both crates and the builder hold one and the same
    // list.
    EXPECT_EQ(crates[0]->switchPositions, crates[1]->switchPositions);
    EXPECT_EQ(crates[0]->switchPositions, Builder().switches.At('r'));
    // Added through the builder and then seen through a crate, which a copied list would not show.
    Builder().switches.At('r')->push_back({8.5f, 8.5f});
    EXPECT_EQ(crates[1]->switchPositions->size(), 2u);
    crates[0]->AddGoals(nullptr);
    EXPECT_EQ(crates[0]->switchPositions->size(), 2u) << "a missing list leaves the crate's list as it was";
}

TEST_F(LevelScreenTest, LoaderTakesTheCurrentLevelUnlessItsOwnLevelIsSet)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    EXPECT_EQ(session->Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>()->level, 1)
        << "the current level is stored into the loader";

    levels.Write(5, ReplayFixture::Level(Corridor("#; ; ;P;#")));
    // The scene is built as usual and then its loader gets level 5. The player's start at x 3
    // shows that file was read, while the manager's current level stays 1.
    session->Runtime().Scenes().Register(9, "Level five",
                                         [](engine::Scene& scene)
                                         {
                                             LevelScene::Build(scene);
                                             scene.FindComponent<TileTool::Loader::TileToolLoader>()->level =
                                                 5;
                                         });
    session->Runtime().Scenes().Load(9);
    runner->Step();
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{3, 1}));
    EXPECT_EQ(Manager().CurrentLevel(), 1);
}

TEST_F(LevelScreenTest, ResetBuilderClearsTheBoard)
{
    Open(ReplayFixture::Level(Corridor("#;P;R;H;I;r;#")));
    Builder().ResetBuilder();
    // The frame is run before looking, so the checks see the board after the removal has gone
    // through.
    runner->Step();
    EXPECT_TRUE(session->Runtime().World().FindComponents<Crate>().empty());
    EXPECT_EQ(Cell(ThePlayer()), (engine::Vec2{0, 0}));
    for (auto& grid : Builder().tilemaps)
        EXPECT_EQ(grid->Grid().Count(), 0u);
    EXPECT_TRUE(Builder().holes->empty());
}

TEST_F(LevelScreenTest, ALevelThatCannotBeBuiltTellsThePlayer)
{
    // Created before Open, since the error is logged while the level loads.
    engine::LogCapture log;
    Open("{\n}\n#;P;#\n");
    runner->Step();
    GameUI& ui = *GameUI::Instance();
    // Stops here if there is no dialog, because the next line would follow the pointer.
    ASSERT_TRUE(ui.alertDialog);
    EXPECT_TRUE(ui.alertDialog->IsActive());
    EXPECT_NE(ui.alertText->PlainText().find("could not be loaded"), std::string::npos)
        << ui.alertText->PlainText();
    EXPECT_TRUE(log.HasError("Level/level_1"));
}

TEST_F(LevelScreenTest, AFaultInTheLastRowRefusesTheLevelBeforeAnythingIsPlaced)
{
    engine::LogCapture log;
    Open(ReplayFixture::Level({"#;#;#;#;#", "#;P;L;l;#", "#;H;.;b;#", "#;#;BB;#;#"}));
    runner->Step();
    EXPECT_TRUE(log.HasError("line 14: cell 3 holds a second crate")) << log.Errors();
    for (auto& grid : Builder().tilemaps)
        EXPECT_EQ(grid->Grid().Count(), 0u);
    // The map may still have entries for codes, so the lists are checked and not the map.
    for (const auto& [code, crates] : Builder().createdCrates)
        EXPECT_TRUE(crates.empty()) << code;
    EXPECT_TRUE(Builder().holes->empty());
    EXPECT_TRUE(GameUI::Instance()->alertDialog->IsActive());
}

TEST_F(LevelScreenTest, WhatStandsWhereTheLevelFileShouldBeIsNamed)
{
    Open(ReplayFixture::Level(Corridor("#;P; ; ;#")));
    const std::filesystem::path file = levels.Folder() / "level_2.txt";
    struct Case
    {
        const char* name;
        // Puts the thing in the file's place. It is called after the path has been cleared, so no
        // case sees what the one before it left.
        std::function<void()> make;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", [] {}, "could not be built: it was not found"},
        {"a folder", [&] { std::filesystem::create_directory(file); },
         "could not be built: it is a folder, not a file"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "could not be built: it is a named pipe (FIFO), not a file"},
        {"a file too large",
         [&]
         {
             // The stream is a temporary that closes at the end of this statement, before the file
             // is resized to one byte over the limit.
             std::ofstream{file} << "{";
             std::filesystem::resize_file(file, engine::TextResources::MAX_FILE_BYTES + 1);
         },
         "could not be built: it is larger than the 16777216 bytes such a file may be"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(file);
        c.make();
        // A new capture for each case, so an error from an earlier one cannot satisfy the checks.
        engine::LogCapture log;
        // Loads by hand instead of through Open, which would write a proper level file over the
        // thing being tested.
        Manager().SetCurrentLevel(2);
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step(2);
        EXPECT_TRUE(log.HasError(c.message)) << c.name << ": " << log.Errors();
        EXPECT_TRUE(log.HasError(file.string())) << c.name << ": " << log.Errors();
        EXPECT_TRUE(GameUI::Instance()->alertDialog->IsActive()) << c.name;
    }
    std::filesystem::remove_all(file);
}

// The count is the number of separators plus one, so an empty text is one empty cell and ";#;;"
// with three separators is four.
TEST(BuilderText, CountTilesKeepsEmptyCells)
{
    EXPECT_EQ(TileTool::Builder::TileToolBuilder::CountTiles(""), 1);
    EXPECT_EQ(TileTool::Builder::TileToolBuilder::CountTiles("#;"), 2);
    EXPECT_EQ(TileTool::Builder::TileToolBuilder::CountTiles(";#;;"), 4);
}

} // namespace

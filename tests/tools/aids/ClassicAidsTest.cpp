// Every aid of the level screen on a level of classic rules, chosen as a collection's level is:
// the push preview of a crate standing on its goal, tap to walk, hints that push that crate off
// its goal first, deadlock marks, and a watched solution that wins in the solver's fewest pushes.
// The searches run on their worker threads; the test waits for their answers, never on the clock.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "game/DeadlockProvider.h"
#include "game/GameManager.h"
#include "game/HintProvider.h"
#include "game/SolutionProvider.h"
#include "level/LevelInPlay.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "rules/PushPreview.h"
#include "screens/aids/DeadlockMarks.h"
#include "screens/aids/HintController.h"
#include "screens/aids/SolutionWatch.h"
#include "screens/controller/GameUI.h"
#include "tests/support/LevelFile.h"
#include "tools/aids/SolverDeadlocks.h"
#include "tools/aids/SolverHints.h"
#include "tools/aids/SolverSolutions.h"

#include <gtest/gtest.h>

using TileTool::Data::LevelInPlay;

namespace
{

// The crate on the left goal must be pushed off it, onto the right one, before the other crate can
// reach the left goal: four pushes, the first of them the crate on its goal.
std::string Level()
{
    LevelHeader header;
    header.rules = "classic";
    // The rows run down from y = 3, so the crates stand on y = 1: one at x = 2, the player at 3,
    // the other crate on its goal at 4, a free goal at 6. The empty row at y = 2 is the only way
    // round them.
    header.startPositionY = 3;
    return LevelFile::Text(header,
                           {"#;#;#;#;#;#;#;#;#", "#;;;;;;;;#", "#;;B;P;Bb;;b;;#", "#;#;#;#;#;#;#;#;#"});
}

constexpr engine::Cell ON_ITS_GOAL{4, 1};

class ClassicAids : public testing::Test
{
protected:
    ClassicAids()
    {
        // Installed before the session exists. The 120 seconds are a ceiling, not a wait: a slow
        // build still gets its answer.
        HintProvider::Install(std::make_shared<Solver::SolverHints>(120.0));
        SolutionProvider::Install(std::make_shared<Solver::SolverSolutions>(120.0));
        DeadlockProvider::Install(std::make_shared<Solver::SolverDeadlocks>());
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
    }
    ~ClassicAids() override
    {
        // The runner works on the session's runtime, so it goes first. The providers are global
        // and are cleared last, once no session can ask them and before another test starts.
        runner.reset();
        session.reset();
        HintProvider::Install(nullptr);
        SolutionProvider::Install(nullptr);
        DeadlockProvider::Install(nullptr);
    }

    // The level and the wish to watch are set before the scene loads. The loader belongs to that
    // scene, so it can be found, and its builder taken, only after the load and a few frames.
    void Open(bool watch = false)
    {
        GameManager::Instance()->SetIsSwipeControl(true);
        GameManager::Instance()->SetIsOnscreenControl(false);
        LevelInPlay::Choose(std::make_shared<LevelInPlay>(LevelInPlay::Origin::Collection, Level(), "Swap"));
        if (watch)
            GameManager::Instance()->RequestWatch();
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->StepSeconds(0.1);
        auto* loader = World().FindComponent<TileTool::Loader::TileToolLoader>();
        ASSERT_TRUE(loader && loader->Built());
        builder = loader->builder.Get();
    }

    engine::Scene& World() { return session->Runtime().World(); }
    Player& ThePlayer() { return *builder->player.Get(); }
    // Goes by where a crate is now, so a test lets a push settle before asking. Gives null when no
    // crate is on the cell.
    Crate* CrateAt(engine::Cell cell)
    {
        for (const auto& [code, crates] : builder->PlacedCrates())
            for (const auto& crate : crates)
                if (crate.Get() && engine::CellUnder(crate->Object().Position()) == cell)
                    return crate.Get();
        return nullptr;
    }
    // Game time stepped by the runner, long enough for one step or push to end.
    void Settle() { runner->StepSeconds(1.5); }

    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
    // Not owned: it comes from the loaded scene, and is null until Open has succeeded.
    TileTool::Builder::TileToolBuilder* builder = nullptr;
};

TEST_F(ClassicAids, ThePreviewFollowsACrateOffItsGoalAndOntoTheNext)
{
    Open();
    Crate* onGoal = CrateAt(ON_ITS_GOAL);
    ASSERT_TRUE(onGoal);
    EXPECT_TRUE(onGoal->OnGoal()) << "it starts on its goal";
    // Asked before the swipe, as a preview tells of a push still to come. From 4 the crate would
    // come to rest on plain floor at 5; from 5 the same push would cover the goal at 6.
    const auto off = PushPreview::Of(*onGoal, engine::Direction::Right, ThePlayer());
    ASSERT_TRUE(off) << "a crate on its goal can be pushed";
    EXPECT_EQ(off->end, PushPreview::End::Rests);
    ThePlayer().Swipe(engine::Direction::Right);
    Settle();
    // Compares pointers: the same crate object has moved.
    ASSERT_EQ(CrateAt({5, 1}), onGoal);
    EXPECT_FALSE(onGoal->OnGoal());
    const auto onto = PushPreview::Of(*onGoal, engine::Direction::Right, ThePlayer());
    ASSERT_TRUE(onto);
    EXPECT_EQ(onto->end, PushPreview::End::Covers) << "onto the next goal, where it stays free";
}

TEST_F(ClassicAids, ATapWalksRoundTheCratesToTheCellTapped)
{
    Open();
    // The player stands between the crates at 2 and 4, so the way leads up to y = 2, left to x = 1
    // and down again.
    ThePlayer().Tap({1, 1});
    runner->StepSeconds(5);
    EXPECT_EQ(engine::CellUnder(ThePlayer().Object().Position()), (engine::Cell{1, 1}));
    EXPECT_EQ(GameManager::Instance()->PushCount(), 0) << "walking never pushes";
}

TEST_F(ClassicAids, HintsPushTheCrateOffItsGoalFirst)
{
    Open();
    auto* hints = World().FindComponent<HintController>();
    ASSERT_TRUE(hints);
    hints->RequestHint();
    // Waits for the worker thread's answer; without it Shown() could be read before there is a
    // hint.
    hints->FinishSearch();
    const std::optional<Hint> first = hints->Shown();
    ASSERT_TRUE(first && first->kind == Hint::Kind::Push);
    EXPECT_EQ(first->crate, ON_ITS_GOAL);
    EXPECT_EQ(first->direction, engine::Direction::Right);
    // Counts the hinted push too: two take this crate from 4 to 6, and two take the other from 2
    // to 4.
    EXPECT_EQ(first->pushesLeft, 4);
}

TEST_F(ClassicAids, ACrateOffItsGoalIsNoDeadlockButOneInACornerIs)
{
    Open();
    auto* marks = World().FindComponent<DeadlockMarks>();
    ASSERT_TRUE(marks);
    ThePlayer().Swipe(engine::Direction::Right);
    Settle();
    EXPECT_TRUE(marks->MarkedCells().empty()) << "pushed off its goal, the crate can come back";
    // After the push to the right the player stands at 4. This swipe only walks back to 3; the
    // next one pushes the other crate from 2 to 1, with walls to its left and below.
    ThePlayer().Swipe(engine::Direction::Left);
    Settle();
    ThePlayer().Swipe(engine::Direction::Left);
    Settle();
    const std::vector<engine::Cell> corner = {{1, 1}};
    // Only the cornered crate is listed: the one at 5 is still a push away from either goal.
    EXPECT_EQ(marks->MarkedCells(), corner) << "the other crate, pushed into the corner";
}

TEST_F(ClassicAids, TheWatchedSolutionWinsInTheFewestPushes)
{
    // Watching has to be asked for as the level opens, hence the argument.
    Open(true);
    auto* watch = World().FindComponent<SolutionWatch>();
    ASSERT_TRUE(watch);
    watch->FinishThinking();
    // The bound ends the wait even if the playback never gets to Done, so the stage is checked
    // again afterwards.
    runner->StepUntil([&] { return watch->CurrentStage() == SolutionWatch::Stage::Done; }, 120);
    EXPECT_EQ(watch->CurrentStage(), SolutionWatch::Stage::Done);
    EXPECT_EQ(GameManager::Instance()->PushCount(), 4);
    EXPECT_EQ(GameManager::Instance()->SwitchCount(), 0) << "every crate on a goal";
}

} // namespace

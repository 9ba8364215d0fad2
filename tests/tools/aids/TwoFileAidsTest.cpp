// The player aids read a two-file level as they read its single-file twin: the level text they hand
// the solver is the twin's (the cells this form places, its arrows as plain floor), so hints and
// deadlock warnings and watching the solution work on it as on any level.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/DeadlockProvider.h"
#include "game/GameManager.h"
#include "game/HintProvider.h"
#include "game/SettingsKeys.h"
#include "game/SolutionProvider.h"
#include "level/LevelLoader.h"
#include "rules/Player.h"
#include "screens/aids/DeadlockMarks.h"
#include "screens/aids/HintController.h"
#include "screens/aids/SolutionWatch.h"
#include "screens/controller/GameUI.h"
#include "tests/support/LevelScreen.h"
#include "tests/support/ReplayFixture.h"
#include "tools/aids/SolverDeadlocks.h"
#include "tools/aids/SolverHints.h"
#include "tools/aids/SolverSolutions.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace
{

class TwoFileAids : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HintProvider::Install(std::make_shared<Solver::SolverHints>(120.0));
        DeadlockProvider::Install(std::make_shared<Solver::SolverDeadlocks>());
        SolutionProvider::Install(std::make_shared<Solver::SolverSolutions>(120.0));
    }
    void TearDown() override
    {
        runner.reset();
        session.reset();
        HintProvider::Install(nullptr);
        DeadlockProvider::Install(nullptr);
        SolutionProvider::Install(nullptr);
    }

    // Two-file level 1 of `rows` on the level screen, its top row at y = rows - 1; to be watched
    // when `watch`; finished before with one star when `finished`.
    void Open(const std::vector<std::string>& rows, bool watch = false, bool finished = false)
    {
        levels.WriteTwoFile(1, ReplayFixture::Info(0, static_cast<int>(rows.size()) - 1), rows);
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        options.levelsDir = levels.Folder();
        options.twoFileLevels = true;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        OpenLevelScreen(*session, *runner, 1,
                        [this, watch, finished]
                        {
                            if (finished)
                                session->Runtime().Store().SetInt(SettingsKeys::LevelStarCount(1), 1);
                            if (watch)
                                GameManager::Instance()->RequestWatch();
                        });
        ASSERT_TRUE(Loader().LevelReady());
    }
    template <class T> T& Find() { return *session->Runtime().World().FindComponent<T>(); }
    LevelLoader& Loader() { return Find<LevelLoader>(); }
    void Push(engine::Direction way)
    {
        Loader().BoardPlayer()->Swipe(way);
        runner->StepSeconds(1.5);
    }

    ReplayFixture levels;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(TwoFileAids, TheSolverReadsTheLevelAsItsSingleFileTwin)
{
    // The arrow code is plain floor in this form: read as an arrow, the crate would ride it.
    const std::vector<std::string> rows = {"#;#;#;#;#;#;#", "#;P;R;>;.;r;#", "#;.;.;.;.;.;#", "#;.;L;I;.;l;#",
                                           "#;#;#;#;#;#;#"};
    Open(rows);
    std::vector<std::string> twin = rows;
    for (std::string& row : twin)
        std::replace_if(
            row.begin(), row.end(), [](char c) { return c == '.' || c == '>'; }, ' ');
    const Solver::Result read = Solver::Solve(Loader().LevelText(), 30);
    const Solver::Result expected = Solver::Solve(ReplayFixture::Level(twin), 30);
    ASSERT_TRUE(expected.pushes);
    EXPECT_EQ(read.pushes, expected.pushes);
    EXPECT_EQ(read.moves, expected.moves);
}

TEST_F(TwoFileAids, TheHintIsOfferedAndNamesTheFirstPush)
{
    Open({"#;#;#;#;#;#", "#;P;R;.;r;#", "#;#;#;#;#;#"});
    EXPECT_TRUE(session->Runtime().World().Find("HintButton")->ActiveInHierarchy());
    HintController& hints = Find<HintController>();
    hints.RequestHint();
    hints.FinishSearch();
    ASSERT_TRUE(hints.Shown());
    EXPECT_EQ(hints.Shown()->kind, Hint::Kind::Push);
    EXPECT_EQ(hints.Shown()->crate, (engine::Cell{2, 1}));
    EXPECT_EQ(hints.Shown()->direction, engine::Direction::Right);
}

TEST_F(TwoFileAids, ACratePushedIntoACornerIsMarked)
{
    Open({"#;#;#;#;#;#", "#;r;.;.;.;#", "#;.;P;R;.;#", "#;#;#;#;#;#"});
    const DeadlockMarks& marks = Find<DeadlockMarks>();
    EXPECT_TRUE(marks.MarkedCells().empty());
    Push(engine::Direction::Right);
    EXPECT_EQ(marks.MarkedCells(), std::vector<engine::Cell>{(engine::Cell{4, 1})});
}

// A finished level offers its solution to watch; a tap on the offer opens the level again to be
// watched.
TEST_F(TwoFileAids, AFinishedLevelOffersItsSolution)
{
    Open({"#;#;#;#;#;#;#", "#;P;R;.;.;r;#", "#;.;.;.;.;.;#", "#;#;#;#;#;#;#"}, false, true);
    const engine::GameObject* offer = session->Runtime().World().Find("WatchButton");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->ActiveInHierarchy());
    Find<SolutionWatch>().WatchButtonClicked();
    runner->Step(2);
    ASSERT_TRUE(Loader().LevelReady());
    // Still thinking or already playing, as fast as the solver's thread answers.
    EXPECT_NE(Find<SolutionWatch>().CurrentStage(), SolutionWatch::Stage::Off);
    EXPECT_TRUE(GameManager::Instance()->Watching());
}

TEST_F(TwoFileAids, TheWatchedSolutionWinsTheLevel)
{
    Open({"#;#;#;#;#;#;#", "#;P;R;.;.;r;#", "#;.;.;.;.;.;#", "#;#;#;#;#;#;#"}, true);
    SolutionWatch& watch = Find<SolutionWatch>();
    watch.FinishThinking();
    ASSERT_EQ(watch.CurrentStage(), SolutionWatch::Stage::Playing);
    watch.SetSpeedIndex(SolutionWatch::SPEEDS.size() - 1);
    ASSERT_TRUE(runner->StepUntil(
        [&]
        {
            return watch.CurrentStage() == SolutionWatch::Stage::Done ||
                   watch.CurrentStage() == SolutionWatch::Stage::Failed;
        },
        600));
    EXPECT_EQ(watch.CurrentStage(), SolutionWatch::Stage::Done);
    EXPECT_EQ(GameManager::Instance()->SwitchCount(), 0);
    EXPECT_EQ(GameManager::Instance()->PushCount(), 3);
}

} // namespace

// Watching the solution on the real level screen, with the solver installed as the game installs
// it: from the level's start the watched moves win the level in the solver's fewest pushes and
// leave the settings store exactly as it was; paused, nothing moves until Step makes one move;
// the speed scales the step time; the watch buttons are offered only where there is something to
// watch. The solve runs on its worker thread; the test waits for its answer, never on the clock.
#include "screens/aids/SolutionWatch.h"

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"
#include "game/SolutionProvider.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"
#include "tools/aids/SolverSolutions.h"
#include "tools/solver/Solver.h"

#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace
{

class WatchedLevel
{
public:
    // The shipped level `level`, finished before with one star, opened to be watched (or played).
    explicit WatchedLevel(int level, bool watch = true, bool finished = true,
                          std::shared_ptr<SolutionProvider> provider = nullptr)
    {
        // The tests judge the moves, not the solver's speed, so a busy machine may take its time.
        SolutionProvider::Install(provider ? provider : std::make_shared<Solver::SolverSolutions>(120.0));
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        engine::SettingsStore& store = session->Runtime().Store();
        for (const char* key : {SettingsKeys::MET_COLOURS, SettingsKeys::MET_ICE, SettingsKeys::MET_HOLES,
                                SettingsKeys::MET_ARROWS})
            store.SetString(key, SettingsKeys::TRUE_TEXT);
        if (finished)
        {
            store.SetInt(SettingsKeys::LevelStarCount(level), 1);
            store.SetInt(SettingsKeys::LevelBestPushes(level), 999);
            store.SetInt(SettingsKeys::MAX_LEVEL, level + 1);
        }
        GameManager::Instance()->SetCurrentLevel(level);
        if (watch)
            GameManager::Instance()->RequestWatch();
        session->Runtime().Scenes().Load(GameUI::LEVEL);
        runner->Step();
        auto* loader = session->Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
        builder = loader && loader->Built() ? loader->builder.Get() : nullptr;
        watcher = session->Runtime().World().FindComponent<SolutionWatch>();
    }
    ~WatchedLevel()
    {
        runner.reset();
        session.reset();
        SolutionProvider::Install(nullptr);
    }

    engine::HeadlessRunner& Runner() { return *runner; }
    engine::SettingsStore& Store() { return session->Runtime().Store(); }
    bool Shows(const std::string& name) const
    {
        const engine::GameObject* object = session->Runtime().World().Find(name);
        return object && object->ActiveInHierarchy();
    }
    bool Moving() const
    {
        if (builder->player->IsMoving())
            return true;
        for (const auto& [code, crates] : builder->PlacedCrates())
            for (const auto& crate : crates)
                if (crate.Get() && crate->IsMoving())
                    return true;
        return false;
    }
    bool Over() const
    {
        return watcher->CurrentStage() == SolutionWatch::Stage::Done ||
               watcher->CurrentStage() == SolutionWatch::Stage::Failed;
    }
    // Whether the panel named `name` is shown (panels hide by their widget group, not their object).
    bool PanelShown(const std::string& name) const
    {
        const engine::GameObject* object = session->Runtime().World().Find(name);
        const WindowHandler* panel = object ? object->Get<WindowHandler>() : nullptr;
        return panel && panel->IsActive();
    }
    std::string Caption() const
    {
        const engine::GameObject* object = session->Runtime().World().Find("WatchCaption");
        const engine::Text* text = object ? object->Get<engine::Text>() : nullptr;
        return text ? text->LocalisationKey() : "";
    }
    engine::Cell PlayerCell() const { return engine::CellUnder(builder->player->Object().Position()); }

    TileTool::Builder::TileToolBuilder* builder = nullptr;
    SolutionWatch* watcher = nullptr;

private:
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

class WatchOnShippedLevels : public ::testing::TestWithParam<int>
{
};

TEST_P(WatchOnShippedLevels, TheWatchedSolutionWinsInTheFewestPushesAndStoresNothing)
{
    WatchedLevel watch(GetParam());
    ASSERT_TRUE(watch.builder);
    ASSERT_TRUE(watch.watcher);
    EXPECT_TRUE(watch.PanelShown("WatchPanel"));
    EXPECT_FALSE(watch.Shows("UndoButton")) << "play controls give way to the watch's";
    EXPECT_TRUE(GameManager::Instance()->Watching());
    const nlohmann::json before = watch.Store().ToJson();
    const Solver::Result solution = Solver::Solve(watch.builder->LevelText(), 120);
    ASSERT_TRUE(solution.pushes);

    watch.watcher->FinishThinking();
    ASSERT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Playing);
    watch.watcher->SetSpeedIndex(SolutionWatch::SPEEDS.size() - 1);
    ASSERT_TRUE(watch.Runner().StepUntil([&] { return watch.Over(); }, 600));

    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Done);
    EXPECT_EQ(watch.watcher->MovesMade(), solution.moves.size());
    EXPECT_EQ(GameManager::Instance()->SwitchCount(), 0);
    EXPECT_EQ(GameManager::Instance()->PushCount(), *solution.pushes);
    EXPECT_FALSE(GameUI::Instance()->StarsWon()) << "a watched win earns no stars";
    EXPECT_FALSE(GameUI::Instance()->succeedPanel->IsActive());
    watch.Runner().StepSeconds(2);
    EXPECT_EQ(watch.Store().ToJson(), before) << "stars, bests, unlocks and the advert count stay";

    // Back to playing it: a fresh start of the level, no longer watched, still nothing stored.
    watch.watcher->PlayButtonClicked();
    watch.Runner().Step(2);
    EXPECT_FALSE(GameManager::Instance()->Watching());
    auto* fresh = engine::Runtime::Current().World().FindComponent<SolutionWatch>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->CurrentStage(), SolutionWatch::Stage::Off);
    EXPECT_EQ(GameManager::Instance()->PushCount(), 0);
    EXPECT_EQ(watch.Store().ToJson(), before);
}

// Ice, arrows, holes and several colours among them.
INSTANTIATE_TEST_SUITE_P(AFew, WatchOnShippedLevels, ::testing::Values(1, 6, 13, 22, 31, 40, 48));

TEST(WatchSolution, PausedNothingMovesAndStepMakesOneMoveAtATime)
{
    WatchedLevel watch(1);
    ASSERT_TRUE(watch.watcher);
    watch.watcher->FinishThinking();
    ASSERT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Playing);
    ASSERT_GE(watch.watcher->MovesInAll(), 3u);
    // Space pauses, as the pause button does.
    watch.Runner().PressAndReleaseKey(engine::Key::Space);
    watch.Runner().Step();
    ASSERT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Paused);
    const engine::Cell start = watch.PlayerCell();
    watch.Runner().StepSeconds(3);
    EXPECT_EQ(watch.watcher->MovesMade(), 0u);
    EXPECT_EQ(watch.PlayerCell(), start);

    // Two presses before the first move is made still make one move.
    watch.watcher->StepButtonClicked();
    watch.watcher->StepButtonClicked();
    watch.Runner().StepSeconds(3);
    EXPECT_EQ(watch.watcher->MovesMade(), 1u);
    EXPECT_NE(watch.PlayerCell(), start);
    const engine::Cell afterOne = watch.PlayerCell();
    watch.Runner().StepSeconds(3);
    EXPECT_EQ(watch.PlayerCell(), afterOne);

    // The right arrow steps too.
    watch.Runner().PressAndReleaseKey(engine::Key::Right);
    watch.Runner().StepSeconds(3);
    EXPECT_EQ(watch.watcher->MovesMade(), 2u);

    watch.watcher->PauseButtonClicked();
    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Playing);
    ASSERT_TRUE(watch.Runner().StepUntil([&] { return watch.Over(); }, 60));
    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Done);
}

TEST(WatchSolution, TheSpeedScalesTheStepTime)
{
    // Frames one step of the player takes at each speed (1/60 s a frame).
    auto framesOfOneStep = [](std::size_t speedIndex)
    {
        WatchedLevel watch(1);
        watch.watcher->FinishThinking();
        watch.watcher->PauseButtonClicked();
        watch.watcher->SetSpeedIndex(speedIndex);
        watch.watcher->StepButtonClicked();
        watch.Runner().StepUntil([&] { return watch.Moving(); }, 5);
        int frames = 0;
        while (watch.Moving() && frames < 600)
        {
            watch.Runner().Step();
            ++frames;
        }
        return frames;
    };
    const int normal = framesOfOneStep(SolutionWatch::NORMAL_SPEED);
    EXPECT_NEAR(normal, 18, 2) << "0.3 s a step";
    EXPECT_NEAR(framesOfOneStep(0), 2 * normal, 3);
    EXPECT_NEAR(framesOfOneStep(3), normal / 4.0, 2);
}

// Solutions that come only when the test lets them, whatever the clock says.
class HeldSolutions : public SolutionProvider
{
public:
    std::optional<std::string> Solve(const std::string&) override
    {
        released.wait();
        return answer;
    }
    void Release(std::optional<std::string> moves)
    {
        if (open)
            return;
        answer = std::move(moves);
        open = true;
        gate.set_value();
    }
    // Lets a solve still held finish, so that a failed test ends instead of waiting for ever.
    struct ReleaseAtEnd
    {
        std::shared_ptr<HeldSolutions> solutions;
        ~ReleaseAtEnd() { solutions->Release(std::nullopt); }
    };

private:
    bool open = false;
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    std::optional<std::string> answer;
};

TEST(WatchSolution, ThinkingIsShownUntilTheSolutionComes)
{
    auto held = std::make_shared<HeldSolutions>();
    WatchedLevel watch(1, true, true, held);
    const HeldSolutions::ReleaseAtEnd release{held};
    watch.Runner().StepSeconds(2);
    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Thinking);
    EXPECT_EQ(watch.Caption(), "hint_thinking");
    EXPECT_FALSE(watch.Moving());

    // Paused meanwhile, it holds at the start once the solution comes.
    watch.Runner().PressAndReleaseKey(engine::Key::Space);
    watch.Runner().Step();
    held->Release("rRRR");
    watch.watcher->FinishThinking();
    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Paused);
    EXPECT_EQ(watch.Caption(), "watch_caption");
    watch.Runner().StepSeconds(2);
    EXPECT_EQ(watch.watcher->MovesMade(), 0u);
    watch.watcher->PauseButtonClicked();
    ASSERT_TRUE(watch.Runner().StepUntil([&] { return watch.Over(); }, 60));
    EXPECT_EQ(watch.Caption(), "watch_done");
}

TEST(WatchSolution, NoSolutionSaysSoAndMovesNothing)
{
    auto held = std::make_shared<HeldSolutions>();
    WatchedLevel watch(1, true, true, held);
    const HeldSolutions::ReleaseAtEnd release{held};
    held->Release(std::nullopt);
    watch.watcher->FinishThinking();
    EXPECT_EQ(watch.watcher->CurrentStage(), SolutionWatch::Stage::Failed);
    EXPECT_EQ(watch.Caption(), "watch_failed");
    watch.Runner().StepSeconds(2);
    EXPECT_EQ(GameManager::Instance()->MoveCount(), 0);
}

struct OfferCase
{
    const char* name;
    bool provider;
    bool finished;
    bool shown;
};

class WatchButton : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(WatchButton, IsOfferedOnAFinishedLevelWithASolver)
{
    const OfferCase& c = GetParam();
    WatchedLevel play(3, false, c.finished);
    if (!c.provider)
    {
        // As in the browser: no solver, so nothing to watch (the screen reads it when it starts).
        SolutionProvider::Install(nullptr);
        engine::Runtime::Current().Scenes().Load(GameUI::LEVEL);
        play.Runner().Step(2);
    }
    EXPECT_EQ(play.Shows("WatchButton"), c.shown);
    EXPECT_EQ(play.Shows("SucceedWatchButton"), c.provider) << "on the success panel, once it shows";
    EXPECT_FALSE(play.PanelShown("WatchPanel"));
    EXPECT_FALSE(GameManager::Instance()->Watching());
}

TEST(WatchSolution, TheLevelScreensButtonWaitsForABoardWithNoMoveOnIt)
{
    WatchedLevel play(3, false);
    ASSERT_TRUE(play.builder);
    EXPECT_TRUE(play.Shows("WatchButton"));
    GameManager::Instance()->SetIsSwipeControl(true);
    play.builder->player->Swipe(engine::Direction::Up);
    play.Runner().StepSeconds(1);
    ASSERT_EQ(GameManager::Instance()->MoveCount(), 1);
    EXPECT_FALSE(play.Shows("WatchButton")) << "a tap on it would throw the game in progress away";
    GameUI::Instance()->BackMovementButtonClicked();
    play.Runner().StepSeconds(1);
    ASSERT_EQ(GameManager::Instance()->MoveCount(), 0);
    EXPECT_TRUE(play.Shows("WatchButton"));
}

INSTANTIATE_TEST_SUITE_P(Offers, WatchButton,
                         ::testing::Values(OfferCase{"Finished", true, true, true},
                                           OfferCase{"NotYetFinished", true, false, false},
                                           OfferCase{"NoSolver", false, true, false}),
                         [](const ::testing::TestParamInfo<OfferCase>& info)
                         { return std::string(info.param.name); });

} // namespace

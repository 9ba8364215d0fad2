// Watching the solution as a player reaches it, through the whole game headless: win a level, tap
// the success panel's watch button, see the solution win the level again, and go back to playing,
// with the settings store exactly as the player's own win left it.
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/SolutionProvider.h"
#include "screens/aids/SolutionWatch.h"
#include "screens/kept/GameRateManager.h"
#include "tests/support/FlowFixture.h"
#include "tools/aids/SolverSolutions.h"

namespace
{

class WatchFlow : public FlowFixture
{
protected:
    WatchFlow() { SolutionProvider::Install(std::make_shared<Solver::SolverSolutions>(120.0)); }
    ~WatchFlow() override { SolutionProvider::Install(nullptr); }

    SolutionWatch& Watch() { return *driver->Runtime().World().FindComponent<SolutionWatch>(); }
};

TEST_F(WatchFlow, FromTheSuccessPanelTheSolutionPlaysAndNothingIsStored)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    EXPECT_FALSE(Shown("WatchButton")) << "a level not finished yet has nothing to watch";
    WinLevel();
    Run("wait 1");
    const nlohmann::json won = Store().ToJson();
    ASSERT_TRUE(Shown("SucceedWatchButton"));

    Run("tap SucceedWatchButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_FALSE(Shown("SucceedPanel"));
    EXPECT_FALSE(Shown("UndoButton"));
    EXPECT_TRUE(Shown("WatchPlayButton"));
    Watch().FinishThinking();
    Run("wait 3");
    EXPECT_EQ(Text("WatchCaption"), "Solved! Pushes: 1");
    EXPECT_EQ(Text("PushesText"), "Pushes: 1");
    EXPECT_FALSE(Shown("SucceedPanel")) << "a watched win shows no success panel";
    EXPECT_EQ(Store().ToJson(), won);

    Run("tap WatchPlayButton");
    EXPECT_EQ(Screen(), 3);
    EXPECT_TRUE(Shown("UndoButton"));
    EXPECT_FALSE(Shown("WatchPlayButton"));
    EXPECT_TRUE(Shown("WatchButton")) << "finished, and no move on the board yet";
    EXPECT_EQ(Text("PushesText"), "Pushes: 0");
    EXPECT_EQ(Store().ToJson(), won);

    // Watching, the back key leaves for level selection like playing does.
    Run("tap WatchButton");
    EXPECT_TRUE(Shown("WatchPlayButton"));
    Run("key escape");
    EXPECT_EQ(Screen(), 2);
    EXPECT_FALSE(GameManager::Instance()->Watching());
    EXPECT_EQ(Store().ToJson(), won);
}

// The rate prompt due when a watch starts waits until the watch is over: nothing comes up over the
// playing solution, and the key that pauses the watch only pauses it.
TEST_F(WatchFlow, TheRatePromptWaitsForTheWatchToEnd)
{
    Launch();
    ToLevelSelection();
    Run("tap Level1Button");
    WinLevel();
    Run("wait 1");
    GameRateManager::Instance()->SetCanShowRate(true);
    Run("tap SucceedWatchButton");
    EXPECT_FALSE(Shown("GameRateDialog")) << "the watch has begun";
    Watch().FinishThinking();
    Run("key space\nwait 0.2");
    EXPECT_FALSE(Shown("GameRateDialog"));
    EXPECT_EQ(Watch().CurrentStage(), SolutionWatch::Stage::Paused);
    Run("key space\nwait 3");
    EXPECT_EQ(Watch().CurrentStage(), SolutionWatch::Stage::Done);
    EXPECT_FALSE(Shown("GameRateDialog"));

    Run("tap WatchPlayButton");
    EXPECT_TRUE(Shown("GameRateDialog")) << "the watch is over";
}

} // namespace

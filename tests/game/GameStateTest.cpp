// The game manager's progress and options against the settings store, and level completion.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetGroup.h"
#include "game/GameManager.h"
#include "game/PlayedLevel.h"
#include "game/Progress.h"
#include "game/SettingsKeys.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// Runs the game manager and a bare level screen in a headless runtime, with no board. A test seeds
// the store, calls StartManager(), adds LevelScreen() if a level is to be finished, and then
// checks both the manager and the store.
class GameStateTest : public ::testing::Test
{
protected:
    engine::Runtime runtime;
    engine::HeadlessRunner runner{runtime};
    // Bound once, at construction, so `runtime` has to be declared before it, and the reference
    // must not be used after SetStore() has put another store in place.
    engine::SettingsStore& store = runtime.Store();

    GameManager& StartManager()
    {
        auto& manager = runtime.World().Create("GameManager").Add<GameManager>();
        manager.levelCount = 48;
        manager.languages = {"English", "German", "French"};
        // The stored progress is held against levelCount as the manager starts, so the field is
        // set before this step and the store is seeded before the call: with 48 levels, MaxLevel
        // may be 49 at the most.
        runner.Step();
        return manager;
    }

    // Builds what a finish works on: the star limits, the panel it opens and the undo button it
    // switches off. `three`, `two` and `one` are the most pushes that still earn that many stars,
    // so the tests give them in rising order.
    GameUI& LevelScreen(int three, int two, int one)
    {
        engine::Scene& world = runtime.World();
        auto& ui = world.Create("GameUI").Add<GameUI>();
        engine::GameObject& panel = world.Create("SucceedPanel");
        panel.Add<engine::WidgetGroup>();
        ui.succeedPanel = panel.Add<WindowHandler>();
        ui.backMovementButton = world.Create("Undo").Add<engine::Button>();
        ui.SetMoveCountFor3Stars(three);
        ui.SetMoveCountFor2Stars(two);
        ui.SetMoveCountFor1Star(one);
        runner.Step();
        return ui;
    }

    // Ends a level without playing it. LevelScreen() has to come first, as the star limits live in
    // GameUI. The result is the stored best, not the stars of this finish; -1 means nothing was
    // stored, which is not the same as zero stars.
    int Finish(GameManager& manager, int level, int pushes)
    {
        manager.SetCurrentLevel(level);
        manager.SetPushCount(pushes);
        manager.GameOver();
        return store.GetInt(SettingsKeys::LevelStarCount(level), -1);
    }
};

TEST_F(GameStateTest, FirstRunWritesTheDefaults)
{
    GameManager& manager = StartManager();
    EXPECT_EQ(manager.MaxLevel(), 1);
    EXPECT_EQ(manager.StarCollectedCount(), 0);
    EXPECT_TRUE(manager.IsOnscreenControl());
    EXPECT_FALSE(manager.IsSwipeControl());
    EXPECT_EQ(store.GetInt("MaxLevel", -1), 1);
    EXPECT_EQ(store.GetInt("StarCollected", -1), 0);
    EXPECT_EQ(store.GetString("OnscreenControl"), "True");
    EXPECT_EQ(store.GetString("SwipeControl"), "False");
    EXPECT_TRUE(runtime.GetPlatform().KeepScreenAwake());
}

TEST_F(GameStateTest, SwipeDefaultIsTheOppositeOfTheStoredPadSetting)
{
    // With no swipe setting stored, the manager takes the opposite of the pad's: " false " reads
    // as false despite its spaces, so swipes become true, and that is written to the store.
    store.SetString("OnscreenControl", " false ");
    GameManager& manager = StartManager();
    EXPECT_FALSE(manager.IsOnscreenControl());
    EXPECT_TRUE(manager.IsSwipeControl());
    EXPECT_EQ(store.GetString("SwipeControl"), "True");
}

TEST_F(GameStateTest, StoredProgressIsReadBack)
{
    store.SetInt("MaxLevel", 17);
    // The total has to be the sum of the level entries, 8 x 3 + 8 x 2 = 40, or the manager would
    // mend it as it starts.
    store.SetInt("StarCollected", 40);
    for (int level = 1; level <= 16; ++level)
        store.SetInt(SettingsKeys::LevelStarCount(level), level <= 8 ? 3 : 2);
    store.SetString("OnscreenControl", "TRUE");
    store.SetString("SwipeControl", "False");
    GameManager& manager = StartManager();
    EXPECT_EQ(manager.MaxLevel(), 17);
    EXPECT_EQ(manager.StarCollectedCount(), 40);
    EXPECT_TRUE(manager.IsOnscreenControl());
}

TEST_F(GameStateTest, AnUnreadableYesNoTextFallsBackToTheDefaultAndIsMended)
{
    store.SetString("OnscreenControl", "maybe");
    engine::LogCapture log;
    GameManager& manager = StartManager();
    EXPECT_TRUE(manager.IsOnscreenControl());
    EXPECT_EQ(store.GetString("OnscreenControl"), "True");
    EXPECT_TRUE(log.HasError("OnscreenControl"));
}

TEST_F(GameStateTest, AddStarCollectedIgnoresNegativeAmounts)
{
    GameManager& manager = StartManager();
    manager.AddStarCollected(-2);
    EXPECT_EQ(manager.StarCollectedCount(), 0);
    manager.AddStarCollected(2);
    EXPECT_EQ(manager.StarCollectedCount(), 2);
    EXPECT_EQ(store.GetInt("StarCollected"), 2);
}

TEST_F(GameStateTest, LanguagesByIndexAndName)
{
    GameManager& manager = StartManager();
    EXPECT_EQ(manager.GetLanguageName(1), "German");
    EXPECT_EQ(manager.GetLanguageName(3), std::nullopt);
    EXPECT_EQ(manager.GetLanguageName(-1), std::nullopt);
    EXPECT_EQ(manager.GetLanguageIndex("French"), 2);
    // Names have to match in case too, and an unknown one gives 0, the same answer as "English"
    // would; an index out of range gives no value instead.
    EXPECT_EQ(manager.GetLanguageIndex("french"), 0);
    EXPECT_EQ(manager.GetLanguageIndex("Klingon"), 0);
    EXPECT_EQ(manager.GetLanguageIndex(""), 0);
}

TEST_F(GameStateTest, CountersHaveNoLowerBound)
{
    GameManager& manager = StartManager();
    manager.SubstractPushCount();
    EXPECT_EQ(manager.PushCount(), -1);
    manager.ResetPushCount();
    EXPECT_EQ(manager.PushCount(), 0);
}

TEST_F(GameStateTest, SecondManagerRemovesItselfAndTheFirstStaysRegistered)
{
    GameManager& first = StartManager();
    engine::GameObject& second = runtime.World().Create("GameManager copy");
    second.Add<GameManager>();
    // No step is run in between: the second manager has its object destroyed as soon as it is
    // added.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(GameManager::Instance(), &first);
}

TEST_F(GameStateTest, BestStarsAreKeptAndTheTotalGrowsByTheImprovement)
{
    GameManager& manager = StartManager();
    LevelScreen(10, 15, 20);
    struct Step
    {
        int pushes, storedAfter, totalAfter;
    };
    // 15 pushes: 2 stars; then 20: 1 star (kept 2); then 10: 3 stars.
    for (Step step : {Step{15, 2, 2}, Step{20, 2, 2}, Step{10, 3, 3}})
    {
        EXPECT_EQ(Finish(manager, 5, step.pushes), step.storedAfter);
        // Only the gain over the stored best is added: 0 + 2, then nothing, then 3 - 2 = 1. The
        // total ends at 3, not at 2 + 1 + 3 = 6.
        EXPECT_EQ(manager.StarCollectedCount(), step.totalAfter);
        EXPECT_EQ(store.GetInt("StarCollected"), step.totalAfter);
    }
}

// "Best" once counted pushes alone; the fewest moves are kept too, each apart from the other: the
// finish with the fewest moves may take more pushes.
TEST_F(GameStateTest, TheFewestPushesAndTheFewestMovesAreKeptApart)
{
    Progress progress;
    progress.Load();
    struct Step
    {
        int pushes, moves, bestPushes, bestMoves;
    };
    for (Step step : {Step{12, 40, 12, 40}, Step{14, 30, 12, 30}, Step{10, 35, 10, 30}, Step{11, 50, 10, 30}})
    {
        progress.RecordFinish(5, 3, step.pushes, step.moves);
        EXPECT_EQ(progress.BestPushes(5), step.bestPushes) << step.pushes << " / " << step.moves;
        EXPECT_EQ(progress.BestMoves(5), step.bestMoves) << step.pushes << " / " << step.moves;
        // A new best goes by pushes alone: 14 pushes with 30 moves lowers the fewest moves but
        // does not count as one. No two steps have the same pushes, so comparing with the best
        // afterwards is enough.
        EXPECT_EQ(progress.FinishWasNewBest(), step.pushes == step.bestPushes);
        EXPECT_EQ(store.GetInt("Level_5_BestMoves", -1), step.bestMoves);
    }
    store.SetInt("Level_6_BestMoves", -3);
    EXPECT_FALSE(progress.BestMoves(6).has_value()) << "a count below zero is no result";
}

TEST_F(GameStateTest, ZeroStarsStillStoreTheLevelAndUnlockTheNext)
{
    GameManager& manager = StartManager();
    GameUI& ui = LevelScreen(1, 2, 3);
    // 9 pushes are over the one-star limit of 3, yet the finish counts: 0 is stored, where
    // Finish() would return -1 for a missing entry.
    EXPECT_EQ(Finish(manager, 1, 9), 0);
    EXPECT_EQ(manager.StarCollectedCount(), 0);
    EXPECT_EQ(manager.MaxLevel(), 2);
    EXPECT_EQ(store.GetInt("MaxLevel"), 2);
    EXPECT_TRUE(ui.succeedPanel->IsActive());
    EXPECT_FALSE(ui.backMovementButton->Interactable());
}

TEST_F(GameStateTest, FinishingAnEarlierLevelLeavesTheHighestUnlocked)
{
    store.SetInt("MaxLevel", 4);
    GameManager& manager = StartManager();
    LevelScreen(10, 15, 20);
    Finish(manager, 2, 3);
    EXPECT_EQ(manager.MaxLevel(), 4);
    EXPECT_EQ(store.GetInt("MaxLevel"), 4);
    Finish(manager, 4, 3);
    EXPECT_EQ(manager.MaxLevel(), 5);
}

TEST_F(GameStateTest, HitSwitchFinishesOnlyWhenTheLastSwitchIsCovered)
{
    GameManager& manager = StartManager();
    GameUI& ui = LevelScreen(10, 15, 20);
    manager.SetCurrentLevel(1);
    manager.SetSwitchCount(0);
    // The level ends when a call brings the count to exactly zero: here 0 goes to -1 and nothing
    // happens, while further down 1 goes to 0 and finishes it. No pushes were counted, which is
    // within the limit of 10, hence three stars.
    manager.HitSwitch();
    EXPECT_EQ(manager.SwitchCount(), -1);
    EXPECT_FALSE(ui.StarsWon());
    manager.SetSwitchCount(1);
    manager.HitSwitch();
    EXPECT_EQ(ui.StarsWon(), 3);
}

// What a hand-edited or damaged store holds, and what the game makes of it as it starts.
struct StoredProgress
{
    // Becomes part of the test's name, so it has to be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<void(engine::SettingsStore&)> seed;
    int maxLevel;
    int total;
    std::vector<std::pair<int, int>> bestStars; // level, stored best stars after the start
};

class GameStateMending : public GameStateTest, public testing::WithParamInterface<StoredProgress>
{
};

// A case has to need at least one mend, as the last check demands a logged error; sound progress
// has its own test after the cases.
TEST_P(GameStateMending, HoldsProgressToItsMeaningAndWritesTheMendBack)
{
    const StoredProgress& c = GetParam();
    c.seed(store);
    engine::LogCapture log;
    GameManager& manager = StartManager();
    EXPECT_EQ(manager.MaxLevel(), c.maxLevel);
    EXPECT_EQ(manager.StarCollectedCount(), c.total);
    EXPECT_EQ(store.GetInt("MaxLevel", -1), c.maxLevel);
    EXPECT_TRUE(store.HasInt("MaxLevel"));
    EXPECT_EQ(store.GetInt("StarCollected", -1), c.total);
    for (auto [level, stars] : c.bestStars)
        EXPECT_EQ(store.GetInt(SettingsKeys::LevelStarCount(level), -1), stars) << "level " << level;
    EXPECT_NE(log.Errors(), "") << "every mend is logged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStateMending,
    testing::Values(
        StoredProgress{"MaxLevelZero", [](auto& s) { s.SetInt("MaxLevel", 0); }, 1, 0, {}},
        StoredProgress{"MaxLevelNegative", [](auto& s) { s.SetInt("MaxLevel", -5); }, 1, 0, {}},
        StoredProgress{"MaxLevelBeyondTheLastLevel", [](auto& s) { s.SetInt("MaxLevel", 1000); }, 49, 0, {}},
        StoredProgress{"MaxLevelOfAnotherKind", [](auto& s) { s.SetString("MaxLevel", "5"); }, 1, 0, {}},
        StoredProgress{"TotalNearTheIntegerLimit",
                       [](auto& s)
                       {
                           s.SetInt("StarCollected", 2147483647);
                           s.SetInt("Level_1_StarCount", 3);
                       },
                       1,
                       3,
                       {{1, 3}}},
        StoredProgress{"TotalOfAnotherKind",
                       [](auto& s)
                       {
                           // A fraction is no star total, so the total is rebuilt from the level
                           // entries, here 2. MaxLevel is not raised to fit them: it stays 1
                           // although level 2 has a result.
                           s.SetFloat("StarCollected", 2.5f);
                           s.SetInt("Level_2_StarCount", 2);
                       },
                       1,
                       2,
                       {{2, 2}}},
        StoredProgress{"StarsOutsideNoneToThree",
                       [](auto& s)
                       {
                           // Each entry is held to 0 to 3: -4 becomes 0, 7 becomes 3, the text
                           // becomes 0 and 2 stays. The total is then 0 + 3 + 0 + 2 = 5 in place
                           // of the stored 8.
                           s.SetInt("MaxLevel", 6);
                           s.SetInt("StarCollected", 8);
                           s.SetInt("Level_2_StarCount", -4);
                           s.SetInt("Level_3_StarCount", 7);
                           s.SetString("Level_4_StarCount", "x");
                           s.SetInt("Level_5_StarCount", 2);
                       },
                       6,
                       5,
                       {{2, 0}, {3, 3}, {4, 0}, {5, 2}}}),
    [](const testing::TestParamInfo<StoredProgress>& info) { return std::string(info.param.name); });

TEST_F(GameStateTest, GoodProgressIsLeftAloneAndNothingIsLogged)
{
    // These are the upper edges: 49 is one past the last of 48 levels, and level 48 has a result.
    // The total agrees with the entries, 3 + 2 = 5.
    store.SetInt("MaxLevel", 49);
    store.SetInt("StarCollected", 5);
    store.SetInt("Level_1_StarCount", 3);
    store.SetInt("Level_48_StarCount", 2);
    engine::LogCapture log;
    GameManager& manager = StartManager();
    EXPECT_EQ(manager.MaxLevel(), 49);
    EXPECT_EQ(manager.StarCollectedCount(), 5);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(GameStateTest, ANegativeBestStarCountDoesNotInflateTheTotalOnTheNextFinish)
{
    store.SetInt("MaxLevel", 9);
    store.SetInt("Level_5_StarCount", -3);
    engine::LogCapture log;
    GameManager& manager = StartManager();
    LevelScreen(10, 15, 20);
    // The stored -3 was mended to 0 at the start, so two stars add 2; measured from -3 the gain
    // would have been 5.
    EXPECT_EQ(Finish(manager, 5, 15), 2);
    EXPECT_EQ(manager.StarCollectedCount(), 2);
    EXPECT_EQ(store.GetInt("StarCollected"), 2);
}

TEST_F(GameStateTest, TheStarTotalNeverWrapsRound)
{
    GameManager& manager = StartManager();
    manager.AddStarCollected(2147483647);
    manager.AddStarCollected(3);
    EXPECT_EQ(manager.StarCollectedCount(), 2147483647);
}

TEST_F(GameStateTest, ALevelFinishLandsOnDiskAsOneWriteSoTheBackupIsTheWholeStateBefore)
{
    // The process id keeps test processes that run at the same time apart, and the removal below
    // clears what an earlier one with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crateswitch-finish-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "settings.json";
    // Replaced before the manager starts, so that its defaults go to this file.
    runtime.SetStore(std::make_unique<engine::SettingsStore>(file));
    GameManager& manager = StartManager();
    LevelScreen(10, 15, 20);
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Read after the start has written its defaults. The backup holds the file as it was before
    // the latest write, so a finish saved in two writes would leave a half-updated state there and
    // the comparison would fail.
    const std::string before = read(file);
    // Not Finish(): the fixture's store reference names the store replaced above.
    manager.SetCurrentLevel(1);
    manager.SetPushCount(15);
    manager.GameOver();
    EXPECT_EQ(read(engine::SettingsStore::BackupFile(file)), before);
    const engine::SettingsStore after(file);
    EXPECT_EQ(after.GetInt("Level_1_StarCount"), 2);
    EXPECT_EQ(after.GetInt("StarCollected"), 2);
    EXPECT_EQ(after.GetInt("MaxLevel"), 2);
    std::filesystem::remove_all(folder);
}

class NotShipped : public PlayedLevel
{
public:
    int ShippedNumber() const override { return 0; }
    const std::string& ContentKey() const override { return key; }

private:
    std::string key = "0123456789abcdef";
};

TEST_F(GameStateTest, ALevelOfAnotherSourceTouchesNoShippedLevelsProgress)
{
    GameManager& manager = StartManager();
    LevelScreen(10, 15, 20);
    manager.SetLevelInPlay(std::make_shared<NotShipped>());
    // Nine pushes would earn three stars under these limits, so the unchanged total shows that the
    // finish was left out, not that it was worth nothing.
    manager.SetPushCount(9);
    manager.GameOver();
    EXPECT_FALSE(store.HasKey(SettingsKeys::LevelStarCount(0)));
    EXPECT_FALSE(store.HasKey(SettingsKeys::LevelBestPushes(0)));
    EXPECT_EQ(store.GetInt("StarCollected", -1), 0);
    EXPECT_EQ(store.GetInt("MaxLevel", -1), 1);
}

TEST(GameUIScore, StarCountAgainstThresholds)
{
    engine::Runtime runtime;
    auto& ui = runtime.World().Create("GameUI").Add<GameUI>();
    struct Case
    {
        int three, two, one, pushes, stars;
    };
    // The limits are inclusive and the best one that fits counts: 10 pushes give 3 stars, 11 give
    // 2 and 21 give none. With all three limits at 0, a single push drops the result straight from
    // 3 to 0.
    for (Case c :
         {Case{10, 15, 20, 0, 3}, Case{10, 15, 20, 10, 3}, Case{10, 15, 20, 11, 2}, Case{10, 15, 20, 15, 2},
          Case{10, 15, 20, 20, 1}, Case{10, 15, 20, 21, 0}, Case{0, 0, 0, 0, 3}, Case{0, 0, 0, 1, 0}})
    {
        ui.SetMoveCountFor3Stars(c.three);
        ui.SetMoveCountFor2Stars(c.two);
        ui.SetMoveCountFor1Star(c.one);
        EXPECT_EQ(ui.GetStarCount(c.pushes), c.stars) << c.pushes << " pushes";
    }
}

TEST(SettingsKeysText, YesNoTextsInAnyCase)
{
    EXPECT_EQ(SettingsKeys::ParseBool("True"), true);
    EXPECT_EQ(SettingsKeys::ParseBool("  fAlSe\t"), false);
    // No value, not false, so that a caller can tell unreadable text apart and fall back to its
    // default, as the manager does for "maybe".
    EXPECT_EQ(SettingsKeys::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(SettingsKeys::ParseBool(""), std::nullopt);
    EXPECT_EQ(SettingsKeys::LevelStarCount(12), "Level_12_StarCount");
}

} // namespace

// The board's animations are drawn only: every shipped level's stored solution replays to the
// very same report (positions, pushes, stars, history and simulated time) with every animation
// playing as with reduced motion, where none does.
#include "app/session/LevelReplay.h"
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"
#include "level/LevelCatalog.h"
#include "tests/support/ReplayedLevels.h"
#include "tests/support/StoredSolutions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace
{

// Replays each level's stored solution through LevelReplay twice, with reduced motion off and on,
// and compares the two reports as text. Replay hands the setting over through a settings file in a
// fresh data folder, which it removes again before returning the report.
const std::string TEST_DATA = CRATESWITCH_TEST_DATA;

nlohmann::ordered_json Replay(int level, bool reducedMotion)
{
    // The process id, level and mode are all part of the name, so test processes running at the
    // same time do not share settings.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("crateswitch-motion-replay-" + std::to_string(::getpid()) + "-" +
                         std::to_string(level) + (reducedMotion ? "-still" : "-moving"));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The block ends this store's life before the replay is given the same folder.
        engine::SettingsStore store(folder / "settings.json");
        store.SetString(SettingsKeys::REDUCED_MOTION, SettingsKeys::BoolText(reducedMotion));
    }
    LevelReplay::Options options;
    options.level = level;
    options.moves = StoredSolutions().at(level);
    options.dataDir = folder;
    nlohmann::ordered_json report = LevelReplay::Run(options);
    std::filesystem::remove_all(folder);
    return report;
}

class AnimationReplay : public ::testing::TestWithParam<int>
{
};

TEST_P(AnimationReplay, TheStoredSolutionEndsTheSameWithAndWithoutAnimation)
{
    // Replay looks the moves up with at(), which throws for a level without a stored solution.
    ASSERT_TRUE(StoredSolutions().contains(GetParam()));
    const nlohmann::ordered_json moving = Replay(GetParam(), false);
    // Without this, two runs that both failed to finish could still compare equal.
    EXPECT_EQ(moving["completed"], true);
    EXPECT_EQ(moving.dump(), Replay(GetParam(), true).dump());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, AnimationReplay, testing::ValuesIn(ReplayedLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace

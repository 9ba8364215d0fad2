// A shipped level played from its share code ends exactly as the level played from its file, for
// the level's stored fewest-push solution: the same board, pushes, stars, history and time.
#include "app/session/LevelReplay.h"
#include "level/LevelCatalog.h"
#include "level/share/ShareCode.h"
#include "tests/support/ReplayedLevels.h"
#include "tests/support/StoredSolutions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using TileTool::Data::LevelInPlay;
using TileTool::Share::ShareCode;

namespace
{

// The path comes in as a macro that the build must define; the shipped levels are found relative
// to it.
const std::string TEST_DATA = CRATESWITCH_TEST_DATA;

// Binary mode hands over the bytes unchanged, line endings included. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShareCodeReplay : public testing::TestWithParam<int>
{
};

TEST_P(ShareCodeReplay, EndsAsTheLevelFileDoes)
{
    const int level = GetParam();
    // Stops here with a clear failure, as at() below would throw for a level with no stored
    // solution.
    ASSERT_TRUE(StoredSolutions().contains(level));
    LevelReplay::Options fromFile;
    fromFile.level = level;
    fromFile.moves = StoredSolutions().at(level);
    nlohmann::ordered_json expected = LevelReplay::Run(fromFile);
    // Without this, two replays that both fell short in the same way would compare equal.
    EXPECT_EQ(expected["completed"], true);

    const std::string code =
        ShareCode::Of(ReadFile(TEST_DATA + "/../assets/Level/level_" + std::to_string(level) + ".txt"));
    LevelReplay::Options fromCode;
    fromCode.levelInPlay =
        std::make_shared<const LevelInPlay>(LevelInPlay::Origin::Shared, ShareCode::Read(code), "");
    fromCode.moves = fromFile.moves;
    nlohmann::ordered_json played = LevelReplay::Run(fromCode);
    // A level from a code has no number of its own. Once that is checked, the number is filled in,
    // so the full dumps can be compared with no other difference allowed.
    EXPECT_TRUE(played["level"].is_null());
    played["level"] = level;
    EXPECT_EQ(played.dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShareCodeReplay, testing::ValuesIn(ReplayedLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace

// The player's own levels on disk: saved, read back identical, duplicated, deleted; a broken file
// is listed with its problem and kept; no name reaches beyond the folder.
#include "level/draft/MyLevels.h"

#include "level/draft/LevelDraft.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using TileTool::Draft::DraftTool;
using TileTool::Draft::LevelDraft;
using TileTool::Draft::MyLevels;

namespace
{

namespace fs = std::filesystem;

// Runs each test twice: with true the levels live in a folder on disk, with false MyLevels gets an
// empty path and keeps them in memory.
class MyLevelsTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (!GetParam())
            return;
        std::random_device random;
        // A random suffix keeps test processes running side by side out of each other's folders.
        data = fs::temp_directory_path() / ("crateswitch-mylevels-" + std::to_string(random()));
        fs::create_directories(data);
    }
    void TearDown() override
    {
        // In the memory runs data is still empty, and there is no folder to remove.
        if (!data.empty())
            fs::remove_all(data);
    }

    // Builds the same text each time for the same title, so the tests can call it again for the
    // expected value instead of keeping a copy.
    static std::string ALevel(const std::string& title)
    {
        LevelDraft draft;
        draft.Paint(3, 3, {DraftTool::Kind::Crate, 'G'});
        draft.Paint(5, 3, {DraftTool::Kind::Switch, 'g'});
        draft.SetTitle(title);
        return draft.Text(2);
    }

    fs::path data;
};

TEST_P(MyLevelsTest, ASavedLevelReloadsIdentical)
{
    MyLevels levels(data);
    std::string problem;
    // An empty name asks for a new level, and the name it was given comes back; a failed save
    // gives no name and fills problem instead.
    const auto first = levels.Save(ALevel("One"), "", problem);
    ASSERT_TRUE(first) << problem;
    EXPECT_EQ(*first, "level-1.txt");
    const auto second = levels.Save(ALevel("Two"), "", problem);
    EXPECT_EQ(second, "level-2.txt");
    EXPECT_EQ(levels.Read(*first, problem), ALevel("One"));
    // Saving under a name already in use replaces that level, so the listing below still has two
    // entries.
    ASSERT_TRUE(levels.Save(ALevel("One again"), *first, problem));
    // A fresh look at the folder, as the next run has.
    const auto entries = MyLevels(data).List();
    // A second MyLevels shares nothing with the first unless there is a folder, so the memory run
    // has nothing to compare from here on.
    if (!GetParam())
        return;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].title, "One again");
    EXPECT_EQ(entries[0].text, ALevel("One again"));
    EXPECT_EQ(LevelDraft::FromText(entries[1].text), LevelDraft::FromText(ALevel("Two")));
}

TEST_P(MyLevelsTest, DuplicateAndDelete)
{
    MyLevels levels(data);
    std::string problem;
    levels.Save(ALevel("One"), "", problem);
    const auto copy = levels.Duplicate("level-1.txt", problem);
    // An ASSERT, because the next line dereferences copy.
    ASSERT_EQ(copy, "level-2.txt") << problem;
    EXPECT_EQ(levels.Read(*copy, problem), ALevel("One"));
    EXPECT_TRUE(levels.Delete("level-1.txt", problem)) << problem;
    ASSERT_EQ(levels.List().size(), 1u);
    EXPECT_EQ(levels.List()[0].name, "level-2.txt");
    EXPECT_FALSE(levels.Delete("level-1.txt", problem));
    EXPECT_EQ(problem, "there is no level \"level-1.txt\" of yours");
    // Number 1 is free again, but a new level is numbered one past the highest in use: 2 gives 3.
    EXPECT_EQ(levels.Save(ALevel("Three"), "", problem), "level-3.txt") << "numbers are not reused";
}

TEST_P(MyLevelsTest, PastTheHighestNumberThereCanBeANewLevelTakesTheLowestFree)
{
    MyLevels levels(data);
    std::string problem;
    // 2147483647 is the largest 32-bit int, so one past the highest would overflow. Numbering then
    // turns to the lowest gap: 1 and 3 are taken, which gives 2 and then 4.
    for (const char* name : {"level-1.txt", "level-3.txt", "level-2147483647.txt"})
        ASSERT_TRUE(levels.Save(ALevel(name), name, problem)) << name << ": " << problem;
    EXPECT_EQ(levels.Save(ALevel("Four"), "", problem), "level-2.txt") << problem;
    EXPECT_EQ(levels.Save(ALevel("Five"), "", problem), "level-4.txt") << problem;
    EXPECT_EQ(levels.List().size(), 5u);
}

TEST_P(MyLevelsTest, RefusesNamesOfAnyOtherShapeAndTextsThatAreNoLevel)
{
    MyLevels levels(data);
    std::string problem;
    // Paths out of or below the folder, zero, a leading zero, another file's name, no number at
    // all, and a number too large for an int. Read must refuse them just as Save does.
    for (const char* name : {"../level-1.txt", "level-0.txt", "level-01.txt", "level-1.txt/x",
                             "settings.json", "level-.txt", "level-99999999999.txt"})
    {
        EXPECT_FALSE(levels.Save(ALevel("One"), name, problem)) << name;
        EXPECT_FALSE(levels.Read(name, problem)) << name;
    }
    EXPECT_FALSE(levels.Save("no level", "", problem));
    EXPECT_FALSE(problem.empty());
    // None of the refused saves may have left an entry behind.
    EXPECT_TRUE(levels.List().empty());
}

INSTANTIATE_TEST_SUITE_P(Where, MyLevelsTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

TEST(MyLevels, AFileBrokenByHandIsListedWithItsProblemAndKept)
{
    std::random_device random;
    const fs::path data = fs::temp_directory_path() / ("crateswitch-mylevels-" + std::to_string(random()));
    fs::create_directories(data / MyLevels::FOLDER);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before List looks at the folder.
    std::ofstream(data / MyLevels::FOLDER / "level-4.txt") << "{ not a level";
    const auto entries = MyLevels(data).List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "level-4.txt");
    EXPECT_TRUE(entries[0].text.empty());
    EXPECT_NE(entries[0].problem.find("cannot be read"), std::string::npos) << entries[0].problem;
    bool kept = false;
    // Matches by the start of the name, so a file set aside under a longer name still counts as
    // kept.
    for (const auto& file : fs::directory_iterator(data / MyLevels::FOLDER))
        kept = kept || file.path().filename().string().starts_with("level-4.txt");
    EXPECT_TRUE(kept) << "set aside, never deleted";
    fs::remove_all(data);
}

} // namespace

// The records of levels kept by content key: each finish keeps the best stars, the fewest moves
// and the fewest pushes each apart, and the best solution (fewest pushes, then fewest moves);
// they come back from the file as they were written, a file that is not ours comes back from its
// backup, and an entry that cannot be read costs that entry alone.
#include "game/LevelRecords.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class LevelRecordsTest : public testing::Test
{
protected:
    LevelRecordsTest()
    {
        folder = fs::temp_directory_path() / ("crateswitch-records-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    ~LevelRecordsTest() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void WriteFile(const std::string& text) { std::ofstream(folder / LevelRecords::FILE_NAME) << text; }

    fs::path folder;
};

TEST_F(LevelRecordsTest, EachFinishKeepsTheBestsApartAndTheBestSolution)
{
    LevelRecords records;
    records.Open(folder);
    EXPECT_FALSE(records.Solved("k"));
    EXPECT_TRUE(records.RecordFinish("k", 1, 9, 5, "rrrRRRRRuu"));
    EXPECT_FALSE(records.RecordFinish("k", 3, 12, 5, "lllrrrrRRRRR")) << "no fewer pushes";
    EXPECT_TRUE(records.RecordFinish("k", 2, 14, 4, "ulRRRRdddddddd"));
    const LevelRecords::Record* record = records.Find("k");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->stars, 3);
    EXPECT_EQ(record->bestMoves, 9);
    EXPECT_EQ(record->bestPushes, 4);
    EXPECT_EQ(record->solution, "ulRRRRdddddddd") << "the fewest pushes win over the fewest moves";
    records.RecordFinish("k", 2, 8, 4, "uRRRRddd");
    EXPECT_EQ(records.Find("k")->solution, "uRRRRddd") << "as many pushes, fewer moves";
    records.RecordFewestPushes("k", 4);

    LevelRecords again;
    again.Open(folder);
    ASSERT_TRUE(again.Find("k"));
    EXPECT_EQ(again.Find("k")->bestMoves, 8);
    EXPECT_EQ(again.Find("k")->bestPushes, 4);
    EXPECT_EQ(again.Find("k")->solution, "uRRRRddd");
    EXPECT_EQ(again.Find("k")->fewestPushes, 4);
    EXPECT_EQ(again.Find("k")->stars, 3);
}

TEST_F(LevelRecordsTest, AFileThatIsNotOursComesBackFromItsBackup)
{
    // Cut short, or whole JSON of another shape: a hand may leave any of them.
    const char* const notOurs[] = {
        "{\"format\": 1, \"levels\": [",
        R"({"format": "1", "levels": {}})",
        R"({"format": null, "levels": {}})",
        R"({"format": 2, "levels": {}})",
        R"({"levels": {}})",
        R"({"format": 1, "levels": []})",
        R"([{"format": 1}])",
        "1",
    };
    for (const char* text : notOurs)
    {
        fs::remove_all(folder);
        {
            LevelRecords records;
            records.Open(folder);
            records.RecordFinish("a", 3, 3, 2, "rRR");
            records.RecordFinish("b", 2, 5, 3, "rRRuR");
        }
        WriteFile(text);
        engine::LogCapture log;
        LevelRecords records;
        records.Open(folder);
        EXPECT_TRUE(records.Solved("a")) << text << ": the backup holds the first finish";
        EXPECT_FALSE(records.Solved("b")) << text;
        EXPECT_TRUE(log.HasError("set aside the damaged level records file")) << text << ": " << log.Errors();
    }
}

TEST_F(LevelRecordsTest, AnEntryThatCannotBeReadCostsItselfAlone)
{
    fs::create_directories(folder);
    WriteFile(R"({"format": 1, "levels": {
        "good": {"stars": 2, "bestMoves": 7, "bestPushes": 3, "solution": "rRRuRdd"},
        "bad": {"stars": 9, "bestMoves": -1},
        "worse": "text"}})");
    engine::LogCapture log;
    LevelRecords records;
    records.Open(folder);
    EXPECT_TRUE(records.Solved("good"));
    EXPECT_FALSE(records.Find("bad"));
    EXPECT_FALSE(records.Find("worse"));
    EXPECT_TRUE(log.HasError("\"bad\" that cannot be read")) << log.Errors();
    EXPECT_TRUE(log.HasError("\"worse\" that cannot be read")) << log.Errors();
}

TEST_F(LevelRecordsTest, InMemoryNothingReachesADisk)
{
    LevelRecords records;
    records.Open({});
    EXPECT_TRUE(records.RecordFinish("k", 3, 3, 2, "rRR"));
    EXPECT_TRUE(records.Solved("k"));
    EXPECT_TRUE(records.File().empty());
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace

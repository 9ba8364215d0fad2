/*
 * Checks, on real files in a temporary folder, how a text is written with a backup and how a load
 * recovers from damage. A load passes what it finds to the owner's check, here TakesGood. Refused
 * content is set aside under a new name and the backup is tried next. Tests that need a history
 * call WriteTwoGenerations, change the disk behind the store's back and then open a new
 * DurableFile, so the number in the text tells which file was used.
 */
#include "engine/store/DurableFile.h"

#include "engine/core/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::DurableFile;
using engine::LogCapture;

namespace
{

// A file that cannot be opened reads as an empty text, with no failure of its own.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// This writes in place and past the store, so it makes no backup and the written listener does not
// hear it.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int DamagedCount(const fs::path& folder, const std::string& name)
{
    int count = 0;
    // Searching backwards from position 0 can match only at the start of the name. The marker must
    // follow the name directly, so counting for records.json leaves out what was set aside from
    // records.json.bak.
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().rfind(name + ".damaged-", 0) == 0;
    return count;
}

// The owner of the file takes only texts that begin with "good".
bool TakesGood(const std::string& text, std::string& problem)
{
    if (text.rfind("good", 0) == 0)
        return true;
    // The reason ends up in the log, where the Refused case below looks for part of it.
    problem = "it does not begin with \"good\"";
    return false;
}

// It is small so that a short text can pass it: "good" and 64 more characters make 68 bytes.
constexpr std::uintmax_t LIMIT = 64;

class DurableFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() /
                 ("crateswitch-durable-" + std::to_string(::getpid()) + "-" + test->name());
        // Leftovers would look like an earlier generation. The folder is not made again here,
        // because the first load has to do that.
        fs::remove_all(folder);
        file = folder / "records.json";
    }
    void TearDown() override
    {
        // The listener is set on the class, not on one object, so it would outlive the test and
        // the local variables it refers to.
        DurableFile::SetOnWritten(nullptr);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The file holds "good 2" and its backup "good 1".
    void WriteTwoGenerations()
    {
        DurableFile durable(file, "records file", LIMIT);
        std::string problem;
        // The load comes first because it makes the folder the writes need.
        durable.Load(TakesGood);
        ASSERT_EQ(durable.Write("good 1", problem), DurableFile::Written::Durably) << problem;
        ASSERT_EQ(durable.Write("good 2", problem), DurableFile::Written::Durably) << problem;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(DurableFileTest, AFreshFolderStartsEmptyAndAWriteReadsBack)
{
    LogCapture log;
    DurableFile durable(file, "records file", LIMIT);
    EXPECT_EQ(durable.Load(TakesGood), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder)) << "the folder is made";
    std::string problem;
    EXPECT_EQ(durable.Write("good news", problem), DurableFile::Written::Durably) << problem;
    // A second object has nothing in memory, so the text must come from the disk.
    EXPECT_EQ(DurableFile(file, "records file", LIMIT).Load(TakesGood), "good news");
    EXPECT_EQ(log.Errors(), "");
    EXPECT_FALSE(fs::exists(durable.Backup())) << "a first write has nothing to keep";
}

TEST_F(DurableFileTest, EachWriteKeepsTheFileItReplacesAsTheBackup)
{
    WriteTwoGenerations();
    EXPECT_EQ(ReadText(file), "good 2");
    EXPECT_EQ(ReadText(DurableFile::BackupFile(file)), "good 1");
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".tmp")));
}

// What can stand at the path instead of a file the owner can use, and what a load makes of it.
struct Damage
{
    const char* name;
    // It is called on a file that holds "good 2" with "good 1" as its backup.
    std::function<void(const fs::path& file)> spoil;
    // A piece of the message that the load must log for this damage.
    const char* problem;
};

TEST_F(DurableFileTest, ADamagedFileIsSetAsideAndTheBackupRestored)
{
    const Damage damages[] = {
        {"Refused", [](const fs::path& at) { WriteText(at, "bad news"); }, "does not begin with"},
        {"TooLarge", [](const fs::path& at) { WriteText(at, "good" + std::string(LIMIT, 'x')); }, "larger"},
        {"Folder",
         [](const fs::path& at)
         {
             fs::remove(at);
             fs::create_directory(at);
         },
         "folder"},
    };
    for (const Damage& damage : damages)
    {
        // Without a fresh folder, the file set aside in the round before would be counted again.
        fs::remove_all(folder);
        WriteTwoGenerations();
        damage.spoil(file);
        LogCapture log;
        DurableFile durable(file, "records file", LIMIT);
        EXPECT_EQ(durable.Load(TakesGood), "good 1") << damage.name;
        EXPECT_TRUE(log.HasError(damage.problem)) << damage.name << ": " << log.Errors();
        EXPECT_TRUE(log.HasError("set aside the damaged records file")) << damage.name;
        EXPECT_EQ(DamagedCount(folder, "records.json"), 1) << damage.name << ": kept, never deleted";
        EXPECT_EQ(ReadText(file), "good 1") << damage.name << ": the restored backup is the file again";
    }
}

TEST_F(DurableFileTest, AMissingFileComesBackFromItsBackup)
{
    WriteTwoGenerations();
    fs::remove(file);
    LogCapture log;
    EXPECT_EQ(DurableFile(file, "records file", LIMIT).Load(TakesGood), "good 1");
    EXPECT_TRUE(log.HasError("is missing but its backup is there")) << log.Errors();
    EXPECT_EQ(ReadText(file), "good 1");
}

TEST_F(DurableFileTest, NeitherReadableStartsEmptyAndSaysSo)
{
    WriteTwoGenerations();
    WriteText(file, "bad");
    WriteText(DurableFile::BackupFile(file), "worse");
    LogCapture log;
    DurableFile durable(file, "records file", LIMIT);
    EXPECT_EQ(durable.Load(TakesGood), std::nullopt);
    EXPECT_TRUE(log.HasError("starting empty")) << log.Errors();
    EXPECT_EQ(DamagedCount(folder, "records.json"), 1);
    EXPECT_EQ(DamagedCount(folder, "records.json.bak"), 1);
    std::string problem;
    // Both damaged files were moved away, so this write finds nothing at the path to keep as a
    // backup.
    EXPECT_EQ(durable.Write("good again", problem), DurableFile::Written::Durably);
    EXPECT_FALSE(fs::exists(durable.Backup())) << "a damaged file is never kept as the backup";
}

TEST_F(DurableFileTest, ALinkIsWrittenThroughAndALoopNeverWritten)
{
    fs::create_directories(folder / "elsewhere");
    // A relative target counts from the folder of the link. The target does not exist yet, and the
    // first write creates it.
    fs::create_symlink("elsewhere/target.json", file);
    {
        DurableFile durable(file, "records file", LIMIT);
        durable.Load(TakesGood);
        std::string problem;
        durable.Write("good 1", problem);
        durable.Write("good 2", problem);
    }
    // The status is asked of the link itself. Following it would describe the target and hide a
    // link that had been replaced by a file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(ReadText(folder / "elsewhere" / "target.json"), "good 2");
    EXPECT_EQ(ReadText(folder / "elsewhere" / "target.json.bak"), "good 1");

    const fs::path loop = folder / "loop.json";
    // The link names itself, so following it never arrives at a file.
    fs::create_symlink("loop.json", loop);
    LogCapture log;
    DurableFile looped(loop, "records file", LIMIT);
    EXPECT_EQ(looped.Load(TakesGood), std::nullopt);
    std::string problem;
    EXPECT_EQ(looped.Write("good", problem), DurableFile::Written::Not);
    EXPECT_NE(problem.find("loop"), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(loop)));
}

TEST_F(DurableFileTest, AFailedWriteKeepsTheOldContentAndSaysWhy)
{
    WriteTwoGenerations();
    // A folder where the temporary file must go stops the write before any name changes.
    fs::create_directory(fs::path(file.string() + ".tmp"));
    // Something inside keeps the folder from being cleared by a plain remove, which takes only
    // empty folders.
    fs::create_directory(fs::path(file.string() + ".tmp") / "inside");
    DurableFile durable(file, "records file", LIMIT);
    std::string problem;
    EXPECT_EQ(durable.Write("good 3", problem), DurableFile::Written::Not);
    EXPECT_NE(problem.find(".tmp"), std::string::npos) << problem;
    EXPECT_EQ(ReadText(file), "good 2");
}

TEST_F(DurableFileTest, InMemoryWritesNothingAndTheListenerHearsEveryChangeOnDisk)
{
    int heard = 0;
    DurableFile::SetOnWritten([&] { ++heard; });
    DurableFile memory;
    std::string problem;
    EXPECT_TRUE(memory.InMemory());
    EXPECT_EQ(memory.Load(TakesGood), std::nullopt);
    // A store in memory reports full success although nothing reaches a disk, so owners need no
    // special case.
    EXPECT_EQ(memory.Write("good", problem), DurableFile::Written::Durably);
    EXPECT_EQ(heard, 0);

    WriteTwoGenerations();
    // Each write is heard once, also the second one, which renews the backup as well.
    EXPECT_EQ(heard, 2);
    WriteText(file, "bad");
    LogCapture log;
    DurableFile(file, "records file", LIMIT).Load(TakesGood);
    // The direct write of "bad" goes unheard. The load adds two to the two from before.
    EXPECT_EQ(heard, 4) << "the file set aside and the backup written back";
}

} // namespace

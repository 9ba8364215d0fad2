/*
 * Tests a store of int, float and text settings against real files: what survives reopening,
 * damage, links, failed writes and a killed process. A test writes through one SettingsStore and
 * then reads through another, or straight from the JSON, so that values in memory cannot hide a
 * missing write. WriteTwoGenerations leaves Counter 2 in the main file and 1 in its backup, so the
 * number read back tells which of them was used. Tests that could hang or must be killed run the
 * store in a forked child and judge it by its exit status and by the files it leaves.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SettingsStore;
using nlohmann::json;

namespace
{

// A file that cannot be opened gives an empty text, which then fails where the caller parses it as
// JSON.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// This goes past the store: no backup is made, and the folder must already exist or nothing is
// written.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The marker must come right after the prefix, so asking for settings.json does not also find what
// was set aside from settings.json.bak. Paths are returned so that a test can compare the content
// too.
std::vector<fs::path> DamagedFiles(const fs::path& folder, const std::string& prefix)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix + ".damaged-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

class SettingsStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run side by side apart.
        folder = fs::temp_directory_path() /
                 ("crateswitch-store-" + std::to_string(::getpid()) + "-" + test->name());
        // A file left by an earlier run would be loaded as if it were this test's own state.
        fs::remove_all(folder);
        file = folder / "settings.json";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test takes the write permission away, and without it the files inside could not be
        // deleted. Errors are ignored, since a test may not have made the folder at all.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // A main file holding Counter = 2 whose backup holds Counter = 1.
    void WriteTwoGenerations()
    {
        // Each call is a write of its own: first Counter 1, then Counter 1 with Tutorial, then
        // Counter 2 with Tutorial. The backup is the state before the last write, so it holds
        // Tutorial as well.
        SettingsStore store(file);
        store.SetInt("Counter", 1);
        store.SetString("Tutorial", "False");
        store.SetInt("Counter", 2);
    }

    // It lives as long as the test and catches messages no test looks at. A test that checks
    // messages makes its own capture at the point from which they count.
    LogCapture quiet;
    fs::path folder;
    fs::path file;
};

TEST_F(SettingsStoreTest, InMemoryStoreKeepsKindsAndTouchesNoFile)
{
    // Without a path there is no file behind the store.
    SettingsStore store;
    store.SetInt("MaxLevel", 7);
    store.SetFloat("Game_Rate_Countdown", 120.5f);
    store.SetString("Tutorial", "False");

    EXPECT_TRUE(store.File().empty());
    EXPECT_TRUE(store.HasKey("MaxLevel"));
    EXPECT_FALSE(store.HasKey("AdsCount"));
    EXPECT_EQ(store.GetInt("MaxLevel"), 7);
    EXPECT_EQ(store.GetFloat("Game_Rate_Countdown"), 120.5f);
    EXPECT_EQ(store.GetString("Tutorial"), "False");
    EXPECT_EQ(store.ToJson(),
              json::parse(R"({"MaxLevel":7,"Game_Rate_Countdown":120.5,"Tutorial":"False"})"));
    // JSON numbers compare by value, so 7 and 7.0 would pass as equal above. The kind needs a
    // check of its own.
    EXPECT_TRUE(store.ToJson()["MaxLevel"].is_number_integer());
    EXPECT_TRUE(store.ToJson()["Game_Rate_Countdown"].is_number_float());
}

TEST_F(SettingsStoreTest, MissingKeyAndOtherKindReadAsTheDefault)
{
    SettingsStore store;
    store.SetInt("Count", 3);
    store.SetFloat("Rate", 1.5f);
    store.SetString("Flag", "True");

    EXPECT_EQ(store.GetInt("Absent"), 0);
    EXPECT_EQ(store.GetInt("Absent", 4), 4);
    EXPECT_EQ(store.GetFloat("Absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("Absent", "x"), "x");
    // There is no conversion between kinds: the stored 1.5 is not cut to 1, and the caller gets
    // its default as if the key were absent.
    EXPECT_EQ(store.GetInt("Rate", -1), -1);
    EXPECT_EQ(store.GetInt("Flag", -1), -1);
    EXPECT_EQ(store.GetFloat("Count", -1), -1);
    EXPECT_EQ(store.GetString("Count", "d"), "d");

    // A later write of another kind replaces the kind too.
    store.SetString("Count", "three");
    EXPECT_EQ(store.GetInt("Count", -1), -1);
    EXPECT_EQ(store.GetString("Count"), "three");
}

TEST_F(SettingsStoreTest, KindsRoundTripThroughTheFile)
{
    // The smallest positive float shows that the way through text neither drops digits nor rounds
    // to zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        SettingsStore store(file);
        store.SetInt("Max", INT_MAX);
        store.SetInt("Min", INT_MIN);
        store.SetInt("Zero", 0);
        // 0.1 has no exact binary form, so the text must carry enough digits to give the very same
        // float back.
        store.SetFloat("Tenth", 0.1f);
        store.SetFloat("Countdown", 120.5f);
        store.SetFloat("Tiny", tiny);
        store.SetFloat("Whole", 3.0f);
        // JSON has no number for infinity or for a value that is not a number, so these two cannot
        // be written as plain numbers.
        store.SetFloat("Infinite", -std::numeric_limits<float>::infinity());
        store.SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
        store.SetString("Tutorial", "False");
        store.SetString("Empty", "");
        store.SetString("Quoted", "a \"b\"\n\u00e9\u4e2d");
    }
    // A new capture starts here, so the empty error list speaks for the reopening alone.
    LogCapture log;
    SettingsStore reopened(file);
    EXPECT_EQ(log.Errors(), "");
    EXPECT_EQ(reopened.GetInt("Max"), INT_MAX);
    EXPECT_EQ(reopened.GetInt("Min"), INT_MIN);
    EXPECT_TRUE(reopened.HasKey("Zero"));
    // The default differs from the stored value, so a stored zero taken for a missing key would
    // read as 9. The empty text below is checked in the same way.
    EXPECT_EQ(reopened.GetInt("Zero", 9), 0);
    EXPECT_EQ(reopened.GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("Countdown"), 120.5f);
    EXPECT_EQ(reopened.GetFloat("Tiny"), tiny);
    EXPECT_EQ(reopened.GetFloat("Whole", -1), 3.0f);
    EXPECT_EQ(reopened.GetInt("Whole", -1), -1) << "a float that is a whole number stays a float";
    EXPECT_EQ(reopened.GetFloat("Infinite"), -std::numeric_limits<float>::infinity());
    // Such a value is not equal even to itself, so a comparison could not confirm it.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("NotANumber")));
    EXPECT_EQ(reopened.GetString("Tutorial"), "False");
    EXPECT_EQ(reopened.GetString("Empty", "d"), "");
    EXPECT_EQ(reopened.GetString("Quoted"), "a \"b\"\n\u00e9\u4e2d");
    EXPECT_EQ(reopened.GetInt("Tutorial", -1), -1);
    EXPECT_EQ(reopened.GetString("Max", "d"), "d");
    EXPECT_EQ(reopened.GetFloat("Max", -1), -1);
}

TEST_F(SettingsStoreTest, FileHoldsEachValueWithItsKind)
{
    SettingsStore store(file);
    store.SetInt("MaxLevel", 1);
    store.SetFloat("Game_Rate_Countdown", 120.5f);
    store.SetString("Tutorial", "False");

    // Read straight from disk without reopening: every write is through at once.
    EXPECT_EQ(json::parse(ReadText(file)), json::parse(R"({"format":1,"values":{
        "MaxLevel":{"int":1},"Game_Rate_Countdown":{"float":120.5},"Tutorial":{"text":"False"}}})"));
}

TEST_F(SettingsStoreTest, SettingWhatTheFileHoldsWritesNothing)
{
    // An hour back is far enough that a write shows in the file time even where that time is
    // coarse.
    const auto untouched = fs::file_time_type::clock::now() - std::chrono::hours(1);
    {
        SettingsStore store(file);
        store.SetString("OnscreenControl", "True");
        // The time is set back after the first write, so from here on a changed time means a
        // further write.
        fs::last_write_time(file, untouched);
        store.SetString("OnscreenControl", "True");
        EXPECT_EQ(fs::last_write_time(file), untouched) << "the same value again";
    }
    SettingsStore reopened(file);
    // This store never set the value itself, so it must compare with what it loaded.
    reopened.SetString("OnscreenControl", "True");
    EXPECT_EQ(fs::last_write_time(file), untouched) << "the value the file was read with";
    // The key exists, but as a text. A comparison that looked only at the key, or converted the
    // value, would miss this change.
    reopened.SetInt("OnscreenControl", 1);
    EXPECT_NE(fs::last_write_time(file), untouched) << "another kind is a change";
    EXPECT_EQ(SettingsStore(file).GetInt("OnscreenControl"), 1);
}

TEST_F(SettingsStoreTest, MissingFileIsAFreshInstallInNewFolders)
{
    file = folder / "deeper" / "still" / "settings.json";
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(log.Errors(), "");
    EXPECT_EQ(store.File(), file);
    // The empty state is an empty object, not a JSON null.
    EXPECT_EQ(store.ToJson(), json::object());
    EXPECT_TRUE(fs::is_directory(file.parent_path()));

    store.SetInt("MaxLevel", 1);
    EXPECT_EQ(SettingsStore(file).GetInt("MaxLevel"), 1);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(SettingsStoreTest, BackupHoldsTheStateBeforeTheLastWrite)
{
    WriteTwoGenerations();
    // The backup has the same format as the main file, so it can be parsed, or opened as a store,
    // in the same way.
    const json backup = json::parse(ReadText(SettingsStore::BackupFile(file)));
    EXPECT_EQ(backup["values"]["Counter"], json::parse(R"({"int":1})"));
    EXPECT_EQ(backup["values"]["Tutorial"], json::parse(R"({"text":"False"})"));
    EXPECT_EQ(json::parse(ReadText(file))["values"]["Counter"], json::parse(R"({"int":2})"));
}

TEST_F(SettingsStoreTest, FilesChangedHookSeesEveryWriteAlreadyOnDisk)
{
    // The browser copies the folder to lasting storage from this hook: it must find the new file.
    SettingsStore store(file);
    std::vector<json> seen;
    // The hook reads the disk while the write call is still running. If it were called before the
    // new file is in place, it would see the old value, or no file at all on the first write.
    store.SetOnFilesChanged([&] { seen.push_back(json::parse(ReadText(file))["values"]["Counter"]); });
    store.SetInt("Counter", 1);
    store.SetInt("Counter", 2);
    // Two writes give two calls, although the second write renews the backup as well. The check
    // also guards the indexing below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], json::parse(R"({"int":1})"));
    EXPECT_EQ(seen[1], json::parse(R"({"int":2})"));

    SettingsStore memory;
    int calls = 0;
    memory.SetOnFilesChanged([&] { ++calls; });
    memory.SetInt("Counter", 3);
    EXPECT_EQ(calls, 0) << "a store in memory has no files to copy";
}

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideAndTheBackupRestored)
{
    // The list goes from the outside in: no JSON at all, a wrong outer shape or format, then
    // single entries. Among the entries, 1.5 is no int, 4294967296 does not fit into one, 1e300 is
    // beyond the largest float of about 3.4e38, and one entry names two kinds at once. The last
    // text is given its length of 4, because a C string would end at its zero byte.
    const std::vector<std::string> damages = {
        "",
        "{\"format\":1,\"values\":{\"Counter\":{\"in",
        "garbage",
        "[1, 2]",
        R"({"values":{}})",
        R"({"format":2,"values":{}})",
        R"({"format":1,"values":[]})",
        R"({"format":1,"values":{"Counter":2}})",
        R"({"format":1,"values":{"Counter":{"int":1.5}}})",
        R"({"format":1,"values":{"Counter":{"int":4294967296}}})",
        R"({"format":1,"values":{"Counter":{"int":2,"text":"2"}}})",
        R"({"format":1,"values":{"Counter":{"double":2}}})",
        R"({"format":1,"values":{"Counter":{"float":"many"}}})",
        R"({"format":1,"values":{"Counter":{"float":1e300}}})",
        R"({"format":1,"values":{"Counter":{"text":2}}})",
        std::string("\xff\xfe\x00\x01", 4),
    };
    for (std::size_t i = 0; i < damages.size(); ++i)
    {
        SCOPED_TRACE("damage #" + std::to_string(i) + ": " + damages[i]);
        // Without this, files set aside in earlier rounds would add to the count of one expected
        // below.
        fs::remove_all(folder);
        WriteTwoGenerations();
        WriteText(file, damages[i]);

        LogCapture log;
        SettingsStore store(file);
        // The backup's 1 must come back, not the 2 that the main file held before it was spoiled.
        EXPECT_EQ(store.GetInt("Counter"), 1);
        EXPECT_EQ(store.GetString("Tutorial"), "False");
        EXPECT_TRUE(log.HasError(file.string())) << log.Errors();
        EXPECT_TRUE(log.HasError("backup")) << log.Errors();

        const auto setAside = DamagedFiles(folder, "settings.json");
        ASSERT_EQ(setAside.size(), 1u);
        // The content is compared byte for byte, so whoever looks into the damage finds exactly
        // what was there.
        EXPECT_EQ(ReadText(setAside[0]), damages[i]) << "the damaged file is kept as it was";
        // By now the main file has been written again, so this store loads it without needing the
        // backup.
        EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 1) << "the restored state is the main file again";
    }
}

TEST_F(SettingsStoreTest, MissingFileWithABackupRestoresTheBackup)
{
    WriteTwoGenerations();
    fs::remove(file);
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("Counter"), 1);
    // A missing file with a backup beside it is not taken for a fresh install: the loss is
    // reported.
    EXPECT_TRUE(log.HasError(file.string()));
    EXPECT_EQ(json::parse(ReadText(file))["values"]["Counter"]["int"], 1);
}

TEST_F(SettingsStoreTest, DamagedFileAndDamagedBackupStartFromDefaults)
{
    WriteTwoGenerations();
    WriteText(file, "{broken");
    WriteText(SettingsStore::BackupFile(file), "");

    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.ToJson(), json::object());
    EXPECT_TRUE(log.HasError(file.string())) << log.Errors();
    EXPECT_TRUE(log.HasError("starting from default settings")) << log.Errors();
    // Each damaged file is set aside under its own name, so neither overwrites the other.
    EXPECT_EQ(DamagedFiles(folder, "settings.json").size(), 1u);
    EXPECT_EQ(DamagedFiles(folder, "settings.json.bak").size(), 1u);

    // The store goes on working, and the next write does not back up the damaged file.
    store.SetInt("MaxLevel", 1);
    // The second write turns the state of the first into the backup, so the backup reads 1 and the
    // main file 2.
    store.SetInt("MaxLevel", 2);
    EXPECT_EQ(SettingsStore(file).GetInt("MaxLevel"), 2);
    EXPECT_EQ(SettingsStore(SettingsStore::BackupFile(file)).GetInt("MaxLevel"), 1);
}

TEST_F(SettingsStoreTest, StoreUnderAFileInsteadOfAFolderWorksInMemory)
{
    fs::create_directories(folder);
    // A plain file stands where the store needs a folder, so no folder can be made there and
    // nothing can be written.
    WriteText(folder / "occupied", "not a folder");
    file = folder / "occupied" / "settings.json";

    LogCapture log;
    SettingsStore store(file);
    EXPECT_NO_THROW(store.SetInt("MaxLevel", 3));
    EXPECT_EQ(store.GetInt("MaxLevel"), 3);
    EXPECT_TRUE(log.HasError("could not save settings")) << log.Errors();
    // The store must not clear the obstacle away to make room for its folder.
    EXPECT_EQ(ReadText(folder / "occupied"), "not a folder");
}

TEST_F(SettingsStoreTest, FolderLostAfterLoadingKeepsTheChangeInMemory)
{
    WriteTwoGenerations();
    SettingsStore store(file);
    // The folder moves away while the store is open, with what it loaded still in memory.
    fs::rename(folder, folder.string() + "-away");
    // A file takes the folder's name, so the store cannot simply make the folder again.
    WriteText(folder, "the folder is gone");

    LogCapture log;
    EXPECT_NO_THROW(store.SetInt("Counter", 3));
    EXPECT_EQ(store.GetInt("Counter"), 3);
    // The opening quotation mark belongs to the message, which gives the path in quotes.
    EXPECT_TRUE(log.HasError("could not save settings to " + std::string("\"") + file.string()))
        << log.Errors();

    fs::remove(folder);
    fs::rename(folder.string() + "-away", folder);
    EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 2) << "the file on disk is untouched";
}

TEST_F(SettingsStoreTest, ReadOnlyFolderKeepsTheChangeInMemory)
{
    // Permission bits do not stop the super-user, so the write would succeed and the checks below
    // would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user may write into read-only folders";
    WriteTwoGenerations();
    SettingsStore store(file);
    // Only the write bits go. The folder can still be read, which the reopened store at the end
    // relies on.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    LogCapture log;
    EXPECT_NO_THROW(store.SetInt("Counter", 3));
    EXPECT_EQ(store.GetInt("Counter"), 3);
    EXPECT_TRUE(log.HasError("could not save settings")) << log.Errors();
    EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 2);
}

TEST_F(SettingsStoreTest, AWriteThatCannotCreateItsTemporaryFileKeepsTheChangeInMemoryEvenForTheSuperUser)
{
    WriteTwoGenerations();
    SettingsStore store(file);
    // A folder with something in it where the temporary file should go: no user can write there.
    fs::create_directories(fs::path(file.string() + ".tmp") / "inside");

    LogCapture log;
    // This is checked before the failing write, so the problem found later must come from that
    // write.
    EXPECT_EQ(store.WriteProblem(), "");
    EXPECT_NO_THROW(store.SetInt("Counter", 3));
    EXPECT_EQ(store.GetInt("Counter"), 3);
    EXPECT_TRUE(log.HasError("could not save settings")) << log.Errors();
    // The problem names the temporary file, which is where the write stopped, not the settings
    // file.
    EXPECT_NE(store.WriteProblem().find("settings.json.tmp"), std::string::npos) << store.WriteProblem();
    EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 2) << "the file on disk is untouched";

    // Every write holds the whole state: once one goes through, nothing is left unsaved.
    fs::remove_all(fs::path(file.string() + ".tmp"));
    // Success clears the remembered problem. The new value differs from the 3 in memory, so a
    // write really takes place.
    store.SetInt("Counter", 4);
    EXPECT_EQ(store.WriteProblem(), "");
    EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 4);
}

TEST_F(SettingsStoreTest, TheTemporaryFilesAreCreatedFreshNeverThroughALink)
{
    WriteTwoGenerations();
    SettingsStore store(file);
    const fs::path victim = folder / "victim.txt";
    WriteText(victim, "not the store's");
    // Opening this name in the ordinary way would follow the link and overwrite the victim. The
    // next line sets the same trap for the temporary file of the backup.
    fs::create_symlink(victim, file.string() + ".tmp");
    fs::create_symlink(victim, SettingsStore::BackupFile(file).string() + ".tmp");

    store.SetInt("Counter", 3);
    store.SetInt("Counter", 4);
    EXPECT_EQ(ReadText(victim), "not the store's");
    // Moving the link itself into place would also leave the victim unharmed, but the settings
    // would then be a link. Both results must be regular files.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SettingsStore::BackupFile(file))));
    EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 4);
}

TEST_F(SettingsStoreTest, ASettingsFileThatIsALinkIsWrittenThroughToItsTarget)
{
    const fs::path elsewhere = folder / "synced" / "progress.json";
    fs::create_directories(elsewhere.parent_path());
    struct Case
    {
        const char* name;
        // Makes the link at the settings path. It runs only after the target exists and the links
        // of the round before are gone.
        std::function<void()> link;
    };
    const Case cases[] = {
        {"an absolute link", [&] { fs::create_symlink(elsewhere, file); }},
        {"a relative link", [&] { fs::create_symlink("synced/progress.json", file); }},
        {"a chain of two links",
         [&]
         {
             // A relative link counts from the folder it lies in. From inside synced this one goes
             // up and back down to progress.json, while the link made next starts one folder
             // higher.
             fs::create_symlink("../synced/progress.json", folder / "synced" / "middle.json");
             fs::create_symlink("synced/middle.json", file);
         }},
    };
    for (const Case& c : cases)
    {
        // Removing a link leaves its target alone, and in the first round there is nothing to
        // remove, which is no error.
        fs::remove(file);
        fs::remove(folder / "synced" / "middle.json");
        {
            // The target keeps the 3 of the round before, so it is set back to 1 through its real
            // path.
            SettingsStore first(elsewhere);
            first.SetInt("Counter", 1);
        }
        c.link();
        {
            SettingsStore store(file);
            EXPECT_EQ(store.GetInt("Counter"), 1) << c.name << ": read through the link";
            // The store reports the file it really uses, not the link it was given.
            EXPECT_EQ(store.File(), SettingsStore::FileBehindLinks(file)) << c.name;
            // Two writes are needed so that the backup, at 2, can be told from the starting value
            // of 1.
            store.SetInt("Counter", 2);
            store.SetInt("Counter", 3);
            EXPECT_EQ(store.WriteProblem(), "") << c.name;
        }
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << c.name << ": the link stays a link";
        EXPECT_EQ(SettingsStore(elsewhere).GetInt("Counter"), 3) << c.name << ": its target got the progress";
        EXPECT_EQ(SettingsStore(SettingsStore::BackupFile(elsewhere)).GetInt("Counter"), 2)
            << c.name << ": the backup lies beside the target";
        // The link's own status is asked, so even a dangling link with the backup's name would be
        // noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(SettingsStore::BackupFile(file)))) << c.name;
    }
}

TEST_F(SettingsStoreTest, ALoopOfLinksIsNeverReplacedAndTheSettingsLiveInMemory)
{
    fs::create_directories(folder);
    // The two links name each other, so following them never reaches a file. Neither target needs
    // to exist when a link is made.
    fs::create_symlink("other.json", file);
    fs::create_symlink("settings.json", folder / "other.json");
    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.HasError("is a link that leads to no file")) << log.Errors();
    store.SetInt("Counter", 5);
    EXPECT_EQ(store.GetInt("Counter"), 5);
    EXPECT_NE(store.WriteProblem().find("a loop"), std::string::npos) << store.WriteProblem();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "other.json")));
    // The two entries are the links themselves. A temporary file, a backup or a file set aside
    // would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "nothing was written";
}

TEST_F(SettingsStoreTest, AFileWithSomeBadEntriesKeepsItsGoodOnes)
{
    WriteTwoGenerations();
    // Edited by hand: a newer Counter, a new float, and two entries that cannot be read, one of
    // which the backup still holds.
    WriteText(file, R"({"format":1,"values":{"Counter":{"int":7},"Speed":{"float":1.5},)"
                    R"("Tutorial":{"int":"no"},"MaxLevel":{"int":"seven"}}})");
    LogCapture log;
    {
        SettingsStore store(file);
        // Counter is readable in the main file, so 7 wins over the backup's 1. The backup only
        // fills in keys whose entries were dropped: Tutorial is there, while MaxLevel is in
        // neither state and stays absent.
        EXPECT_EQ(store.GetInt("Counter"), 7);
        EXPECT_FLOAT_EQ(store.GetFloat("Speed"), 1.5f);
        EXPECT_EQ(store.GetString("Tutorial"), "False") << "the backup fills in a dropped key it has";
        EXPECT_FALSE(store.HasKey("MaxLevel"));
    }
    // Each dropped entry is named in the log, also the one that the backup could replace.
    EXPECT_TRUE(log.HasError("\"MaxLevel\"")) << log.Errors();
    EXPECT_TRUE(log.HasError("\"Tutorial\"")) << log.Errors();
    EXPECT_EQ(DamagedFiles(folder, "settings.json").size(), 1u) << "the edited file is kept aside";

    // This capture covers only the second opening. No errors there means the file on disk no
    // longer holds the bad entries.
    LogCapture again;
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Counter"), 7) << "the mended state was written back";
    EXPECT_EQ(again.Errors(), "");
}

TEST_F(SettingsStoreTest, OnlyARegularFileOfSaneSizeIsRead)
{
    struct Case
    {
        const char* name;
        // Puts the obstacle at the settings path, which must be free when this is called.
        std::function<void()> plant;
    };
    const std::vector<Case> cases = {
        {"a file over the size limit",
         [&]
         {
             // The text alone is as long as the limit, so the whole file is over it. It is
             // otherwise well formed, so only its size can get it refused. Had it been read,
             // Counter would be a text and not the expected int.
             WriteText(file, R"({"format":1,"values":{"Counter":{"text":")" +
                                 std::string(SettingsStore::MAX_FILE_BYTES, 'x') + R"("}}})");
         }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        WriteTwoGenerations();
        // A pipe or a folder cannot be made while the old file still has the name. The backup with
        // Counter 1 stays.
        fs::remove(file);
        c.plant();
        // In a child of its own, so that a store that blocks on the pipe fails the test instead of
        // hanging it; the alarm is only a guard, a sound store takes milliseconds.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::alarm(60);
            // The child drops its messages, as only its exit status is looked at.
            engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
            // The answer travels in the exit status: 0 if the backup's 1 came back, otherwise 3.
            // The child must end right here, or it would go on running the parent's tests a second
            // time.
            const int counter = SettingsStore(file).GetInt("Counter", -1);
            ::_exit(counter == 1 ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by the alarm's signal has not exited normally, so a store that hangs fails
        // here. This must be known before the exit status is read.
        ASSERT_TRUE(WIFEXITED(status)) << "the store hung or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the backup was not restored";
        EXPECT_EQ(DamagedFiles(folder, "settings.json").size(), 1u) << "what stood there is set aside";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // The child has already repaired the file, so the parent opens a regular file and does not
        // block on the pipe.
        EXPECT_EQ(SettingsStore(file).GetInt("Counter"), 1);
    }
}

TEST_F(SettingsStoreTest, TheWritesOfABatchLandTogether)
{
    WriteTwoGenerations();
    SettingsStore store(file);
    // The raw text is kept so that the backup can later be compared with it byte for byte.
    const std::string before = ReadText(file);
    {
        SettingsStore::Batch batch(store);
        store.SetInt("Level_3_StarCount", 2);
        {
            // The end of an inner batch must not write, because the outer one is still open.
            // Otherwise the file would change before the comparison below.
            SettingsStore::Batch inner(store);
            store.SetInt("StarCollected", 2);
        }
        EXPECT_EQ(ReadText(file), before) << "nothing is written before the outermost batch ends";
        store.SetInt("MaxLevel", 4);
        EXPECT_EQ(store.GetInt("MaxLevel"), 4) << "reads see the change at once";
    }
    // Three separate writes would have left a backup that already holds two of the changes. An
    // exact match shows that a single write was made.
    EXPECT_EQ(ReadText(SettingsStore::BackupFile(file)), before) << "the backup is the whole state before";
    const SettingsStore after(file);
    EXPECT_EQ(after.GetInt("Level_3_StarCount"), 2);
    EXPECT_EQ(after.GetInt("StarCollected"), 2);
    EXPECT_EQ(after.GetInt("MaxLevel"), 4);
}

TEST_F(SettingsStoreTest, DefaultFileFollowsTheDataFolderRules)
{
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate what getenv returned. After that the old
    // pointers only tell whether the variable was set.
    const std::string dataBefore = savedData ? savedData : "";
    const std::string homeBefore = savedHome ? savedHome : "";

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SettingsStore::DefaultFile(), fs::path("/data/home/crateswitch/settings.json"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules accept only absolute paths, so a relative one counts as not set and the
    // default below HOME is used.
    EXPECT_EQ(SettingsStore::DefaultFile(), fs::path("/home/player/.local/share/crateswitch/settings.json"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SettingsStore::DefaultFile(), fs::path("/home/player/.local/share/crateswitch/settings.json"));

    // A variable that was not set is removed again, not set to an empty text, because the two are
    // not the same. The checks above do not end the test when they fail, so this still runs.
    savedData ? ::setenv("XDG_DATA_HOME", dataBefore.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", homeBefore.c_str(), 1) : ::unsetenv("HOME");
}

// Written by the writer child, read by the test after the kill. Lives in shared memory.
struct WriterProgress
{
    // The counter starts at 1 and only grows, and a missing one reads as -1, so this value cannot
    // be mistaken for one the writer reports.
    static constexpr int NONE = INT_MIN;
    std::atomic<int> start{NONE}; // the value the child read when it opened the store
    std::atomic<int> last{NONE};  // the last value whose SetInt returned
};

// Runs in the forked child and counts on from the value it finds, one write per step, until it is
// killed. It never returns, so the child cannot carry on with the test of its parent. An exception
// ends it with status 2, which the test tells apart from a kill.
[[noreturn]] void RunWriter(const fs::path& file, WriterProgress& progress)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetInfoEnabled(false);
    try
    {
        SettingsStore store(file);
        int value = store.GetInt("Counter", -1);
        // This is set once the store is open and before the first write. If it is still NONE after
        // the kill, the child has changed no counter.
        progress.start = value;
        // Bounded so that a lost parent never leaves a writer running for long.
        for (int i = 0; i < 2'000'000; ++i)
        {
            // The value is reported only after SetInt has returned. So the file can be one step
            // ahead of the report, but never behind it.
            store.SetInt("Counter", ++value);
            progress.last = value;
        }
    }
    catch (...)
    {
        ::_exit(2);
    }
    ::_exit(0);
}

// The counter a settings file holds; a file that is not exactly what the store writes fails the test.
int CounterInFile(const fs::path& path)
{
    const std::string text = ReadText(path);
    // With exceptions turned off, broken text gives a discarded value, which is not an object. The
    // chain below then stops at its first test and touches nothing inside.
    const json root = json::parse(text, nullptr, false);
    const bool wellFormed = root.is_object() && root.value("format", 0) == 1 && root.contains("values") &&
                            root["values"].size() == 1 && root["values"].contains("Counter") &&
                            root["values"]["Counter"].contains("int");
    if (!wellFormed)
    {
        // This marks the test as failed but does not end it, so the caller goes on with INT_MIN
        // and stops at the end of its round.
        ADD_FAILURE() << path << " is broken: \"" << text << "\"";
        return INT_MIN;
    }
    return root["values"]["Counter"]["int"].get<int>();
}

// Waits by spinning, because a sleep may last much longer than asked, and the kill has to fall
// within a few write times.
void SpinFor(std::chrono::microseconds delay)
{
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until)
    {
    }
}

// Again and again a child writes rising numbers and is killed at a random moment. After each kill
// the file must be whole and hold the last finished value or the one after it. The next run
// continues from what was found, so an error left by one kill would also show up later.
TEST_F(SettingsStoreTest, KillAtAnyMomentLeavesTheOldOrTheNewState)
{
    constexpr int RUNS = 30;
    constexpr int WARM_UP_WRITES = 20;
    // Measure this machine's write time, so that the kills fall across the next few dozen writes.
    std::chrono::microseconds writeTime{};
    {
        // Besides measuring, these writes leave 20 in the file and 19 in the backup, so both exist
        // even if the first child dies before it writes.
        SettingsStore store(file);
        const auto begin = std::chrono::steady_clock::now();
        for (int value = 1; value <= WARM_UP_WRITES; ++value)
            store.SetInt("Counter", value);
        writeTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin) /
            WARM_UP_WRITES;
    }
    // The mapping is shared across the fork, so the parent sees what the child stores there, also
    // after the child is dead. Ordinary memory would be copied and the reports lost.
    void* shared =
        ::mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    // The object is built inside the mapping, so it is not deleted. Unmapping at the end gives the
    // memory back.
    auto* progress = new (shared) WriterProgress;

    // The fixed seed repeats the same choices and delays in each run of the test, though where a
    // kill lands still depends on the machine.
    std::mt19937 random(20240611);
    // With writes of 200 microseconds the delay is between 0 and 6000, about 30 writes long. The
    // lower bound of 1 is for a machine so fast that the average rounds down to 0.
    std::uniform_int_distribution<long> delayOf(0, 30 * std::max<long>(writeTime.count(), 1));
    // About one kill in five is aimed at the opening of the store instead of the writing.
    std::bernoulli_distribution duringStartUp(0.2);
    int previous = WARM_UP_WRITES;
    int runsCutMidWriting = 0;
    int runsMeantToCutWriting = 0;
    for (int run = 0; run < RUNS; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        // The reset comes before the fork. Later it could wipe out a report of the new child, and
        // without it the values of the last child would count for this one.
        progress->start = WriterProgress::NONE;
        progress->last = WriterProgress::NONE;
        const bool killDuringStartUp = duringStartUp(random);
        const std::chrono::microseconds delay(delayOf(random));
        runsMeantToCutWriting += !killDuringStartUp;

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunWriter(file, *progress);
        if (!killDuringStartUp)
        {
            // Count the kill moment from the writer's first finished write, so that it falls among
            // writes however slow this machine is today.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // Yielding lets the child run even on a single processor. If no write is reported
            // within the limit, the run goes on, and the count after the loop shows that it missed
            // its aim.
            while (progress->last == WriterProgress::NONE && std::chrono::steady_clock::now() < giveUp)
                ::sched_yield();
        }
        // A start-up kill counts from the fork and waits one thirtieth as long, at most about one
        // write time, so it tends to hit the child while it is starting.
        SpinFor(killDuringStartUp ? delay / 30 : delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ending without a signal means that the writer hit an exception or ran through all its
        // writes, and then the run proves nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;

        // The child has been waited for, so these values no longer change.
        const int start = progress->start;
        const int last = progress->last;
        const int found = CounterInFile(file);
        // Opening a store must not change the counter, so the file holds what the run before left.
        if (start == WriterProgress::NONE)
            EXPECT_EQ(found, previous);
        else
        {
            EXPECT_EQ(start, previous);
            // If the last report is 57, the file holds 57, or 58 when the kill came after the new
            // file was in place but before it was reported. Without any report, the value read at
            // the start takes the place of the last write.
            const int lastDone = last == WriterProgress::NONE ? start : last;
            EXPECT_TRUE(found == lastDone || found == lastDone + 1)
                << "file holds " << found << ", last write done " << lastDone;
            runsCutMidWriting += last != WriterProgress::NONE;
        }
        const int backup = CounterInFile(SettingsStore::BackupFile(file));
        // Normally the backup is one behind, such as 57 beside 58. They are equal when the kill
        // came after the backup was renewed and before the main file was.
        EXPECT_TRUE(backup == found || backup == found - 1) << "backup " << backup << ", file " << found;

        LogCapture log;
        // What a cut write leaves behind must not count as damage: opening gives the same value
        // and logs no error.
        EXPECT_EQ(SettingsStore(file).GetInt("Counter", -1), found);
        EXPECT_EQ(log.Errors(), "");
        previous = found;
        // A broken state would make the following runs fail as well and bury the first cause.
        if (HasFatalFailure() || HasFailure())
            break;
    }
    ::munmap(shared, sizeof(WriterProgress));
    // Each run aimed at the writing must have seen at least one finished write. Start-up kills
    // that came late may add to the count, so it can be higher.
    EXPECT_GE(runsCutMidWriting, runsMeantToCutWriting) << "kills meant to fall among writes came too early";
    // Guards the draw itself: at least 16 of the 30 runs must have been aimed at the writing, or
    // the test would show little.
    EXPECT_GT(runsMeantToCutWriting, RUNS / 2);
}

} // namespace

TEST_F(SettingsStoreTest, ExportedProgressImportsWholeIntoAnotherStoreAndItsFile)
{
    SettingsStore played;
    played.SetInt("MaxLevel", 7);
    played.SetFloat("Game_Rate_Countdown", 120.5f);
    played.SetString("Tutorial", "False");
    SettingsStore other(file);
    // This key is missing from the imported progress, so it shows whether an import replaces the
    // state or merges into it.
    other.SetInt("AdsCount", 3);

    std::string problem;
    ASSERT_TRUE(other.ImportText(played.ExportText(), problem)) << problem;

    EXPECT_EQ(other.ToJson(), played.ToJson());
    // A new store reads the file, so the import has reached the disk as well as the memory.
    EXPECT_EQ(SettingsStore(file).ToJson(), played.ToJson());
    // The progress it replaced stays as the backup.
    EXPECT_EQ(json::parse(ReadText(SettingsStore::BackupFile(file)))["values"]["AdsCount"],
              json::parse(R"({"int":3})"));
}

TEST_F(SettingsStoreTest, AFileThatIsNotWhollyProgressImportsNothing)
{
    // One byte over the limit is enough to be refused.
    const std::string tooLarge(SettingsStore::MAX_FILE_BYTES + 1, ' ');
    const std::vector<std::string> cases = {
        "",
        "not json at all",
        "[1, 2]",
        R"({"values": {"MaxLevel": {"int": 9}}})",
        R"({"format": 2, "values": {"MaxLevel": {"int": 9}}})",
        R"({"format": 1, "values": [1]})",
        R"({"format": 1, "values": {"MaxLevel": {"int": 9}, "StarCollected": {"int": "many"}}})",
        R"({"format": 1, "values": {"MaxLevel": {"int": 9}, "Tutorial": {"bool": true}}})",
        tooLarge,
    };
    // Several texts hold a readable MaxLevel of 9 beside the fault. Loading a file keeps such good
    // entries, but an import takes all or nothing, so the old 4 must stay.
    for (const std::string& text : cases)
    {
        // The text is cut short here so that the very large case does not flood the output.
        SCOPED_TRACE(text.substr(0, 80));
        fs::remove_all(folder);
        SettingsStore store(file);
        store.SetInt("MaxLevel", 4);
        const std::string before = ReadText(file);
        std::string problem;
        EXPECT_FALSE(store.ImportText(text, problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(store.GetInt("MaxLevel"), 4);
        // A size of one shows that no other key from the refused text slipped in.
        EXPECT_EQ(store.ToJson().size(), 1u);
        // The file must be the same to the byte, so a refused import does not even write the old
        // state again in another form.
        EXPECT_EQ(ReadText(file), before);
    }
}

// The player's collections: a file opened from elsewhere is copied into the data folder once, a
// pasted text is kept as a file of its own, a later run finds them there, and a level keeps its
// progress by its content key when its file is renamed and its levels reordered.
#include "level/CollectionShelf.h"

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "game/GameManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;
using TileTool::Data::CollectionShelf;

namespace
{

// Each text starts with its title line. The renaming test cuts that line off by length, 9
// characters here and 5 for the other, so a changed title needs a changed number there.
const std::string CORRIDOR = "Corridor\n#######\n#@ $ .#\n#######\n";
const std::string BEND = "Bend\n  ####\n###  #\n#@ $.#\n######\n";

// Gives each test a folder of its own, with "elsewhere" for the files a player opens and "data"
// for what the game keeps. A test may start the game several times on the same data.
class CollectionShelfTest : public testing::Test
{
protected:
    CollectionShelfTest()
    {
        // The process id and the test's name keep test runs at the same time out of each other's
        // files.
        root = fs::temp_directory_path() / ("crateswitch-shelf-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Only this folder is made here. The data folder is left to the game, so that a test can
        // show it was never created.
        fs::create_directories(root / "elsewhere");
    }
    ~CollectionShelfTest() override
    {
        // The runner works on the session's runtime, so it goes first, and both go before their
        // files are deleted.
        runner.reset();
        session.reset();
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A run of the game on the data folder (none: in memory).
    CollectionShelf& Start(bool withData = true)
    {
        // Ends the run before, so a shelf returned by an earlier call must not be used after this
        // one.
        runner.reset();
        session.reset();
        GameSession::Options options;
        options.paintArt = false;
        options.memoryStore = !withData;
        if (withData)
            options.dataDir = root / "data";
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        session->Start();
        runner->Step();
        return *CollectionShelf::Instance();
    }
    // Writes a file as if it came from another place and replaces one of the same name. The stream
    // closes at the end of its statement, so the text is on disk when the path is returned.
    fs::path Elsewhere(const std::string& name, const std::string& text)
    {
        const fs::path file = root / "elsewhere" / name;
        std::ofstream(file) << text;
        return file;
    }
    // Lists the names in the collections folder. They are sorted because a directory is read in no
    // fixed order, and the folder must exist or the iterator throws.
    std::vector<std::string> Kept() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / "data" / CollectionShelf::FOLDER))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(CollectionShelfTest, AFileOpenedFromElsewhereIsCopiedOnce)
{
    CollectionShelf& shelf = Start();
    std::string problem;
    const fs::path file = Elsewhere("mine.xsb", CORRIDOR + "\n" + BEND);
    const auto first = shelf.Open(file, problem);
    ASSERT_TRUE(first) << problem;
    EXPECT_EQ(shelf.Collections()[*first].file, root / "data" / "collections" / "mine.xsb");
    EXPECT_EQ(shelf.Collections()[*first].collection.levels.size(), 2u);
    // The shelf answers with a place in its list, so an equal place means that no second entry was
    // made.
    EXPECT_EQ(shelf.Open(file, problem), first) << "opened again, it is the same collection";
    fs::remove(file);
    EXPECT_EQ(shelf.Collections().size(), 1u) << "the copy does not depend on the file that moved";

    // The same name now holds another text. It must become an entry of its own and leave the first
    // copy alone, hence the "-2" in the kept name.
    const auto other = shelf.Open(Elsewhere("mine.xsb", BEND), problem);
    ASSERT_TRUE(other) << problem;
    EXPECT_NE(other, first);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"mine-2.xsb", "mine.xsb"}));
}

TEST_F(CollectionShelfTest, APastedTextIsKeptAndALaterRunFindsEverything)
{
    {
        CollectionShelf& shelf = Start();
        std::string problem;
        ASSERT_TRUE(shelf.Keep(BEND, "Pasted", problem)) << problem;
        ASSERT_TRUE(shelf.Open(Elsewhere("a set.sok", "Collection: A set\n\n" + CORRIDOR), problem))
            << problem;
        EXPECT_FALSE(shelf.Keep("Just words, no board.\n", "Pasted", problem));
        EXPECT_EQ(problem, "it holds no board of a level");
        EXPECT_FALSE(shelf.Open(root / "elsewhere" / "none.sok", problem));
        EXPECT_EQ(problem, (root / "elsewhere" / "none.sok").string() + " cannot be read: it was not found");
    }
    // The block above has ended, so its reference to the first run's shelf is gone before a new
    // run replaces that run. This shelf has only the folder to learn from.
    CollectionShelf& shelf = Start();
    ASSERT_EQ(shelf.Collections().size(), 2u);
    // Sorted by title, "A set" would come first.
    EXPECT_EQ(shelf.Collections()[0].collection.title, "Pasted") << "by the files' names";
    EXPECT_EQ(shelf.Collections()[1].collection.title, "A set");
}

TEST_F(CollectionShelfTest, ProgressSurvivesARenamedAndReorderedFile)
{
    CollectionShelf& shelf = Start();
    std::string problem;
    const auto before = shelf.Open(Elsewhere("first.sok", CORRIDOR + "\n" + BEND), problem);
    ASSERT_TRUE(before) << problem;
    // The key is taken from the second place of the first file; the same board comes first in the
    // next one.
    const std::string bendKey = shelf.Collections()[*before].collection.levels[1].key;
    GameManager::Instance()->Records().RecordFinish(bendKey, 3, 3, 1, "rR");

    // The old title lines are cut off and new ones put in front, so only the boards themselves are
    // the same as before.
    const auto after = shelf.Open(
        Elsewhere("renamed.sok", "Bent first\n" + BEND.substr(5) + "\nStraight\n" + CORRIDOR.substr(9)),
        problem);
    ASSERT_TRUE(after) << problem;
    const auto& renamed = shelf.Collections()[*after].collection;
    EXPECT_EQ(renamed.levels[0].title, "Bent first");
    EXPECT_TRUE(GameManager::Instance()->Records().Solved(renamed.levels[0].key));
    EXPECT_FALSE(GameManager::Instance()->Records().Solved(renamed.levels[1].key));
    EXPECT_EQ(CollectionShelf::SolvedCount(renamed, GameManager::Instance()->Records()), 1);
}

TEST_F(CollectionShelfTest, WithoutADataFolderNothingIsWritten)
{
    CollectionShelf& shelf = Start(false);
    std::string problem;
    const fs::path file = Elsewhere("mine.sok", CORRIDOR);
    const auto place = shelf.Open(file, problem);
    ASSERT_TRUE(place) << problem;
    // With no folder to copy into, the entry points at the file where the player opened it.
    EXPECT_EQ(shelf.Collections()[*place].file, file);
    ASSERT_TRUE(shelf.Keep(BEND, "Pasted", problem));
    EXPECT_EQ(shelf.Collections().size(), 2u);
    EXPECT_FALSE(fs::exists(root / "data"));
}

} // namespace

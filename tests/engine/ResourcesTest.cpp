// Text resources by path and plain records read from JSON.
#include "engine/resources/JsonReader.h"
#include "engine/resources/TextResources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;

namespace
{

// A plain record as the reader expects it: the defaults matter, because a field absent from the
// JSON keeps the value it already had.
struct Record
{
    int count = 0;
    float size = 0;
    std::string title;

    // Hands the visitor each field's JSON name with a reference to it, so the reader can pick a
    // conversion by type and write in place. A field left out here would not be read.
    template <class Visitor> void VisitFields(Visitor& v)
    {
        v("count", count);
        v("size", size);
        v("title", title);
    }
};

TEST(JsonReaderTest, FillsFieldsByNameLeavingAbsentOnesAndIgnoringUnknownOnes)
{
    Record record;
    // "count" is missing and keeps its 0, and the unknown array "other" is skipped without an
    // error.
    JsonReader::FromJson(R"({"size": 2.5, "other": [1, 2], "title": "Ice"})", record);
    EXPECT_EQ(record.count, 0);
    EXPECT_FLOAT_EQ(record.size, 2.5f);
    EXPECT_EQ(record.title, "Ice");
}

TEST(JsonReaderTest, TextThatIsNotOneObjectOrAFieldOfTheWrongKindIsAClearError)
{
    struct Case
    {
        const char* text;
        const char* fragment;
    };
    // The number rows fail at different stages. 99999999999 is valid JSON but exceeds a 32-bit
    // int, and 1e39 fits a double but not a float, whose largest value is about 3.4e38. 1e400
    // overflows even a double, so parsing itself refuses it.
    for (Case c :
         {Case{"[1, 2]", "expected a JSON object"}, Case{"{\"count\": 1", "not valid JSON"},
          Case{"", "not valid JSON"}, Case{R"({"count": "many"})", "\"count\""},
          Case{R"({"count": {"a": 1}})", "\"count\""},
          Case{R"({"count": true})", "\"count\" must be a whole number, not true"},
          Case{R"({"count": 0.7})", "\"count\" must be a whole number, not 0.7"},
          Case{R"({"count": 99999999999})", "\"count\" is too large"},
          Case{R"({"size": 1e39})", "\"size\" is too large"},
          Case{R"({"size": false})", "\"size\" must be a number"},
          Case{R"({"size": 1e400})", "number overflow"}, Case{R"({"title": 3})", "\"title\" must be a text"}})
    {
        Record record;
        try
        {
            JsonReader::FromJson(c.text, record);
            // Reached only when FromJson did not throw. ADD_FAILURE does not stop the test, so the
            // remaining rows still run.
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const JsonError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            // The message must be the reader's own wording, without the prefix the JSON library
            // puts on its exceptions.
            EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << error.what();
        }
    }
}

class TextResourcesTest : public ::testing::Test
{
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    // Tests within one process share the path, so TearDown must remove it.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("crateswitch-resources-" + std::to_string(::getpid()));
    void SetUp() override
    {
        std::filesystem::create_directories(root / "Level");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // any Load.
        std::ofstream(root / "Level" / "level_7.txt") << "seven";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(TextResourcesTest, ResourceIsItsPathPlusTxtBelowTheRoot)
{
    TextResources resources(root);
    EXPECT_EQ(resources.Load("Level/level_7"), "seven");
    EXPECT_EQ(resources.Load("Level/level_8"), std::nullopt);
    EXPECT_EQ(resources.Load("Level"), std::nullopt) << "a folder is no resource";
}

TEST_F(TextResourcesTest, PathsCannotLeaveTheirFolder)
{
    // The root is the Level folder itself, so "../Level/level_7" would lead back to a file that
    // does exist. It must be refused for its path, not because nothing is found.
    TextResources resources(root / "Level");
    for (const char* path : {"../Level/level_7", "/etc/passwd", ""})
        EXPECT_EQ(resources.Load(path), std::nullopt) << path;
}

TEST_F(TextResourcesTest, AFolderOverrideServesItsPrefix)
{
    std::filesystem::create_directories(root / "mine");
    std::ofstream(root / "mine" / "level_7.txt") << "my seven";
    TextResources resources(root);
    // The prefix is cut off before the lookup: "Level/level_7" is sought as level_7.txt directly
    // in "mine". The original file still exists, so "my seven" shows that the override wins.
    resources.OverrideFolder("Level/", root / "mine");
    EXPECT_EQ(resources.Load("Level/level_7"), "my seven");
}

TEST_F(TextResourcesTest, EachPrefixKeepsItsOwnFolderAndAJsonFileServesWhenNoTextFileIs)
{
    std::filesystem::create_directories(root / "maps");
    std::filesystem::create_directories(root / "infos");
    std::ofstream(root / "maps" / "level_7.txt") << "map";
    std::ofstream(root / "infos" / "level_7.json") << "{}";
    std::ofstream(root / "infos" / "level_8.json") << "json";
    std::ofstream(root / "infos" / "level_8.txt") << "text";
    TextResources resources(root);
    // The slash at the end belongs to the prefix and keeps "LevelInfo/level_7" from matching
    // "Level/".
    resources.OverrideFolder("Level/", root / "maps");
    resources.OverrideFolder("LevelInfo/", root / "infos");
    EXPECT_EQ(resources.Load("Level/level_7"), "map");
    EXPECT_EQ(resources.Load("LevelInfo/level_7"), "{}");
    EXPECT_EQ(resources.Load("LevelInfo/level_8"), "text") << "the text file comes first";
    // level_8 exists in "infos" but not in "maps", so finding it proves that the folder was
    // replaced.
    resources.OverrideFolder("Level/", root / "infos");
    EXPECT_EQ(resources.Load("Level/level_8"), "text") << "a prefix given again takes its new folder";
}

} // namespace

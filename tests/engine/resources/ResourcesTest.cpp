// Text resources by path and plain records read from JSON.
#include "engine/resources/JsonReader.h"
#include "engine/resources/TextResources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace
{

enum class Shade
{
    Light,
    Dark
};

// Any other name gives false and leaves shade as it was, which is how "grey" turns into an error
// further down. Case counts, so "Dark" is refused too.
bool EnumFromText(std::string_view name, Shade& shade)
{
    if (name != "light" && name != "dark")
        return false;
    shade = name == "dark" ? Shade::Dark : Shade::Light;
    return true;
}

// Holds one field of each kind the tests read: whole number, float, text and enum. The defaults
// matter, because a field absent from the JSON keeps them.
struct Record
{
    int count = 0;
    float size = 0;
    std::string title;
    Shade shade = Shade::Light;

    // Hands over each field by reference together with its JSON key, so the visitor can write
    // straight into the record. It is a template because v is called with four different types.
    template <class Visitor> void VisitFields(Visitor& v)
    {
        v("count", count);
        v("size", size);
        v("title", title);
        v("shade", shade);
    }
};

TEST(JsonReaderTest, FillsFieldsByNameLeavingAbsentOnesAndIgnoringUnknownOnes)
{
    Record record;
    // "count" is left out on purpose and must stay 0, while "other" holds an array that no field
    // asks for.
    JsonReader::FromJson(R"({"size": 2.5, "other": [1, 2], "title": "Ice", "shade": "dark"})", record);
    EXPECT_EQ(record.count, 0);
    EXPECT_FLOAT_EQ(record.size, 2.5f);
    EXPECT_EQ(record.title, "Ice");
    EXPECT_EQ(record.shade, Shade::Dark);
}

TEST(JsonReaderTest, AWholeNumberMayBeWrittenWithAnExponentOrAPoint)
{
    // The last row is the largest 32-bit int. A double holds it exactly, but a float would round
    // it to 2147483648 and push it out of range.
    const std::pair<const char*, int> cases[] = {{R"({"count": 1e3})", 1000},
                                                 {R"({"count": 12.0})", 12},
                                                 {R"({"count": -2.5e1})", -25},
                                                 {R"({"count": -0.0})", 0},
                                                 {R"({"count": 2147483647.0})", 2147483647}};
    for (const auto& [text, count] : cases)
    {
        // A fresh record for each row, so a value left by the row before cannot pass for this
        // one's.
        Record record;
        JsonReader::FromJson(text, record);
        EXPECT_EQ(record.count, count) << text;
    }
}

TEST(JsonReaderTest, TextThatIsNotOneObjectOrAFieldOfTheWrongKindIsAClearError)
{
    struct Case
    {
        const char* text;
        const char* fragment;
    };
    // The limits are tried just past their edge: 2147483648.0 is one more than an int holds, and
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. 1e400 does not even
    // fit a double, so the parser stops there and the message names no field.
    for (Case c :
         {Case{"[1, 2]", "expected a JSON object"}, Case{"{\"count\": 1", "not valid JSON"},
          Case{"", "not valid JSON"}, Case{R"({"count": "many"})", "\"count\""},
          Case{R"({"count": {"a": 1}})", "\"count\""},
          Case{R"({"count": true})", "\"count\" must be a whole number, not true"},
          Case{R"({"count": 0.7})", "\"count\" must be a whole number, not 0.7"},
          Case{R"({"count": 1.5e0})", "\"count\" must be a whole number, not 1.5"},
          Case{R"({"count": 1e10})", "\"count\" is too large a number: 10000000000.0"},
          Case{R"({"count": 2147483648.0})", "\"count\" is too large a number"},
          Case{R"({"count": 99999999999})", "\"count\" is too large"},
          Case{R"({"size": 1e39})", "\"size\" is too large"},
          Case{R"({"size": false})", "\"size\" must be a number"},
          Case{R"({"size": 1e400})", "number overflow"}, Case{R"({"title": 3})", "\"title\" must be a text"},
          Case{R"({"shade": "grey"})", "\"shade\" names nothing it can be: \"grey\""},
          Case{R"({"shade": 1})", "\"shade\" must be a text"}})
    {
        Record record;
        try
        {
            JsonReader::FromJson(c.text, record);
            // Reached only when FromJson returns without throwing. It records the failure and lets
            // the loop go on to the remaining rows.
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (const JsonError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            // The JSON library's own exception tag must not show through in the message.
            EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << error.what();
        }
    }
}

class TextResourcesTest : public ::testing::Test
{
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so TearDown has to clear the folder before the next SetUp.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("crateswitch-resources-" + std::to_string(::getpid()));
    void SetUp() override
    {
        std::filesystem::create_directories(root / "Level");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(root / "Level" / "level_7.txt") << "seven";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(TextResourcesTest, ResourceIsItsPathPlusTxtBelowTheRoot)
{
    TextResources resources(root);
    EXPECT_EQ(resources.Load("Level/level_7"), "seven");
    EXPECT_EQ(resources.Load("Level/level_8"), std::nullopt);
    // root/Level exists, but the name looked up is Level.txt, which does not.
    EXPECT_EQ(resources.Load("Level"), std::nullopt) << "a folder is no resource";
}

TEST_F(TextResourcesTest, PathsCannotLeaveTheirFolder)
{
    // With Level as the root, "../Level/level_7" would lead back to a file that exists, so an
    // empty answer shows that the path itself was refused.
    TextResources resources(root / "Level");
    for (const char* path : {"../Level/level_7", "/etc/passwd", ""})
        EXPECT_EQ(resources.Load(path), std::nullopt) << path;
}

TEST_F(TextResourcesTest, AFolderOverrideServesItsPrefix)
{
    std::filesystem::create_directories(root / "mine");
    std::ofstream(root / "mine" / "level_7.txt") << "my seven";
    TextResources resources(root);
    // The prefix is cut off before the rest is looked up: "Level/level_7" becomes
    // mine/level_7.txt. The root still holds "seven" under the same path, so the override has to
    // win over it.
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
    // The closing slash keeps "Level/" from also matching paths that begin with "LevelInfo/".
    resources.OverrideFolder("Level/", root / "maps");
    resources.OverrideFolder("LevelInfo/", root / "infos");
    EXPECT_EQ(resources.Load("Level/level_7"), "map");
    EXPECT_EQ(resources.Load("LevelInfo/level_7"), "{}");
    EXPECT_EQ(resources.Load("LevelInfo/level_8"), "text") << "the text file comes first";
    // maps has no level_8, so the text found next can only come from the new folder.
    resources.OverrideFolder("Level/", root / "infos");
    EXPECT_EQ(resources.Load("Level/level_8"), "text") << "a prefix given again takes its new folder";
}

TEST_F(TextResourcesTest, AResourceThatCannotBeReadSaysWhatStandsAtItsPlace)
{
    const auto level = root / "Level";
    // A folder takes the .txt name while a good .json lies beside it. The .txt is still the one
    // reported, so the .json serves only when nothing stands at the .txt name.
    std::filesystem::create_directory(level / "level_1.txt");
    std::ofstream(level / "level_1.json") << "{}";
    // Opening a pipe that has no writer would normally block, so the kind of file has to be known
    // before it is opened for reading.
    ASSERT_EQ(::mkfifo((level / "level_2.txt").c_str(), 0600), 0);
    std::ofstream(level / "level_3.json") << "{}";
    std::ofstream(level / "level_4.txt") << "x";
    // Growing the file by resizing gives it the size, one byte over the limit, without writing 16
    // MB of text.
    std::filesystem::resize_file(level / "level_4.txt", TextResources::MAX_FILE_BYTES + 1);
    std::ofstream(level / "level_5.txt") << std::string(1000, ';');
    std::filesystem::resize_file(level / "level_5.txt", TextResources::MAX_FILE_BYTES);
    struct Case
    {
        const char* path;
        const char* file;
        const char* problem;
    };
    // An empty problem means the text was read. When neither file exists, as for level_6, the .txt
    // name is the one reported.
    const Case cases[] = {
        {"Level/level_1", "level_1.txt", "is a folder, not a file"},
        {"Level/level_2", "level_2.txt", "is a named pipe (FIFO), not a file"},
        {"Level/level_3", "level_3.json", ""},
        {"Level/level_4", "level_4.txt", "is larger than the 16777216 bytes such a file may be"},
        {"Level/level_5", "level_5.txt", ""},
        {"Level/level_6", "level_6.txt", "was not found"},
    };
    TextResources resources(root);
    for (const Case& c : cases)
    {
        const TextResources::Reading reading = resources.Read(c.path);
        EXPECT_EQ(reading.file, level / c.file) << c.path;
        EXPECT_EQ(reading.problem, c.problem) << c.path;
        EXPECT_EQ(reading.text.has_value(), std::string(c.problem).empty()) << c.path;
    }
    EXPECT_EQ(resources.Read("Level/level_5").text->size(), TextResources::MAX_FILE_BYTES)
        << "the largest is read";
}

} // namespace

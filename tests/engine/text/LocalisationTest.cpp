/*
 * Feeds small JSON tables to a Localisation and checks the texts that come out. AddTable stores
 * one language's texts, SetCurrentLanguage picks among them, and Lookup searches the current
 * language, then English, then gives back the key itself, filling "{name}" places from the values
 * set by SetToken. Tokens belong to the Localisation and not to a language, so they survive a
 * switch. Revision is the change counter that a holder of shown text can compare to learn that it
 * is stale. The tests capture the log where a lookup or a language choice is expected to complain.
 */
#include "engine/text/Localisation.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"

#include <algorithm>
#include <gtest/gtest.h>

using engine::JsonError;
using engine::Localisation;
using engine::LogCapture;

namespace
{

// The order of the two tables matters to the tests, because the first one added becomes the
// current language.
const char* ENGLISH = R"({"language":"English","native":"English","texts":{
    "level_title":"Level {level}",
    "stars":"{0} / {1}",
    "moves":"{count} moves in level {level}",
    "only_english":"Only here",
    "plain":"Play"}})";
// Has no "moves" and no "only_english", which is what sends those lookups to the English table.
const char* GERMAN = R"({"language":"German","native":"Deutsch","texts":{
    "level_title":"Stufe {level}",
    "stars":"{0} von {1}",
    "plain":"Spielen"}})";

// GoogleTest builds a new fixture for each test, so tokens, language and revision never carry over
// from one test to the next.
class LocalisationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        text.AddTable(ENGLISH);
        text.AddTable(GERMAN);
    }
    Localisation text;
};

TEST_F(LocalisationTest, LanguagesKeepTheirOrderAndNativeNames)
{
    EXPECT_EQ(text.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(text.NativeName("German"), "Deutsch");
    EXPECT_EQ(text.NativeName("English"), "English");
    EXPECT_EQ(text.NativeName("Klingon"), "");
    EXPECT_EQ(text.CurrentLanguage(), "English") << "the first table added is current until one is chosen";
}

TEST_F(LocalisationTest, PlaceholdersAreFilledFromTokens)
{
    text.SetToken("level", 12);
    text.SetToken("count", "many");
    // "0" and "1" are token names like "level"; "{0}" is looked up by name here, not by position
    // in an argument list.
    text.SetToken("0", 7);
    text.SetToken("1", 90);
    struct Case
    {
        const char* key;
        const char* english;
        const char* german;
    };
    // "moves" expects the English sentence in both columns, since the German table lacks it.
    const Case cases[] = {
        {"level_title", "Level 12", "Stufe 12"},
        {"stars", "7 / 90", "7 von 90"},
        {"moves", "many moves in level 12", "many moves in level 12"},
        {"plain", "Play", "Spielen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.Lookup(c.key), c.english) << c.key;
    // No token is set again after the switch: the same 12, 7 and 90 must appear in the German
    // texts.
    ASSERT_TRUE(text.SetCurrentLanguage("German"));
    for (const Case& c : cases)
        EXPECT_EQ(text.Lookup(c.key), c.german) << c.key;
}

TEST_F(LocalisationTest, PlaceholderEdgeCases)
{
    text.SetToken("a", "X");
    // A value that looks like a place itself. "{b}" must give "{a}" and not "X", so filled-in
    // values are not scanned again; otherwise a token holding its own name could be expanded
    // without end.
    text.SetToken("b", "{a}");
    text.SetToken("", "empty");
    text.SetToken("negative", -3);
    // A place with no matching token, or a brace without a partner, stays as written. In "{{a}}"
    // the inner "{a}" becomes "X" and the outer braces remain, giving "{X}"; doubled braces are no
    // escape here, unlike in FormatComposite.
    const std::pair<const char*, const char*> cases[] = {
        {"{a}{a}", "XX"},
        {"{missing} stays", "{missing} stays"},
        {"{b}", "{a}"},
        {"{{a}}", "{X}"},
        {"{a", "{a"},
        {"a}", "a}"},
        {"}{a}{", "}X{"},
        {"{}", "empty"},
        {"{negative} pushes", "-3 pushes"},
        {"", ""},
    };
    for (const auto& [written, shown] : cases)
    {
        // Each round replaces the text under the same key in the English table. dump() adds the
        // quotes and any escapes, so the written text cannot break the JSON around it.
        text.AddTable(std::string(R"({"language":"English","texts":{"case":)") +
                      nlohmann::json(written).dump() + "}}");
        EXPECT_EQ(text.Lookup("case"), shown) << '"' << written << '"';
    }
}

TEST_F(LocalisationTest, MissingTextFallsBackToEnglishThenToTheKeyAndLogsOnce)
{
    ASSERT_TRUE(text.SetCurrentLanguage("German"));
    LogCapture log;
    EXPECT_EQ(text.Lookup("only_english"), "Only here");
    EXPECT_EQ(text.Lookup("only_english"), "Only here");
    EXPECT_EQ(text.Lookup("nowhere"), "nowhere");
    EXPECT_EQ(text.Lookup("nowhere"), "nowhere");
    EXPECT_TRUE(log.HasError("\"only_english\" in German")) << log.Errors();
    EXPECT_TRUE(log.HasError("\"nowhere\" in German")) << log.Errors();
    // Four lookups of two missing keys leave two lines: each key is reported at its first lookup
    // and not again, so a text drawn repeatedly does not flood the log.
    EXPECT_EQ(std::count(log.Errors().begin(), log.Errors().end(), '\n'), 2) << log.Errors();

    // HasText counts the English fallback as well, so it is true for a text that German lacks.
    EXPECT_TRUE(text.HasText("only_english"));
    EXPECT_TRUE(text.HasText("plain"));
    EXPECT_FALSE(text.HasText("nowhere"));
}

TEST_F(LocalisationTest, FallbackFillsTokensToo)
{
    text.SetToken("count", 4);
    text.SetToken("level", 2);
    ASSERT_TRUE(text.SetCurrentLanguage("German"));
    LogCapture log;
    EXPECT_EQ(text.Lookup("moves"), "4 moves in level 2");
}

TEST_F(LocalisationTest, UnknownLanguageIsRefusedAndTheCurrentOneKept)
{
    ASSERT_TRUE(text.SetCurrentLanguage("German"));
    // Read after German is chosen, because that choice raises the revision too.
    const int before = text.Revision();
    LogCapture log;
    EXPECT_FALSE(text.SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(text.SetCurrentLanguage("german")) << "names are matched exactly";
    EXPECT_EQ(text.CurrentLanguage(), "German");
    EXPECT_EQ(text.Lookup("plain"), "Spielen");
    EXPECT_TRUE(log.HasError("Klingon")) << log.Errors();
    EXPECT_EQ(text.Revision(), before);
}

TEST_F(LocalisationTest, RevisionGrowsOnEveryChangeAndOnlyThen)
{
    int seen = text.Revision();
    // Compares with the last revision seen and then moves that mark, so each call covers just the
    // steps since the previous call. Calling it twice for one step would give false the second
    // time.
    const auto changed = [&]()
    {
        const bool grew = text.Revision() > seen;
        seen = text.Revision();
        return grew;
    };
    text.SetToken("level", 1);
    EXPECT_TRUE(changed()) << "new token";
    text.SetToken("level", 1);
    EXPECT_FALSE(changed()) << "same value again";
    // The number 1 and the text "1" count as the same value, so a caller may switch between the
    // two forms without causing a refresh.
    text.SetToken("level", "1");
    EXPECT_FALSE(changed()) << "same value as text";
    text.SetToken("level", 2);
    EXPECT_TRUE(changed()) << "new value";
    EXPECT_TRUE(text.SetCurrentLanguage("German"));
    EXPECT_TRUE(changed()) << "new language";
    EXPECT_TRUE(text.SetCurrentLanguage("German"));
    EXPECT_FALSE(changed()) << "same language";
    // A table with no texts still counts as a change, since it adds a language to the list.
    text.AddTable(R"({"language":"French","native":"Français","texts":{}})");
    EXPECT_TRUE(changed()) << "new table";
    // The comma operator finishes the lookup before changed() reads the revision.
    EXPECT_FALSE((text.Lookup("plain"), changed())) << "reading changes nothing";
}

TEST_F(LocalisationTest, TableForAKnownLanguageAddsAndReplacesTexts)
{
    // Merges into the German table: "plain" is replaced, "extra" is added, "stars" stays, and the
    // list still holds two languages.
    text.AddTable(R"({"language":"German","texts":{"plain":"Los","extra":"Mehr"}})");
    ASSERT_TRUE(text.SetCurrentLanguage("German"));
    EXPECT_EQ(text.Languages().size(), 2u);
    EXPECT_EQ(text.Lookup("plain"), "Los");
    EXPECT_EQ(text.Lookup("extra"), "Mehr");
    EXPECT_EQ(text.Lookup("stars"), "{0} von {1}");
    EXPECT_EQ(text.NativeName("German"), "Deutsch") << "a table without a native name keeps the old one";
}

TEST(LocalisationTables, BadTablesThrowANamedErrorAndChangeNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\"language\":\"French\",", "not valid JSON"},
        {"[]", "expected a JSON object"},
        {R"({"texts":{}})", "\"language\""},
        {R"({"language":"","texts":{}})", "\"language\""},
        {R"({"language":3,"texts":{}})", "\"language\""},
        {R"({"language":"French"})", "\"texts\""},
        {R"({"language":"French","texts":["a"]})", "\"texts\""},
        {R"({"language":"French","native":1,"texts":{}})", "\"native\""},
        {R"({"language":"French","texts":{"ok":"Bien","bad":2}})", "\"bad\""},
    };
    for (const auto& [table, fragment] : cases)
    {
        // A new object for each case, so a table wrongly accepted in one cannot affect the next.
        Localisation text;
        text.AddTable(ENGLISH);
        const int before = text.Revision();
        try
        {
            text.AddTable(table);
            // Reached only if AddTable returns normally. ADD_FAILURE does not end the test, so the
            // checks below still run for this table.
            ADD_FAILURE() << "no error for " << table;
        }
        catch (const JsonError& error)
        {
            // The message must name both the faulty part and the kind of file, so that whoever
            // edits the tables can find the mistake.
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
                << table << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("localisation table"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(text.Languages(), std::vector<std::string>{"English"}) << table;
        EXPECT_EQ(text.Revision(), before) << table;
        EXPECT_FALSE(text.HasText("ok")) << table;
    }
}

TEST(LocalisationTables, WithoutTablesTextsAreTheirKeys)
{
    Localisation text;
    LogCapture log;
    EXPECT_EQ(text.CurrentLanguage(), "");
    EXPECT_TRUE(text.Languages().empty());
    EXPECT_EQ(text.Lookup("level_title"), "level_title");
    EXPECT_FALSE(text.HasText("level_title"));
    EXPECT_FALSE(text.SetCurrentLanguage("English"));
}

TEST(LocalisationTables, WithoutEnglishAMissingTextShowsTheKey)
{
    Localisation text;
    // German is current as the first table added, and there is no English table to fall back on.
    text.AddTable(GERMAN);
    LogCapture log;
    EXPECT_EQ(text.Lookup("only_english"), "only_english");
    EXPECT_TRUE(log.HasError("showing the key")) << log.Errors();
}

} // namespace

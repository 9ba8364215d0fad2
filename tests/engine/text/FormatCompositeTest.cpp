// Localised texts with places: "{0}" filled from the arguments, doubled braces as braces, and
// every malformed text refused rather than shown half-filled.
#include "engine/text/FormatComposite.h"

#include <gtest/gtest.h>

namespace
{

TEST(FormatComposite, FillsPlacesAndKeepsDoubledBraces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    for (const Case& c : {Case{"Level {0}", {"12"}, "Level 12"}, Case{"{0} / {1}", {"7", "144"}, "7 / 144"},
                          Case{"{1} before {0}, {1} again", {"a", "b"}, "b before a, b again"},
                          Case{"no places", {}, "no places"}, Case{"{{0}} is literal", {}, "{0} is literal"},
                          Case{"{{{0}}}", {"x"}, "{x}"}, Case{"", {}, ""}})
        EXPECT_EQ(engine::FormatComposite(c.text, c.args), c.expected) << c.text;
}

TEST(FormatComposite, MalformedTextsGiveNothing)
{
    for (const char* text : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{ 0}", "{9999999}", "}", "{"})
        EXPECT_EQ(engine::FormatComposite(text, {"only"}), std::nullopt) << text;
}

} // namespace

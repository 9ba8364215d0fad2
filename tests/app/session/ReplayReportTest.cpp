/*
 * Checks that a replay report streamed by its own writer has exactly the text of the same report
 * built as one JSON value. A shared helper fills in the plain fields, each test adds its crates,
 * and another helper collects what the writer streams. One test compares the two forms over
 * several crate lists, and the other holds the writer to a literal text.
 */
#include "app/session/ReplayReport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace
{

std::string Written(const ReplayReport& report)
{
    std::ostringstream out;
    report.Write(out);
    return out.str();
}

ReplayReport WithFields()
{
    ReplayReport report;
    // The order of these assignments is the order in the output. The null under "crates" only
    // holds the place where the crate list is to appear, between the player and the time.
    report.fields["level"] = 3;
    report.fields["player"] = {2, 1};
    report.fields["crates"] = nullptr;
    // Needs all its digits, so a writer that rounded it to 4.65 would be caught.
    report.fields["simulatedSeconds"] = 4.649999999999989;
    return report;
}

// The replay command writes the report crate by crate; what it writes must be the very text of
// the report as one JSON value, whatever the crates' codes hold.
TEST(ReplayReport, WritesTheTextOfItsJson)
{
    // No crates, one, and several, so that separators are tried at each length. The quote,
    // backslash and tab are codes that JSON has to escape, and -4 tries a negative coordinate.
    std::vector<std::vector<ReplayReport::CrateEntry>> crateLists = {
        {},
        {{'R', "free", 1, 998}},
        {{'L', "locked", -4, 0}, {'"', "onGoal", 7, 7}, {'\\', "fallen", 0, 1}, {'\t', "free", 2, 3}},
    };
    for (const auto& crates : crateLists)
    {
        ReplayReport report = WithFields();
        report.crates = crates;
        const nlohmann::ordered_json json = report.ToJson();
        EXPECT_EQ(Written(report), json.dump());
        // Fatal because indexing a constant JSON array past its end is undefined.
        ASSERT_EQ(json["crates"].size(), crates.size());
        for (std::size_t i = 0; i < crates.size(); ++i)
            EXPECT_EQ(json["crates"][i], (nlohmann::ordered_json{{"code", std::string(1, crates[i].code)},
                                                                 {"x", crates[i].x},
                                                                 {"y", crates[i].y},
                                                                 {"state", crates[i].state}}));
    }
}

// Comparing the two forms with each other would miss a change of order made in both; the literal
// text does not.
TEST(ReplayReport, KeepsTheOrderOfItsFields)
{
    ReplayReport report = WithFields();
    report.crates = {{'R', "free", 1, 2}};
    EXPECT_EQ(Written(report),
              R"({"level":3,"player":[2,1],"crates":[{"code":"R","x":1,"y":2,"state":"free"}],)"
              R"("simulatedSeconds":4.649999999999989})");
}

} // namespace

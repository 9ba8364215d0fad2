#include "level/LevelCatalog.h"
#include "level/LevelText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The second chapter as a whole: every level names its idea in docs/LevelIdeas.md, and within each
// of its pages the fewest pushes rise on the whole, as the first chapter's pages do. (The levels one
// by one are proven by check-levels and the stored solutions.)
namespace
{

using TileTool::Data::LEVEL_COUNT;
using TileTool::Data::PAGE_SIZE;

constexpr int FIRST_LEVEL = 49;
const std::string ROOT = std::string(CRATESWITCH_TEST_DATA) + "/..";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Star3(int level)
{
    const std::string text = ReadFile(ROOT + "/assets/Level/level_" + std::to_string(level) + ".txt");
    return TileTool::Data::LevelText::Parse(text).data.star3;
}

TEST(SecondChapter, EveryLevelNamesOneIdeaOfItsOwn)
{
    const std::regex entry(R"(^- (\d+): (.+)$)");
    std::map<int, std::vector<std::string>> ideas;
    std::istringstream lines(ReadFile(ROOT + "/docs/LevelIdeas.md"));
    for (std::string line; std::getline(lines, line);)
        if (std::smatch match; std::regex_match(line, match, entry))
            ideas[std::stoi(match[1])].push_back(match[2]);
    std::set<std::string> seen;
    for (int level = FIRST_LEVEL; level <= LEVEL_COUNT; ++level)
    {
        ASSERT_EQ(ideas[level].size(), 1u) << "level " << level << " needs one idea line";
        EXPECT_TRUE(seen.insert(ideas[level].front()).second) << "level " << level << " repeats an idea";
    }
    EXPECT_EQ(ideas.size(), seen.size()) << "an idea line for a level that does not ship";
}

TEST(SecondChapter, FewestPushesRiseAcrossEachPage)
{
    for (int first = FIRST_LEVEL; first <= LEVEL_COUNT; first += PAGE_SIZE)
    {
        // Least squares over the page, and the later half against the earlier.
        double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0, earlier = 0, later = 0;
        for (int i = 0; i < PAGE_SIZE; ++i)
        {
            const double pushes = Star3(first + i);
            sumX += i, sumY += pushes, sumXY += i * pushes, sumXX += i * i;
            (i < PAGE_SIZE / 2 ? earlier : later) += pushes;
        }
        const double slope = (PAGE_SIZE * sumXY - sumX * sumY) / (PAGE_SIZE * sumXX - sumX * sumX);
        EXPECT_GT(slope, 0) << "levels " << first << " to " << first + PAGE_SIZE - 1;
        EXPECT_GT(later, earlier) << "levels " << first << " to " << first + PAGE_SIZE - 1;
    }
}

TEST(SecondChapter, StartsNearWhereTheFirstEnds)
{
    const int last = Star3(FIRST_LEVEL - 1);
    EXPECT_GE(Star3(FIRST_LEVEL), last * 3 / 4);
    EXPECT_LE(Star3(FIRST_LEVEL), last * 5 / 4);
}

} // namespace
